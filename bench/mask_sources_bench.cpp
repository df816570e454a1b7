// A mask of 200 controls (labels, edit boxes, buttons, check boxes and combos of ten entries in equal
// shares) from its creation to its first picture, against the plain Qt peers:
//   mask-records: a dynamic mask built from its item records (no frame buttons, so nothing is written
//                 out), against the same plain widgets written by hand; at most 2 times as long.
//   mask-xaml:    a converted mask read from its XAML file through the legacy service, against QUiLoader
//                 reading the equivalent .ui file; at most 1.5 times as long.
// Each ends with "<case> <ours µs> <peer µs> <ratio>"; the binary fails when a ratio is above its limit.

#include "bench/bench_framework.h"
#include "include/formloom/korvane_win_dialogs.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_dlg_template.h"
#include "include/formloom/korwen_types.h"
#include "include/formloom/wpf_dialog_id.h"
#include "include/tevkor/folder_access.h"
#include "legacy/visitors/set_state_blocks.h"
#include "platform/win/native_path.h"
#include "platform/win/window_handles.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QUiLoader>
#include <QWidget>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Divisible by the five kinds, which gives 40 controls of each, and by kColumns, which gives 20
// full rows.
constexpr int kControls = 200;
constexpr int kEntries = 10;
// An odd number, so the sorted runs have one middle value, the one at index 3.
constexpr int kRuns = 7;
constexpr double kMaxRecordsRatio = 2.0;
constexpr double kMaxXamlRatio = 1.5;

// Passed as both the tb and the folge of the mask built from records.
constexpr int kDynamic = TevWpfDynamicMaskeNumber;
// MaskXaml() and the file name in main() repeat this 78 and the folge 1 as literal text, so all
// three places have to change together.
constexpr int kConvertedTb = 78;
constexpr int kConvertedFolge = 1;
constexpr int kBereich = 1;
constexpr int kColumns = 10;
// The cell is 10 units wider and 4 units higher than the control in it, so neighbours never
// overlap.
constexpr int kCellWidth = 120;
constexpr int kCellHeight = 28;
constexpr int kControlWidth = 110;
constexpr int kControlHeight = 24;
namespace Blocks = KorvaneWpfControls::SetStateBlocks;

// The order of the enumerators matters: MaskXaml() and PlainUi() use their values as indexes into
// their name tables, so a new kind needs an entry at the same position in both.
enum class Kind { Label, Edit, Button, Check, Combo };
constexpr std::array<Kind, 5> kKinds{Kind::Label, Kind::Edit, Kind::Button, Kind::Check, Kind::Combo};

using Clock = std::chrono::steady_clock;

// Every builder in this bench asks this function, which keeps the mask, the plain widgets and both
// files in step. Kinds repeat every five controls: 0 is a label, 4 a combo and 5 a label again.
Kind KindOf(int i) {
    return kKinds[std::size_t(i) % kKinds.size()];
}
// Columns repeat every ten controls. Control 57 is in column 7, so its left edge is 8 + 7 * 120 =
// 848.
int Left(int i) {
    return 8 + (i % kColumns) * kCellWidth;
}
// The integer division gives the row. Control 57 is in row 5, so its top is 8 + 5 * 28 = 148.
int Top(int i) {
    return 8 + (i / kColumns) * kCellHeight;
}
QString Caption(int i) {
    return QStringLiteral("Item %1").arg(i + 1);
}
QString EntryText(int e) {
    return QStringLiteral("Entry %1").arg(e + 1);
}

// Maps the bench's own kinds to the item types of the legacy records.
KorWEN_TypeItem RecordType(Kind kind) {
    switch (kind) {
    case Kind::Label:
        return KorWEN_TypeItem::Static;
    case Kind::Edit:
        return KorWEN_TypeItem::Edit;
    case Kind::Button:
        return KorWEN_TypeItem::Button;
    case Kind::Check:
        return KorWEN_TypeItem::Checkbox;
    case Kind::Combo:
        return KorWEN_TypeItem::Combobox;
    }
    // No Kind listed above gets here; the return gives the function a value on every path.
    return KorWEN_TypeItem::Static;
}

