#include "host/app/main_window.h"

#include "host/app/scene.h"

#include <QListWidget>
#include <QMenuBar>
#include <QPointer>

namespace host {

struct MainWindow::Private {
    QListWidget* list = nullptr;
    // Scene windows may be deleted by whoever drives them (a dialog's controller); what is left goes with
    // the main window.
    std::vector<QPointer<QWidget>> open;
    ~Private() {
        for (const QPointer<QWidget>& window : open)
            delete window.data();
    }
};

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), d(std::make_unique<Private>()) {
    setWindowTitle(tr("Formloom host"));
    d->list = new QListWidget(this);
    setCentralWidget(d->list);
    QMenu* examples = menuBar()->addMenu(tr("&Examples"));
    for (const Scene& scene : AllScenes()) {
        auto* item = new QListWidgetItem(scene.title, d->list);
        item->setData(Qt::UserRole, scene.id);
        examples->addAction(scene.title, this, [this, id = scene.id] { OpenScene(id); });
    }
    connect(d->list, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { OpenScene(item->data(Qt::UserRole).toString()); });
    resize(640, 420);
}

MainWindow::~MainWindow() = default;

bool MainWindow::OpenScene(const QString& id) {
    for (const Scene& scene : AllScenes()) {
        if (scene.id != id)
            continue;
        std::unique_ptr<QWidget> window = scene.open();
        if (!window)
            return false;
        window->show();
        d->open.emplace_back(window.release());
        return true;
    }
    return false;
}

} // namespace host
