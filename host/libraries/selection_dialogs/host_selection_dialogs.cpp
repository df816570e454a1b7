/*
 * Shows modal dialogs for choosing drawing files, layers, plan layers or a single drawing file,
 * and publishes them to the host through an object factory. The methods share one course: build a
 * SelectionDialog from the caller's selection, run it, and write the choices back after OK. A null
 * target or a cancelled dialog returns false and leaves the caller's data as it was. The factory
 * is registered during static initialisation, so the accessor can be requested once this library
 * is loaded.
 */
#include "include/tevkor/basis_accessor.h"
#include "include/tevkor/drawing_files.h"
#include "include/tevkor/interface_registry.h"
#include "include/tevkor/language_texts.h"
#include "include/tevkor/layer_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QListWidget>
#include <QSpinBox>

#include <algorithm>
#include <array>

namespace {

constexpr unsigned DrawingFilesTitle = 1300930;
constexpr unsigned LayerFilterTitle = 1300931;
constexpr unsigned PlanLayersTitle = 1300932;
constexpr unsigned DrawingFileTitle = 1300933;
constexpr unsigned FilterModeText = 1300934;
constexpr unsigned FirstFilterModeText = 1300935; // one text a mode, 0 to 3
constexpr unsigned ConfigurationText = 1300939;
constexpr unsigned InvisibleStoredText = 1300940;
constexpr unsigned PlanKindText = 1300941;
constexpr unsigned FirstPlanKindText = 1300942; // one text a plan kind, 0 to 4
constexpr unsigned DisplayTypeText = 1300947;
constexpr int FilterModeCount = 4;
// The one filter mode that stores a configuration file name; SelectLayers stores an empty name for
// the others.
constexpr int ConfigurationMode = 1;
constexpr int PlanKindCount = 5;
constexpr int MaxDisplayType = 99;
constexpr int SampleDocument = 1;
const std::array<const wchar_t*, 2> ConfigurationFiles{L"Presentation.lps", L"Construction.lps"};

// A modal dialog of rows and a checkable or single-choice list, with OK and Cancel.
struct SelectionDialog {
    // Held by value and parent of the widgets created with new, so they are deleted together with
    // it and need no delete of their own.
    QDialog dialog;
    QFormLayout* form = nullptr;
    QListWidget* list = nullptr;