// One record per control, with Ablauf running from 1 to 200 and one shared Bereich. ComboFills()
// and MaskXaml() use the same pairs, so the three must number the controls alike.
std::vector<KORWEN_DlgItemTemplate> Records() {
    std::vector<KORWEN_DlgItemTemplate> items(kControls);
    for (int i = 0; i < kControls; ++i) {
        KORWEN_DlgItemTemplate& item = items[std::size_t(i)];
        item.ItemType = int(RecordType(KindOf(i)));
        item.Ablauf = std::uint16_t(i + 1);
        item.Bereich = kBereich;
        // Only check boxes get a state; the other kinds keep the one the record starts with.
        if (KindOf(i) == Kind::Check)
            item.State = KorWenState::ButtonLook;
        item.x = std::int16_t(Left(i));
        item.y = std::int16_t(Top(i));
        item.cx = kControlWidth;
        item.cy = kControlHeight;
        item.Text = Caption(i).toStdWString();
    }
    return items;
}

// The set-state records that give every combo its ten entries, as native code fills them.
std::vector<KORWEN_DlgItemTemplate> ComboFills() {
    std::vector<KORWEN_DlgItemTemplate> fills;
    for (int i = 0; i < kControls; ++i) {
        if (KindOf(i) != Kind::Combo)
            continue;
        // Only type, numbers, state and block are set here. Position and text were already given
        // by the matching entry of Records(): control 4 is the first combo and has Ablauf 5 in
        // both.
        KORWEN_DlgItemTemplate fill;
        fill.ItemType = int(KorWEN_TypeItem::Combobox);
        fill.Ablauf = std::uint16_t(i + 1);
        fill.Bereich = kBereich;
        fill.State = KorWenState::ScrollBarValues;
        const std::size_t bytes = Blocks::ListHeaderBytes + kEntries * Blocks::ListEntryBytes;
        // The memory starts zeroed, so the header and entry bytes not written below read as zero.
        auto* block = static_cast<char*>(std::calloc(1, bytes));
        const std::int32_t count = kEntries;
        const std::int16_t mode = 1;
        // The 32-bit count goes to offset 4 and the 16-bit mode to offset 8, the same layout that
        // the list bench fills through its named offsets.
        std::memcpy(block + 4, &count, sizeof count);
        std::memcpy(block + 8, &mode, sizeof mode);
        for (int e = 0; e < kEntries; ++e) {
            const std::u16string text = EntryText(e).toStdU16String();
            // Entries have a fixed stride, so entry e starts at the header size plus e strides,
            // and its text a fixed offset further in. The longest text, "Entry 10", takes 9 UTF-16
            // units with its zero, or 18 bytes.
            std::memcpy(block + Blocks::ListHeaderBytes + std::size_t(e) * Blocks::ListEntryBytes +
                            Blocks::ListEntryTextOffset,
                        text.c_str(), (text.size() + 1) * sizeof(char16_t)); // with its terminating zero
        }
        fill.TypeBlock = block; // the record owns it
        fills.push_back(std::move(fill));
    }
    return fills;
}

// Gives 1216 by 604: ten columns of 120 plus 16, and 21 rows of 28 plus 16. That is one row more
// than the 20 in use. MaskXaml() and PlainUi() take their size from here.
KORWEN_DlgTemplate Template() {
    KORWEN_DlgTemplate dialog;
    dialog.cx = std::int16_t(16 + kColumns * kCellWidth);
    dialog.cy = std::int16_t(16 + (kControls / kColumns + 1) * kCellHeight);
    dialog.Title = L"Sources";
    return dialog;
}

