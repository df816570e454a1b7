/*
 * Shows a modal form for the levels, offsets and dependencies of a ComponentHeight and writes the
 * choices back into it when the user accepts. The three entry points of HostHeightDialogs all go
 * through RunDialog, which fills the editors from the record, runs the dialog and reads them back;
 * on cancel the record stays as it was. Combo boxes carry the stored number as item data, so rows
 * are found and read by that number, not by their position. The factory that hands out the dialog
 * objects is registered during static initialization.
 */
#include "include/tevkor/height_dialog.h"
#include "include/tevkor/interface_registry.h"
#include "include/tevkor/language_texts.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>

#include <array>
#include <cmath>
#include <iterator>

namespace {

constexpr unsigned BottomDialogTitle = 1300910;
constexpr unsigned LevelsDialogTitle = 1300911;
constexpr unsigned BottomLevelText = 1300912;
constexpr unsigned BottomOffsetText = 1300913;
constexpr unsigned BottomDependencyText = 1300914;
constexpr unsigned TopLevelText = 1300915;
constexpr unsigned TopOffsetText = 1300916;
constexpr unsigned TopDependencyText = 1300917;
constexpr unsigned MaxHeightText = 1300918;
constexpr unsigned KindText = 1300919;
constexpr unsigned FirstDependencyText = 1300920; // Fixed, then one text a dependency
constexpr unsigned FirstKindText = 1300927;
// Dependencies 0 to 5 use the texts 1300920 to 1300925. A dependency has to stay below 10, as it
// is stored as one decimal digit.
constexpr int DependencyCount = 6;
constexpr int KindCount = 3;
constexpr double OffsetLimit = 99999999.0;
constexpr int OffsetDecimals = 1;
// What the editable-height dialog reports for cancel through its exit code.
constexpr int ExitCancelled = 4;

// The sample model's reference levels, lowest first.
struct HostReferenceLevel {
    std::int32_t id;
    const wchar_t* name;
    double elevation; // millimetres
};

const std::array<HostReferenceLevel, 4> Levels{{
    {1, L"Foundation", -1200.0},
    {2, L"Ground floor", 0.0},
    {3, L"First floor", 3000.0},
    {4, L"Roof", 6000.0},
}};

// The level, offset and dependency of one side of the record.
struct SideEditors {
    // Null until Add has run, so Read may only follow Add. The dialog is the parent of the widgets
    // and deletes them.
    QComboBox* level = nullptr;
    QDoubleSpinBox* offset = nullptr;
    QComboBox* dependency = nullptr;

