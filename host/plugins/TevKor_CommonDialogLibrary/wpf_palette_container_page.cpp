/*
 * Draws the page that frames a palette: back button, breadcrumbs, search box, scrolling content
 * and dialog bar. Setting the data context to a PaletteContainerPageViewModel attaches it; from
 * then on Follow copies named property changes into the widgets, while clicks, typing and
 * scrolling go back as commands or setter calls. The page owns its frame and the bar adapter,
 * which it lends to the view model. The content widget is only borrowed and must be taken out
 * before the scroll area would delete it.
 */
#include "host/plugins/TevKor_CommonDialogLibrary/wpf_palette_container_page.h"

#include "bars/dialog_bar/korvane_standard_dialog_bar.h"
#include "bars/palettes/korvane_standard_dialog_bar_adapter.h"
#include "bars/palettes/palette_container_page_view_model.h"
#include "platform/ui/command.h"
#include "services/localization/localize_extension.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace KorvaneWpfControls {

using WpfGuiHelpers::PaletteContainerPageViewModel;

namespace {

constexpr int RowSpacing = 2;
constexpr int RowMargin = 4;
// The page's captions in the host's text table.
constexpr quint32 BackText = 72000609;
constexpr quint32 SearchText = 72000610;

void Run(const std::shared_ptr<ui::ICommand>& command, const QVariant& parameter = {}) {
    // A missing command, or one that declines the parameter, is skipped quietly.
    if (command && command->CanExecute(parameter))
        command->Execute(parameter);
}

} // namespace

struct WpfPaletteContainerPage::Private {
    QWidget* frame = nullptr;
    QToolButton* back = nullptr;
    QWidget* breadcrumbRow = nullptr;
    QHBoxLayout* breadcrumbs = nullptr;
    QToolButton* searchToggle = nullptr;
    QLineEdit* searchBox = nullptr;
    QScrollArea* area = nullptr;
    KorvaneStandardDialogBar* bar = nullptr;
    // Lent to the view model in Attach, so it has to be withdrawn there before this pointer frees
    // it.
    std::unique_ptr<WpfGuiHelpers::KorvaneStandardDialogBarAdapter> adapter;
    // Turns null if the view model is destroyed first, which the handlers check.
    QPointer<PaletteContainerPageViewModel> model;
    QMetaObject::Connection connection;