    // The list goes into the form here, before anything a caller adds. Callers therefore use
    // insertRow for rows above the list and addRow for rows below it.
    SelectionDialog(unsigned title, bool checkable) {
        dialog.setObjectName(QStringLiteral("HostSelectionDialog"));
        dialog.setWindowTitle(LanguageTextLine(title));
        form = new QFormLayout(&dialog);
        list = new QListWidget(&dialog);
        list->setObjectName(checkable ? QStringLiteral("checkList") : QStringLiteral("choiceList"));
        form->addRow(list);
    }
    // The value travels in Qt::UserRole, so Checked reads numbers back without parsing the
    // displayed text.
    void AddCheckable(const QString& text, int value, bool checked) {
        auto* row = new QListWidgetItem(text, list);
        row->setData(Qt::UserRole, value);
        // The check box appears and reacts to clicks because of this flag; the row's default flags
        // are kept beside it.
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    // Returns the values of the ticked rows in list order. T is the id type of the selection to be
    // filled, and each stored int is cast to it, so the values must fit.
    template <class T> std::vector<T> Checked() const {
        std::vector<T> values;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                values.push_back(T(list->item(i)->data(Qt::UserRole).toInt()));
        return values;
    }
    // The button row is appended here so that it lands below the rows a caller has added. Call it
    // once per dialog, after all rows are in place; a second call would add another pair of
    // buttons.
    bool Run() {
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        form->addRow(buttons);
        return dialog.exec() == QDialog::Accepted;
    }
};

// Fills a combo box with count consecutive language texts, entry i carrying i as its data. With
// firstText 1300935 and count 4 the entries use texts 1300935 to 1300938.
QComboBox* NumberedCombo(QDialog& dialog, unsigned firstText, int count, int current) {
    auto* combo = new QComboBox(&dialog);
    for (int i = 0; i < count; ++i)
        combo->addItem(LanguageTextLine(firstText + unsigned(i)), i);
    // findData gives -1 for a value outside the range, which max turns into 0, so a stored 7 among
    // four modes shows the first entry.
    combo->setCurrentIndex(std::max(combo->findData(current), 0));
    return combo;
}

// Offers the layers defined for the sample document and ticks those whose number is in checked. A
// checked id without a definition gets no row and is thus missing from what Checked returns.
void AddLayers(SelectionDialog& dialog, const std::vector<std::int16_t>& checked) {
    for (const HostLayerDefinition& layer : HostLayers_Definitions(SampleDocument))
        dialog.AddCheckable(QString::fromStdWString(layer.shortName + L"  " + layer.longName), layer.number,
                            std::find(checked.begin(), checked.end(), layer.number) != checked.end());
}

class HostSelectionDialogs final : public ITevKor_BasisAccessor {
public:
    bool SelectDrawingFiles(ArrayData*, DfSelectionManager* selection, bool, bool onlyLoaded, int, int,
                            int) override {
        if (!selection)
            return false;
        SelectionDialog dialog(DrawingFilesTitle, true);
        const std::vector<std::int32_t> current = selection->GetSelectedDrawingfiles();
        // With onlyLoaded set, files 1, 2, 3 and 12 are offered. A selected file 4 then has no
        // row, and OK replaces the selection without it.
        for (const HostDrawingFile& file : HostDrawingFiles())
            if (file.loaded || !onlyLoaded)
                dialog.AddCheckable(QString::number(file.number) + u' ' + QString::fromWCharArray(file.name),
                                    file.number,
                                    std::find(current.begin(), current.end(), file.number) != current.end());
        if (!dialog.Run())
            return false;
        selection->SetSelectedDrawingfiles(dialog.Checked<std::int32_t>());
        return true;
    }

    bool SelectLayers(ArrayData*, LayerSelectionManager* selection, bool, int) override {
        if (!selection)
            return false;
        SelectionDialog dialog(LayerFilterTitle, true);
        AddLayers(dialog, selection->layerIds);
        auto* mode = NumberedCombo(dialog.dialog, FirstFilterModeText, FilterModeCount,
                                   selection->visibilityFilterMode);
        mode->setObjectName(QStringLiteral("mode"));
        auto* configuration = new QComboBox(&dialog.dialog);
        configuration->setObjectName(QStringLiteral("configuration"));
        // The blank first entry stands for no configuration file, and it stays current when the
        // stored name matches none of the listed files.
        configuration->addItem(QString());
        for (const wchar_t* file : ConfigurationFiles)
            configuration->addItem(QString::fromWCharArray(file));
        configuration->setCurrentText(QString::fromStdWString(selection->configFileName));
        auto* invisible = new QCheckBox(LanguageTextLine(InvisibleStoredText), &dialog.dialog);
        invisible->setChecked(selection->invisibleLayersStored);
        // Rows 0 and 1 push the list down, giving mode, configuration, list and then the check
        // box.
        dialog.form->insertRow(0, LanguageTextLine(FilterModeText), mode);
        dialog.form->insertRow(1, LanguageTextLine(ConfigurationText), configuration);
        dialog.form->addRow(invisible);
        if (!dialog.Run())
            return false;
        // Stored first because the next statement reads the new mode to decide whether the
        // configuration name is kept.
        selection->visibilityFilterMode = mode->currentData().toInt();
        selection->configFileName = selection->visibilityFilterMode == ConfigurationMode
                                        ? configuration->currentText().toStdWString()
                                        : std::wstring();
        selection->invisibleLayersStored = invisible->isChecked();
        selection->layerIds = dialog.Checked<std::int16_t>();
        return true;
    }