// One mask through the service, from its creation to its first picture; destroyed afterwards.
double OpenMask(IKorvaneWinDialogs& service, int tb, int folge, std::vector<KORWEN_DlgItemTemplate>& items,
                std::vector<KORWEN_DlgItemTemplate>& fills) {
    // Filled before the clock starts, as are the item and fill records, so preparing the input is
    // not timed.
    KORWEN_DlgTemplate dialog = Template();
    const auto start = Clock::now();
    service.CreateKorWenDialog(nullptr, TevWpfMaskeDateiNumber, tb, folge, nullptr, false);
    service.InitTmpKorWenDialog(&dialog, nullptr, 0, nullptr, nullptr);
    // The converted mask goes through the same calls with the same records as the dynamic one; the
    // two cases differ only in tb and folge.
    for (KORWEN_DlgItemTemplate& item : items)
        service.AddItemTmpKorWenDialog(&item);
    service.AddDialogItemsCompleted();
    // The fills name combos by Ablauf and Bereich, so they come after the items have been added.
    // They count towards the measured time, just as the peers spend time on their combo entries.
    for (KORWEN_DlgItemTemplate& fill : fills)
        service.SetStateItemKorWenDialog(&fill);
    service.DisplayKorWenDialog(tb, folge);
    QWidget* window = win::WidgetFromWindow(service.GetWPFDialogHandle(tb, folge));
    // A missing window gives a null picture, which is reported below on stderr; the time is still
    // returned.
    const QPixmap picture = window ? window->grab() : QPixmap();
    // The clock stops before the mask is destroyed, so teardown is not part of the result.
    const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
    if (picture.isNull())
        std::fprintf(stderr, "mask %d/%d did not paint\n", tb, folge);
    service.DestroyKorWenDialog(tb, folge);
    // processEvents() alone does not deliver deferred deletions when no event loop is running.
    // Without this line, objects released through deleteLater() would pile up from run to run and
    // weigh on later timings.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return spent.count();
}

// The same controls as plain widgets, written by hand.
double OpenPlainWidgets() {
    const auto start = Clock::now();
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Sources"));
    // Repeats the size arithmetic of Template() by hand, so a change there has to be made here
    // too.
    window->resize(16 + kColumns * kCellWidth, 16 + (kControls / kColumns + 1) * kCellHeight);
    for (int i = 0; i < kControls; ++i) {
        QWidget* control = nullptr;
        switch (KindOf(i)) {
        case Kind::Label:
            control = new QLabel(Caption(i), window.get());
            break;
        case Kind::Edit:
            control = new QLineEdit(Caption(i), window.get());
            break;
        case Kind::Button:
            control = new QPushButton(Caption(i), window.get());
            break;
        case Kind::Check:
            control = new QCheckBox(Caption(i), window.get());
            break;
        case Kind::Combo: {
            auto* combo = new QComboBox(window.get());
            for (int e = 0; e < kEntries; ++e)
                combo->addItem(EntryText(e));
            control = combo;
            break;
        }
        }
        // Uses the same place and size as the record with this index, so both sides paint the same
        // layout.
        control->setGeometry(Left(i), Top(i), kControlWidth, kControlHeight);
    }
    window->show();
    const QPixmap picture = window->grab();
    const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
    if (picture.isNull())
        std::fprintf(stderr, "the plain widgets did not paint\n");
    // Deletes the window and, through Qt's parent ownership, all the controls, after the time was
    // taken.
    window.reset();
    QCoreApplication::processEvents();
    return spent.count();
}

