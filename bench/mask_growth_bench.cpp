// Building a legacy mask from item records through the legacy dialog service, from its creation to its
// first picture, with 200 and with 2,000 controls (labels, buttons, check boxes, radio buttons and group
// boxes in equal shares, every (Ablauf, Bereich) unique). Ends with "mask-growth <µs for 2,000> <µs for
// 200> <ratio>" and fails when the ratio shows building growing faster than linearly.

#include "bench/bench_framework.h"
#include "include/formloom/korvane_win_dialogs.h"
#include "include/formloom/korwen_types.h"
#include "include/formloom/wpf_dialog_id.h"
#include "platform/win/window_handles.h"

#include <QApplication>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kSmall = 200;
constexpr int kLarge = 2000;
constexpr int kRuns = 15;
// Ten times the controls may take at most this many times as long: linear building with room for noise.
constexpr double kMaxRatio = 12.0;

constexpr int kTb = 77;
// Each run opens a mask of its own id: a mask opened once is loaded from its export the next time, and
// this case times the first opening, built from records.
int g_nextFolge = 1;
constexpr int kBereich = 1;
// Radio buttons form groups of this size, each its own Bereich.
constexpr int kRadiosPerGroup = 8;
constexpr int kFirstRadioBereich = 100;
// The grid the controls stand in, in dialog units.
constexpr int kColumns = 20;
constexpr int kCellWidth = 110;
constexpr int kCellHeight = 26;
constexpr int kControlWidth = 100;
constexpr int kControlHeight = 22;

constexpr std::array<KorWEN_TypeItem, 5> kKinds{KorWEN_TypeItem::Static, KorWEN_TypeItem::Button,
                                                KorWEN_TypeItem::Checkbox, KorWEN_TypeItem::Radiobutton,
                                                KorWEN_TypeItem::Groupbox};

using Clock = std::chrono::steady_clock;

// The records of a mask with `count` controls, made before the clock starts.
std::vector<KORWEN_DlgItemTemplate> Records(int count) {
    std::vector<KORWEN_DlgItemTemplate> items(static_cast<size_t>(count));
    int radios = 0;
    for (int i = 0; i < count; ++i) {
        KORWEN_DlgItemTemplate& item = items[size_t(i)];
        const KorWEN_TypeItem kind = kKinds[size_t(i) % kKinds.size()];
        item.ItemType = int(kind);
        item.Ablauf = std::uint16_t(i + 1);
        item.Bereich = kBereich;
        if (kind == KorWEN_TypeItem::Radiobutton)
            item.Bereich = std::uint16_t(kFirstRadioBereich + radios++ / kRadiosPerGroup);
        if (kind == KorWEN_TypeItem::Checkbox || kind == KorWEN_TypeItem::Radiobutton)
            item.State = KorWenState::ButtonLook;
        item.x = std::int16_t(8 + (i % kColumns) * kCellWidth);
        item.y = std::int16_t(8 + (i / kColumns) * kCellHeight);
        item.cx = kControlWidth;
        item.cy = kControlHeight;
        item.Text = L"Item " + std::to_wstring(i + 1);
    }
    return items;
}

// One mask from creation to its first picture, in microseconds; the mask is destroyed afterwards.
double BuildAndPaint(IKorvaneWinDialogs& service, std::vector<KORWEN_DlgItemTemplate>& items) {
    const int rows = (int(items.size()) + kColumns - 1) / kColumns;
    KORWEN_DlgTemplate dialog;
    dialog.cx = std::int16_t(16 + kColumns * kCellWidth);
    dialog.cy = std::int16_t(16 + rows * kCellHeight);
    dialog.Title = L"Growth";
    const int folge = g_nextFolge++;
    const auto start = Clock::now();
    service.CreateKorWenDialog(nullptr, TevWpfMaskeDateiNumber, kTb, folge, nullptr, false);
    service.InitTmpKorWenDialog(&dialog, nullptr, 0, nullptr, nullptr);
    for (KORWEN_DlgItemTemplate& item : items)
        service.AddItemTmpKorWenDialog(&item);
    service.AddDialogItemsCompleted();
    service.DisplayKorWenDialog(kTb, folge);
    QWidget* window = win::WidgetFromWindow(service.GetWPFDialogHandle(kTb, folge));
    const QPixmap picture = window ? window->grab() : QPixmap();
    const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
    if (picture.isNull())
        std::fprintf(stderr, "the mask of %zu controls did not paint\n", items.size());
    service.DestroyKorWenDialog(kTb, folge);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return spent.count();
}

double Median(std::vector<double> runs) {
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

double MedianMicroseconds(IKorvaneWinDialogs& service, int count) {
    std::vector<KORWEN_DlgItemTemplate> items = Records(count);
    BuildAndPaint(service, items); // warms caches, fonts and styles
    std::vector<double> runs;
    runs.reserve(kRuns);
    for (int r = 0; r < kRuns; ++r)
        runs.push_back(BuildAndPaint(service, items));
    return Median(std::move(runs));
}

// The medians of both sizes, timed in turns, so that a slower stretch of the machine falls on both alike.
std::pair<double, double> MedianMicroseconds(IKorvaneWinDialogs& service, int small, int large) {
    std::vector<KORWEN_DlgItemTemplate> smallItems = Records(small);
    std::vector<KORWEN_DlgItemTemplate> largeItems = Records(large);
    BuildAndPaint(service, smallItems); // warms caches, fonts and styles
    BuildAndPaint(service, largeItems);
    std::vector<double> smallRuns;
    std::vector<double> largeRuns;
    smallRuns.reserve(kRuns);
    largeRuns.reserve(kRuns);
    for (int r = 0; r < kRuns; ++r) {
        smallRuns.push_back(BuildAndPaint(service, smallItems));
        largeRuns.push_back(BuildAndPaint(service, largeItems));
    }
    return {Median(std::move(smallRuns)), Median(std::move(largeRuns))};
}

} // namespace

int main(int argc, char** argv) {
    const bench::BenchProcess process(argc, argv);
    IKorvaneWinDialogs* service = process.Service();
    if (!service)
        return 1;

    // "--controls N" times masks of N controls only, for a profiler.
    const QStringList arguments = QCoreApplication::arguments();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--controls"));
        at >= 0 && at + 1 < arguments.size()) {
        const int count = arguments[at + 1].toInt();
        std::printf("mask of %d controls: %.0f\n", count, MedianMicroseconds(*service, count));
        return 0;
    }
    // From the GUI thread the mask is modeless, so building and painting run here without a second thread.
    const auto [small, large] = MedianMicroseconds(*service, kSmall, kLarge);
    const double ratio = large / small;
    std::printf("masks of %d and %d controls, median of %d runs each, creation to first picture\n", kLarge,
                kSmall, kRuns);
    std::printf("mask-growth %.0f %.0f %.2f\n", large, small, ratio);
    if (ratio > kMaxRatio) {
        std::fprintf(stderr, "mask-growth: %d controls took %.2f times as long as %d (at most %.0f)\n",
                     kLarge, ratio, kSmall, kMaxRatio);
        return 1;
    }
    return 0;
}
