#include "host/app/main_model_view.h"

#include "host/app/run_report.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/object_ids.h"
#include "include/tevkor/model_view_pane.h"
#include "include/tevkor/wpf_toolbar.h"

#include <QStringList>
#include <QVBoxLayout>

namespace host {

namespace {
constexpr int StripMargin = 2;
constexpr int EdgeTop = 12;

// The report line of the main view after a command: what the strip's buttons change.
QString DescribeView(const ModelViewState& state) {
    QStringList toggles;
    for (const auto& [command, on] : state.toggles) {
        if (on)
            toggles << QString::number(command);
    }
    return QStringLiteral("view projection=%1 zoom=%2 render=%3 scale=%4 on=%5")
        .arg(QString::number(state.place.projection), QString::number(state.place.zoom, 'g', 6),
             QString::number(state.renderType), QString::number(state.displayScale, 'g', 6),
             toggles.join(QLatin1Char(',')));
}
} // namespace

struct MainModelView::Private {
    ViewPanes::ModelViewPane* pane = nullptr;
    // Declared after the pane's owner is built; released before the pane goes (see the destructor).
    std::shared_ptr<ITevWpfToolbar> toolbar;
};

MainModelView::MainModelView(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>()) {
    if (!ViewPanes::GetVPanesHostInstance())
        ViewPanes::SetVPanesHostInstance(&ViewPanes::ModelViewPanesHost::Instance());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    d->pane = new ViewPanes::ModelViewPane(this);
    column->addWidget(d->pane);
    connect(d->pane, &ViewPanes::ModelViewPane::ViewChanged, this,
            [this] { RunReport::Append(DescribeView(d->pane->State())); });
}

MainModelView::~MainModelView() {
    d->pane->AttachToolbar(nullptr);
    d->toolbar.reset();
}

ViewPanes::ModelViewPane* MainModelView::Pane() const {
    return d->pane;
}

void MainModelView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (d->toolbar)
        return;
    d->toolbar = VQ_InterfaceManager::CreateShared<OBJID_WpfTopCoreToolbar>();
    if (!d->toolbar)
        return;
    d->toolbar->Init(d->pane->Hwnd(), d->pane, d->pane);
    d->pane->AttachToolbar(d->toolbar.get(), EdgeTop);
    d->toolbar->Show(StripMargin, StripMargin, EdgeTop);
    d->toolbar->UpdateToolbarProperties(d->pane);
    // Where the view lies in its window, for whoever drives the host from outside: the strip's buttons
    // sit at fixed places in the view, while the view moves with the width of the list beside it.
    const QPoint at = mapTo(window(), QPoint());
    RunReport::Append(QStringLiteral("view shown at %1,%2").arg(at.x()).arg(at.y()));
}

} // namespace host