// The converted mask: the XAML the export would write for it (combos without entries; native code fills
// them).
QByteArray MaskXaml() {
    QByteArray xaml = QByteArrayLiteral(
        "<CTevMaskeWpfWindow xmlns=\"http://schemas.formloom.org/controls\" "
        "xmlns:av=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\" Title=\"Sources\" "
        "SizeToContent=\"WidthAndHeight\" ResizeMode=\"NoResize\" ShowInTaskbar=\"False\" "
        "TevMaskenDatei=\"19\" "
        "TevMaskenTb=\"78\" TevMaskenFolge=\"1\">\n");
    const KORWEN_DlgTemplate dialog = Template();
    xaml +=
        QStringLiteral("  <av:Canvas Width=\"%1\" Height=\"%2\">\n").arg(dialog.cx).arg(dialog.cy).toUtf8();
    for (int i = 0; i < kControls; ++i) {
        // Indexed by the value of Kind, in the order of its enumerators.
        static const char* const names[] = {"KorvaneLabel", "KorvaneTextBox", "KorvaneButton",
                                            "KorvaneCheckBox", "KorvaneComboBox"};
        const char* name = names[std::size_t(KindOf(i))];
        // Holds the attributes common to all kinds. For control 0 they are Left 8, Top 8, Width
        // 110, Height 24, AblaufNum 1 and BereichNum 1.
        const QString place =
            QStringLiteral("av:Canvas.Left=\"%1\" av:Canvas.Top=\"%2\" Width=\"%3\" Height=\"%4\" "
                           "CTevMaskeWpfWindow.AblaufNum=\"%5\" CTevMaskeWpfWindow.BereichNum=\"%6\"")
                .arg(Left(i))
                .arg(Top(i))
                .arg(kControlWidth)
                .arg(kControlHeight)
                .arg(i + 1)
                .arg(kBereich);
        QString line;
        // An edit box carries its caption in the Text attribute, a combo has none, and the
        // remaining kinds hold it as element content. The arg() call with several strings replaces
        // all markers in one pass, so text inside `place` is not searched for markers again.
        switch (KindOf(i)) {
        case Kind::Edit:
            line = QStringLiteral("    <%1 %2 Text=\"%3\" />\n").arg(QLatin1String(name), place, Caption(i));
            break;
        case Kind::Combo:
            line = QStringLiteral("    <%1 %2 />\n").arg(QLatin1String(name), place);
            break;
        default:
            line = QStringLiteral("    <%1 %2>%3</%1>\n").arg(QLatin1String(name), place, Caption(i));
            break;
        }
        xaml += line.toUtf8();
    }
    xaml += "  </av:Canvas>\n</CTevMaskeWpfWindow>\n";
    return xaml;
}

// The equivalent Designer form.
QByteArray PlainUi() {
    QByteArray ui =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n <class>Sources</class>\n"
        " <widget class=\"QWidget\" name=\"Sources\">\n";
    const KORWEN_DlgTemplate dialog = Template();
    ui += QStringLiteral(
              "  <property name=\"geometry\"><rect><x>0</x><y>0</y><width>%1</width><height>%2</height>"
              "</rect></property>\n  <property name=\"windowTitle\"><string>Sources</string></property>\n")
              .arg(dialog.cx)
              .arg(dialog.cy)
              .toUtf8();
    for (int i = 0; i < kControls; ++i) {
        // Also indexed by the value of Kind, parallel to the element names in MaskXaml().
        static const char* const classes[] = {"QLabel", "QLineEdit", "QPushButton", "QCheckBox", "QComboBox"};
        QString widget =
            QStringLiteral("  <widget class=\"%1\" name=\"c%2\">\n"
                           "   <property name=\"geometry\"><rect><x>%3</x><y>%4</y><width>%5</width>"
                           "<height>%6</height></rect></property>\n")
                .arg(QLatin1String(classes[std::size_t(KindOf(i))]))
                .arg(i + 1)
                .arg(Left(i))
                .arg(Top(i))
                .arg(kControlWidth)
                .arg(kControlHeight);
        // Here the combo entries are part of the file, while the converted mask gets its entries
        // from the fill records.
        if (KindOf(i) == Kind::Combo) {
            for (int e = 0; e < kEntries; ++e)
                widget +=
                    QStringLiteral("   <item><property name=\"text\"><string>%1</string></property></item>\n")
                        .arg(EntryText(e));
        } else {
            widget +=
                QStringLiteral("   <property name=\"text\"><string>%1</string></property>\n").arg(Caption(i));
        }
        widget += QStringLiteral("  </widget>\n");
        ui += widget.toUtf8();
    }
    ui += " </widget>\n</ui>\n";
    return ui;
}

