/*
 * Builds the main window around a list of scenes and a model view, and keeps alive what the scenes
 * start. The list and the examples menu both end in OpenScene, which records the window it shows,
 * while longer-lived scene work is handed to HoldSceneRun. A change of units only makes the status
 * bar's sample text anew. Private holds all of this, and its teardown order matters: scene windows
 * first, then scene runs, then the stored layout, and the palette manager last.
 */
#include "host/app/main_window.h"

#include "host/app/main_model_view.h"
#include "host/app/palette_manager.h"
#include "host/app/scene.h"
#include "host/app/unit_menu.h"
#include "include/tevkor/language_texts.h"
#include "include/tevkor/string_formatter.h"

#include <QLabel>
#include <QStatusBar>

#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QSplitter>

namespace host {

namespace {

// The values the status bar shows in the current units.
constexpr double SampleLength = 1250.0;            // millimetres
constexpr double SampleAngle = 1.5707963267948966; // radians: a right angle
// The window's captions in the host's text table.
constexpr unsigned WindowTitleText = 72000701;
constexpr unsigned ExamplesMenuText = 72000702;

} // namespace

struct MainWindow::Private {
    // Declared first, so that it goes last: scene runs and scene windows close their palettes before.
    std::unique_ptr<PaletteManager> palettes;
    // Type-erased, since only the lifetime matters here: dropping a pointer ends this window's
    // share of the run.
    std::vector<std::shared_ptr<void>> sceneRuns;
    QListWidget* list = nullptr;
    UnitMenu* units = nullptr;
    QLabel* unitSample = nullptr;
    // Scene windows may be deleted by whoever drives them (a dialog's controller); what is left goes with
    // the main window.
    std::vector<QPointer<QWidget>> open;
    // Runs before the members go, while the docks still exist as children of the window. The
    // layout is saved before the palette manager is destroyed, because its destructor takes down
    // the palettes' controls without saving their settings.
    ~Private() {
        // A window its controller has already deleted reads as null here, and deleting null does
        // nothing.
        for (const QPointer<QWidget>& window : open)
            delete window.data();
        sceneRuns.clear();
        if (palettes)
            palettes->SaveLayout();
    }
};

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), d(std::make_unique<Private>()) {
    setWindowTitle(LanguageTextLine(WindowTitleText));
    auto* centre = new QSplitter(this);
    d->list = new QListWidget(centre);
    centre->addWidget(d->list);
    centre->addWidget(new MainModelView(centre));
    centre->setStretchFactor(1, 1);
    setCentralWidget(centre);
    QMenu* examples = menuBar()->addMenu(LanguageTextLine(ExamplesMenuText));
    for (const Scene& scene : AllScenes()) {
        auto* item = new QListWidgetItem(scene.title, d->list);
        item->setData(Qt::UserRole, scene.id);
        examples->addAction(scene.title, this, [this, id = scene.id] { OpenScene(id); });
    }
    d->units = new UnitMenu(this);
    menuBar()->addMenu(d->units);
    d->unitSample = new QLabel(this);
    d->unitSample->setTextFormat(Qt::PlainText);
    statusBar()->addPermanentWidget(d->unitSample);
    d->unitSample->setText(UnitSample());
    connect(d->units, &UnitMenu::UnitsChanged, this, [this] { d->unitSample->setText(UnitSample()); });
    // Every scene's title shows whole; the model view takes what is left.
    d->list->setMinimumWidth(d->list->sizeHintForColumn(0) + 2 * d->list->frameWidth() +
                             d->list->verticalScrollBar()->sizeHint().width());
    d->list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(d->list, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { OpenScene(item->data(Qt::UserRole).toString()); });
    resize(1100, 560);
    // The new manager has no containers yet, so LoadLayout only hands the stored state to the
    // window. Docks made later claim their place in it by object name.
    d->palettes = std::make_unique<PaletteManager>(this);
    d->palettes->LoadLayout();
}

MainWindow::~MainWindow() = default;

UnitMenu* MainWindow::Units() const {
    return d->units;
}

PaletteManager* MainWindow::Palettes() const {
    return d->palettes.get();
}

void MainWindow::HoldSceneRun(std::shared_ptr<void> run) {
    d->sceneRuns.push_back(std::move(run));
}

QString MainWindow::UnitSample() const {
    using namespace Korvane::Formatter;
    DimensionSettings length = GetGlobalLengthDimensionSettings();
    length.SetUnitSuffix(US_FromUnits);
    DimensionSettings angle = GetGlobalAngleDimensionSettingsFromKorvane();
    angle.SetUnitSuffix(US_FromUnits);
    return QString::fromStdWString(StringFormatter::ToString(SampleLength, length) + L", " +
                                   StringFormatter::ToString(SampleAngle, angle));
}

bool MainWindow::OpenScene(const QString& id) {
    for (const Scene& scene : AllScenes()) {
        if (scene.id != id)
            continue;
        std::unique_ptr<QWidget> window = scene.open();
        if (!window)
            return false;
        window->show();
        // Ownership passes from the unique_ptr to this list, which watches the window and deletes
        // it in ~Private if it is still there.
        d->open.emplace_back(window.release());
        return true;
    }
    return false;
}

} // namespace host