    void Add(QDialog& dialog, QFormLayout& form, const QString& side, unsigned levelText, unsigned offsetText,
             unsigned dependencyText, const RefPlaneID& plane, double value, int dependencyNumber) {
        level = new QComboBox(&dialog);
        level->setObjectName(side + QStringLiteral("Level"));
        for (const HostReferenceLevel& row : Levels)
            level->addItem(QString::fromWCharArray(row.name), row.id);
        // findData gives -1 for a level id that is not listed, and the maximum turns that into row
        // 0. A record with level 0 thus opens on Foundation, and accepting stores id 1.
        level->setCurrentIndex(std::max(level->findData(plane.levelId), 0));
        offset = new QDoubleSpinBox(&dialog);
        offset->setObjectName(side + QStringLiteral("Offset"));
        // Range and decimals are set before the value, because a spin box clamps to its current
        // range, 0 to 99.99 by default: an offset of 3000 would become 99.99.
        offset->setRange(-OffsetLimit, OffsetLimit);
        offset->setDecimals(OffsetDecimals);
        // NaN and infinity are shown as 0. Other values are rounded to one decimal, so accepting
        // an untouched 12.34 stores 12.3.
        offset->setValue(std::isfinite(value) ? value : 0.0);
        dependency = new QComboBox(&dialog);
        dependency->setObjectName(side + QStringLiteral("Dependency"));
        for (int i = 0; i < DependencyCount; ++i)
            dependency->addItem(LanguageTextLine(FirstDependencyText + unsigned(i)), i);
        dependency->setCurrentIndex(std::max(dependency->findData(dependencyNumber), 0));
        form.addRow(LanguageTextLine(levelText), level);
        form.addRow(LanguageTextLine(offsetText), offset);
        form.addRow(LanguageTextLine(dependencyText), dependency);
    }
    void Read(RefPlaneID& plane, double& value, int& dependencyNumber) const {
        // The plane is replaced as a whole: whatever model it named before, it now names the
        // sample model.
        plane = RefPlaneID(HostSampleModelGuid(), level->currentData().toInt());
        value = offset->value();
        dependencyNumber = dependency->currentData().toInt();
    }
};

// The one dialog of every height entry point; `withTop` adds the top side, kind and maximum height.
bool RunDialog(ComponentHeight& height, bool withTop, bool withMaximum) {
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("HostHeightDialog"));
    dialog.setWindowTitle(LanguageTextLine(withTop ? LevelsDialogTitle : BottomDialogTitle));
    auto* form = new QFormLayout(&dialog);
    // The two-level record keeps bottom and top dependency in one number: top * 10 + bottom.
    const int bottomDependency = withTop ? height.levelDependencies % 10 : height.levelDependencies;
    SideEditors bottom;
    // HeightOfBottom is shown as Height, and the two-level form turns it back when storing.
    bottom.Add(dialog, *form, QStringLiteral("bottom"), BottomLevelText, BottomOffsetText,
               BottomDependencyText, height.bottom, height.bottomOffset,
               bottomDependency == ComponentHeight::HeightOfBottom ? int(ComponentHeight::Height)
                                                                   : bottomDependency);
    SideEditors top;
    QDoubleSpinBox* maximum = nullptr;
    QComboBox* kind = nullptr;
    if (withTop) {
        top.Add(dialog, *form, QStringLiteral("top"), TopLevelText, TopOffsetText, TopDependencyText,
                height.top, height.topOffset, height.levelDependencies / 10);
        // Without this editor maximum stays null, and maxEditableHeight is left alone on accept.
        if (withMaximum) {
            maximum = new QDoubleSpinBox(&dialog);
            maximum->setObjectName(QStringLiteral("maximum"));
            maximum->setRange(0.0, OffsetLimit);
            maximum->setDecimals(OffsetDecimals);
            maximum->setValue(std::isfinite(height.maxEditableHeight) ? height.maxEditableHeight : 0.0);
            form->addRow(LanguageTextLine(MaxHeightText), maximum);
        }
        kind = new QComboBox(&dialog);
        kind->setObjectName(QStringLiteral("kind"));
        for (int i = 0; i < KindCount; ++i)
            kind->addItem(LanguageTextLine(FirstKindText + unsigned(i)), i);
        kind->setCurrentIndex(std::max(kind->findData(height.kind), 0));
        form->addRow(LanguageTextLine(KindText), kind);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // Nothing has been written to the record up to here, which is what keeps it unchanged on
    // cancel.
    if (dialog.exec() != QDialog::Accepted)
        return false;

    int bottomNumber = 0;
    bottom.Read(height.bottom, height.bottomOffset, bottomNumber);
    if (!withTop) {
        // The bottom-only form stores the plain number, with Height left as it is, and does not
        // touch top, kind or maximum.
        height.levelDependencies = bottomNumber;
        return true;
    }
    int topNumber = 0;
    top.Read(height.top, height.topOffset, topNumber);
    if (bottomNumber == ComponentHeight::Height)
        bottomNumber = ComponentHeight::HeightOfBottom;
    // Puts the two digits together again, the reverse of the split above: top 2 and bottom 3 give
    // 23.
    height.levelDependencies = topNumber * 10 + bottomNumber;
    if (maximum)
        height.maxEditableHeight = maximum->value();
    // kind is set here, as the form without a top side has already returned.
    height.kind = kind->currentData().toInt();
    return true;
}

class HostHeightDialogs final : public IArchHeightDialogExp {
public:
    int EditComponentHeight(ArrayData*, ComponentHeight* height, int, int, int, int* exitCode, int,
                            int) override {
        // The return value only tells whether there was a record to edit: 1 for null, with
        // exitCode untouched, otherwise 0. Accept or cancel is told through exitCode, if given.
        if (!height)
            return 1;
        const bool accepted = RunDialog(*height, true, true);
        if (exitCode)
            *exitCode = accepted ? 0 : ExitCancelled;
        return 0;
    }
    bool EditComponentLevels(ArrayData*, ComponentHeight* height, int, int, int) override {
        // Here false stands for a null record as well as for cancel.
        return height && RunDialog(*height, true, false);
    }
    bool EditBottomLevel(ArrayData*, ComponentHeight& height, int, bool) override {
        return RunDialog(height, false, false);
    }
};

class Factory final : public VQ_InterfaceManager::IObjFactory {
public:
    // The cast to the interface comes before the conversion to void*, because ReleaseInstance
    // casts back to exactly that type. Each call creates a new object, which lives until it is
    // released.
    void* AcquireInstance() override { return static_cast<IArchHeightDialogExp*>(new HostHeightDialogs()); }
    void ReleaseInstance(void* instance) override { delete static_cast<IArchHeightDialogExp*>(instance); }
};

Factory g_factory;
// Initialized for its side effect, the registration. It has to stay below g_factory, whose address
// is registered; objects in one file are initialized in order.
const bool g_published = PublishHostHeightDialogs();

} // namespace

RefPlaneID::RefPlaneID() : modelGuid{}, levelId(0) {}

RefPlaneID::RefPlaneID(const GUID& guid, std::int32_t level) : modelGuid(guid), levelId(level) {}

// Both planes start with a zero GUID and level 0, which is none of the listed levels.
ComponentHeight::ComponentHeight()
    : bottomOffset(0.0), topOffset(0.0), maxEditableHeight(0.0), kind(0), measureMethods(0),
      levelDependencies(0) {}

IArchHeightDialogExp::~IArchHeightDialogExp() = default;

GUID HostSampleModelGuid() {
    return {0x5a3e9c10, 0x42d1, 0x4b7a, {0x9e, 0x21, 0x6c, 0x0f, 0x83, 0x5d, 0x17, 0xa4}};
}

bool PublishHostHeightDialogs() {
    return VQ_InterfaceManager::RegisterClassFactory(HostObjectId_ArchHeightDialogExp, &g_factory);
}