// Writes a source the bench reads back; a source that cannot be written ends the bench, since the case
// would otherwise time something else.
bool WriteWhole(const QString& path, const QByteArray& content) {
    QFile file(path);
    // Comparing the byte count catches short writes as well as the -1 of a failed one, and flush()
    // brings out errors that would otherwise stay hidden in the buffer until closing.
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush())
        return true;
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
}

// Opens and parses the file anew in each run, and creates the loader within the timed part. A form
// that cannot be opened or loaded returns 0, which Report() treats as a failed case once it
// becomes the median.
double OpenUiFile(const QString& path) {
    const auto start = Clock::now();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    QUiLoader loader;
    std::unique_ptr<QWidget> window(loader.load(&file));
    if (!window)
        return 0;
    window->show();
    const QPixmap picture = window->grab();
    const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
    if (picture.isNull())
        std::fprintf(stderr, "the .ui form did not paint\n");
    window.reset();
    QCoreApplication::processEvents();
    return spent.count();
}

// Calls `run` eight times: once with the result dropped, then kRuns times for the median, which a
// single slow run hardly moves.
double Median(const std::function<double()>& run) {
    run(); // warms caches, fonts and styles
    std::vector<double> runs;
    runs.reserve(kRuns);
    for (int r = 0; r < kRuns; ++r)
        runs.push_back(run());
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

bool Report(const char* name, double ours, double peer, double limit) {
    // A peer time of 0 would divide by zero, so the ratio becomes 0 and the test below fails the
    // case through the peer time instead.
    const double ratio = peer > 0 ? ours / peer : 0;
    std::printf("%s %.0f %.0f %.2f\n", name, ours, peer, ratio);
    // A ratio equal to the limit passes. The comparison uses the unrounded value, so 2.004 against
    // a limit of 2.0 prints as 2.00 and still fails.
    if (peer <= 0 || ratio > limit) {
        std::fprintf(stderr, "%s: %.2f times the plain Qt time (at most %.1f)\n", name, ratio, limit);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Has to come first and outlive everything below: it holds the application object that widgets
    // need, the data folder and the service.
    const bench::BenchProcess process(argc, argv);
    IKorvaneWinDialogs* service = process.Service();
    if (!service)
        return 1;
    // Built once and handed to every run of both service cases, so both vectors must stay alive
    // until the last OpenMask() call.
    std::vector<KORWEN_DlgItemTemplate> items = Records();
    std::vector<KORWEN_DlgItemTemplate> fills = ComboFills();

    const double records = Median([&] { return OpenMask(*service, kDynamic, kDynamic, items, fills); });
    const double plain = Median(OpenPlainWidgets);

    // The converted mask lies where the mask's own export goes, and is read from there.
    const QString privateFolder =
        win::NativePath(QString::fromStdWString(lfinigC(int(KorvaneFolderNumber::Private))));
    QDir().mkpath(privateFolder);
    const QString uiPath = process.DataPath(QStringLiteral("sources.ui"));
    // Both files must exist before the medians below are taken, since the warm-up run already
    // reads them. A folder that could not be created shows up here as a failed open.
    if (!WriteWhole(QDir(privateFolder).filePath(QStringLiteral("maske_d(19)_t(78)_f(1).xaml")),
                    MaskXaml()) ||
        !WriteWhole(uiPath, PlainUi()))
        return 1;
    const double xaml =
        Median([&] { return OpenMask(*service, kConvertedTb, kConvertedFolge, items, fills); });
    const double ui = Median([&] { return OpenUiFile(uiPath); });

    std::printf("masks of %d controls, median of %d runs each, creation to first picture\n", kControls,
                kRuns);
    // Each result is stored before they are combined, so the second case is still reported when
    // the first is over its limit.
    const bool recordsOk = Report("mask-records", records, plain, kMaxRecordsRatio);
    const bool xamlOk = Report("mask-xaml", xaml, ui, kMaxXamlRatio);
    return recordsOk && xamlOk ? 0 : 1;
}