    void RebuildBreadcrumbs() {
        // takeAt hands over the layout item but not its widget, so both are deleted. The stretch
        // at the end has no widget, and deleting null does nothing.
        while (QLayoutItem* item = breadcrumbs->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        if (!model)
            return;
        const auto& items = model->BreadcrumbItems();
        for (size_t i = 0; i < items.size(); ++i) {
            if (i > 0) {
                auto* separator = new QLabel(QStringLiteral("›"), breadcrumbRow);
                separator->setTextFormat(Qt::PlainText);
                breadcrumbs->addWidget(separator);
            }
            auto* crumb = new QToolButton(breadcrumbRow);
            crumb->setObjectName(QStringLiteral("breadcrumb%1").arg(i));
            crumb->setText(items[i].ToString());
            crumb->setAutoRaise(true);
            // The current content's breadcrumb stands out; a click on it closes nothing.
            if (i + 1 == items.size()) {
                QFont font = crumb->font();
                font.setBold(true);
                crumb->setFont(font);
            }
            // Copied, as the list of items may have changed by the time of the click.
            const int index = items[i].Index;
            // The button is the connection's context, so the handler goes with it when the row is
            // rebuilt.
            QObject::connect(crumb, &QToolButton::clicked, crumb, [this, index] {
                if (model)
                    Run(model->BreadcrumbNavigationCommand, index);
            });
            breadcrumbs->addWidget(crumb);
        }
        breadcrumbs->addStretch(1);
        breadcrumbRow->setToolTip(model->BreadcrumbTooltip());
        // The row also hides when there are no items, even if breadcrumbs are allowed.
        breadcrumbRow->setVisible(!model->IsBreadcrumbForbidden() && !items.empty());
    }

    void ShowContent() {
        QWidget* wanted = model ? model->CurrentWpfContent() : nullptr;
        // The same content needs no swap, and no completed transition is reported for it.
        if (area->widget() == wanted)
            return;
        // setWidget deletes the widget it replaces, so the old content is taken out and unparented
        // first.
        if (QWidget* old = area->takeWidget()) {
            old->hide();
            old->setParent(nullptr);
        }
        if (wanted) {
            area->setWidget(wanted);
            wanted->show();
        }
        // Without animation the transition is complete at once.
        QTimer::singleShot(0, area, [this] {
            // Runs from the event loop after the swap has returned, so the view model is checked
            // again: it may be gone by then.
            if (model)
                Run(model->PaletteTransitionCompleteCommand);
        });
    }

    // An empty name stands for everything: Attach passes it to bring all widgets up to date.
    // Otherwise only the parts that depend on the named property are touched.
    void Follow(const QString& name) {
        if (!model)
            return;
        if (name.isEmpty() || name == QLatin1String("CurrentWpfContent"))
            ShowContent();
        if (name.isEmpty() || name == QLatin1String("NavigationHistory") ||
            name == QLatin1String("BreadcrumbTooltip") || name == QLatin1String("IsBreadcrumbForbidden"))
            RebuildBreadcrumbs();
        if (name.isEmpty() || name == QLatin1String("StepBackButtonVisible"))
            back->setVisible(model->StepBackButtonVisible());
        if (name.isEmpty() || name == QLatin1String("HasSearchSupport"))
            searchToggle->setVisible(model->HasSearchSupport());
        if (name.isEmpty() || name == QLatin1String("IsSearchInputVisible") ||
            name == QLatin1String("HasSearchSupport")) {
            // Both flags count, hence the two names above: if search support goes while the input
            // is open, the box is hidden too.
            const bool visible = model->HasSearchSupport() && model->IsSearchInputVisible();
            searchBox->setVisible(visible);
            // clear emits textChanged but not textEdited, so emptying the box here does not send
            // an empty search to the view model.
            if (!visible)
                searchBox->clear();
            else
                searchBox->setFocus(Qt::OtherFocusReason);
        }
        if (name.isEmpty() || name == QLatin1String("HasStandardDialogBar"))
            bar->setVisible(model->HasStandardDialogBar());
        // Comes last so that a full refresh sets the offset after the content has been swapped.
        // The cast drops fractions, and the scroll bar clamps the value to its current range.
        if (name.isEmpty() || name == QLatin1String("PaletteContentScrollVerticalOffset"))
            area->verticalScrollBar()->setValue(int(model->PaletteContentScrollVerticalOffset()));
    }

    void Attach(PaletteContainerPageViewModel* vm) {
        // The old view model is disconnected first, so its later changes no longer reach the
        // widgets.
        QObject::disconnect(connection);
        // Another adapter may have been set on the old view model since; only this page's own is
        // withdrawn.
        if (model && model->DialogBarAdapter() == adapter.get())
            model->SetDialogBarAdapter(nullptr);
        model = vm;
        // With no view model the widgets keep their last state, since the refresh below is not
        // reached.
        if (!vm)
            return;
        vm->SetDialogBarAdapter(adapter.get());
        connection = QObject::connect(vm, &PaletteContainerPageViewModel::PropertyChanged, frame,
                                      [this](const QString& name) { Follow(name); });
        // Changes made before the connection were not seen here, so everything is read once.
        Follow(QString());
    }
};

WpfPaletteContainerPage::WpfPaletteContainerPage(QWidget* parent)
    : ui::Page(parent), d(std::make_unique<Private>()) {
    d->frame = new QWidget(this);
    auto* column = new QVBoxLayout(d->frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(RowSpacing);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(RowMargin, RowMargin, RowMargin, 0);
    d->back = new QToolButton(d->frame);
    d->back->setObjectName(QStringLiteral("stepBack"));
    d->back->setText(QStringLiteral("‹"));
    d->back->setToolTip(WpfGuiHelpers::LocalizeExtension::GetKorvplotText(BackText));
    d->back->setAutoRaise(true);
    // Starts hidden; Follow shows it once a view model asks for it.
    d->back->hide();
    top->addWidget(d->back);
    d->breadcrumbRow = new QWidget(d->frame);
    d->breadcrumbs = new QHBoxLayout(d->breadcrumbRow);
    d->breadcrumbs->setContentsMargins(0, 0, 0, 0);
    d->breadcrumbs->setSpacing(0);
    top->addWidget(d->breadcrumbRow, 1);
    d->searchToggle = new QToolButton(d->frame);
    d->searchToggle->setObjectName(QStringLiteral("searchToggle"));
    d->searchToggle->setIcon(QIcon::fromTheme(QStringLiteral("edit-find")));
    const QString search = WpfGuiHelpers::LocalizeExtension::GetKorvplotText(SearchText);
    d->searchToggle->setText(search);
    d->searchToggle->setToolTip(search);
    d->searchToggle->setAutoRaise(true);
    d->searchToggle->hide();
    top->addWidget(d->searchToggle);
    column->addLayout(top);

    d->searchBox = new QLineEdit(d->frame);
    d->searchBox->setObjectName(QStringLiteral("searchBox"));
    d->searchBox->setPlaceholderText(search);
    d->searchBox->setClearButtonEnabled(true);
    d->searchBox->hide();
    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(RowMargin, 0, RowMargin, 0);
    searchRow->addWidget(d->searchBox);
    column->addLayout(searchRow);

    d->area = new QScrollArea(d->frame);
    d->area->setObjectName(QStringLiteral("paletteContent"));
    // The content is resized with the viewport instead of keeping its own size.
    d->area->setWidgetResizable(true);
    d->area->setFrameShape(QFrame::NoFrame);
    column->addWidget(d->area, 1);

    d->bar = new KorvaneStandardDialogBar(d->frame);
    d->bar->setObjectName(QStringLiteral("paletteDialogBar"));
    // The bar's buttons are laid out by the framework's rule; the page reserves the bar's height.
    d->bar->setMinimumHeight(KorvaneStandardDialogBar::HeightOfDialogBar);
    auto* barRow = new QHBoxLayout;
    barRow->setContentsMargins(RowMargin, 0, RowMargin, RowMargin);
    barRow->addWidget(d->bar);
    column->addLayout(barRow);
    d->adapter = std::make_unique<WpfGuiHelpers::KorvaneStandardDialogBarAdapter>(d->bar);
    // Done in the constructor, so the adapter is initialised before a data context can lend it to
    // a view model.
    d->adapter->Initialize();

    SetContent(d->frame);

    // The handlers look up the view model at the time of the event, so they are connected once and
    // outlast a change of data context.
    connect(d->back, &QToolButton::clicked, this, [this] {
        if (d->model)
            Run(d->model->StepBackCommand);
    });
    connect(d->searchToggle, &QToolButton::clicked, this, [this] {
        if (d->model)
            Run(d->model->ShowSearchFilterCommand());
    });
    connect(d->searchBox, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!d->model)
            return;
        d->model->SetSearchString(text);
        PaletteContainerPageViewModel::FlushDeferredNotifications();
    });
    connect(d->area->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        // Breaks the loop with Follow: a bar moved to 40 by an offset of 40 finds the two equal
        // and writes nothing, while a user's scroll to 55 is stored.
        if (d->model && d->model->PaletteContentScrollVerticalOffset() != value)
            d->model->SetPaletteContentScrollVerticalOffset(value);
    });
}

WpfPaletteContainerPage::~WpfPaletteContainerPage() {
    // Must come first: it takes the adapter back from the view model and cuts the connection,
    // whose handler uses Private, while both still exist.
    d->Attach(nullptr);
    // The contents belong to their controllers, not to the page.
    if (QWidget* content = d->area->takeWidget()) {
        content->hide();
        // Without a parent the widget is not deleted along with the frame. Attach leaves it in the
        // area, so it is taken out here.
        content->setParent(nullptr);
    }
}

void WpfPaletteContainerPage::OnPropertyChanged(const ui::PropertyChange& change) {
    ui::Page::OnPropertyChanged(change);
    // Properties are told apart by address, not by name.
    if (&change.property != &DataContextProperty)
        return;
    const QVariant context = GetValue(DataContextProperty);
    // A context that is not such a view model becomes null, which detaches the current one.
    d->Attach(qobject_cast<PaletteContainerPageViewModel*>(
        context.canConvert<QObject*>() ? context.value<QObject*>() : nullptr));
}

} // namespace KorvaneWpfControls