    bool SelectPlanLayers(ArrayData*, PlanLayerDataManager* selection, int, int) override {
        if (!selection)
            return false;
        SelectionDialog dialog(PlanLayersTitle, true);
        // The stored count is brought into 0 to MaxLayerIds before it is used to address the
        // array: a negative count reads nothing, and one that is too large stops at the array's
        // end.
        const auto count = std::size_t(std::clamp<std::int64_t>(
            selection->layerIdCount, 0, std::int64_t(PlanLayerDataManager::MaxLayerIds)));
        AddLayers(dialog, std::vector<std::int16_t>(selection->layerIds, selection->layerIds + count));
        // Entry 0 is plan kind zero, which has a flag of its own; the other entries are the stored
        // kind plus one. A stored kind of 2 without the flag selects entry 3.
        const int planKind = selection->planKindZero > 0 ? 0 : selection->storedKind + 1;
        auto* kind = NumberedCombo(dialog.dialog, FirstPlanKindText, PlanKindCount, planKind);
        kind->setObjectName(QStringLiteral("planKind"));
        auto* display = new QSpinBox(&dialog.dialog);
        display->setObjectName(QStringLiteral("displayType"));
        display->setRange(0, MaxDisplayType);
        // A display type outside 0 to 99 is shown as the nearest limit, and that limit is what OK
        // writes back.
        display->setValue(std::clamp(selection->displayType, 0, MaxDisplayType));
        dialog.form->insertRow(0, LanguageTextLine(PlanKindText), kind);
        dialog.form->insertRow(1, LanguageTextLine(DisplayTypeText), display);
        if (!dialog.Run())
            return false;
        const int chosen = kind->currentData().toInt();
        // Reverses the mapping used to fill the combo box: entry 3 clears the flag and stores kind
        // 2. Entry 0 sets the flag and leaves the former stored kind in place.
        selection->planKindZero = chosen == 0 ? 1 : 0;
        selection->storedKind = chosen == 0 ? selection->storedKind : chosen - 1;
        selection->displayType = display->value();
        const std::vector<std::int16_t> layers = dialog.Checked<std::int16_t>();
        std::copy(layers.begin(), layers.end(), selection->layerIds);
        selection->layerIdCount = std::int64_t(layers.size());
        return true;
    }

    bool SelectDrawingFileNumber(ArrayData*, int, int* drawingFile) override {
        if (!drawingFile)
            return false;
        SelectionDialog dialog(DrawingFileTitle, false);
        for (const HostDrawingFile& file : HostDrawingFiles()) {
            // Constructing the item with the list as parent already adds it as a row. It has no
            // check state, since the choice here is the list's current row.
            auto* row = new QListWidgetItem(
                QString::number(file.number) + u' ' + QString::fromWCharArray(file.name), dialog.list);
            row->setData(Qt::UserRole, file.number);
            if (file.number == *drawingFile)
                dialog.list->setCurrentItem(row);
        }
        // A double click on a row accepts the dialog just as OK does.
        QObject::connect(dialog.list, &QListWidget::itemDoubleClicked, &dialog.dialog, &QDialog::accept);
        // OK without a current row counts as a cancel, which also guards the dereference below.
        if (!dialog.Run() || !dialog.list->currentItem())
            return false;
        *drawingFile = dialog.list->currentItem()->data(Qt::UserRole).toInt();
        return true;
    }
};

class Factory final : public VQ_InterfaceManager::IObjFactory {
public:
    void* AcquireInstance() override {
        // The cast fixes which address goes into the void pointer. ReleaseInstance casts back to
        // the same interface type, and the two must stay in step.
        return static_cast<ITevKor_BasisAccessor*>(new HostSelectionDialogs());
    }
    void ReleaseInstance(void* instance) override { delete static_cast<ITevKor_BasisAccessor*>(instance); }
};

// The manager is handed this object's address, so the factory has static storage. It stands before
// g_published because objects in one file are initialised in order of definition.
Factory g_factory;
const bool g_published = PublishHostSelectionDialogs();

} // namespace

bool PublishHostSelectionDialogs() {
    return VQ_InterfaceManager::RegisterClassFactory(HostObjectId_TevKor_BasisAccessor, &g_factory);
}
