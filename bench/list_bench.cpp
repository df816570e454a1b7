// Filling a list with 10,000 text entries from a legacy list block and painting it for the first time:
// the framework's item model, drawn by its delegate in a view that draws only the visible rows, against a
// plain QListWidget given the same texts. Ends with "list <ours µs> <QListWidget µs> <ratio>" and fails
// when ours takes longer.

#include "controls/lists/korvane_item_delegate.h"
#include "controls/lists/korvane_item_model.h"
#include "controls/lists/korvane_items_control_text_item.h"
#include "legacy/visitors/set_state_blocks.h"

#include <QApplication>
#include <QListView>
#include <QListWidget>
#include <QPixmap>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace Blocks = KorvaneWpfControls::SetStateBlocks;
using Clock = std::chrono::steady_clock;

constexpr int kEntries = 10000;
constexpr int kRuns = 5;
constexpr int kCountOffset = 4;
constexpr int kModeOffset = 8;
constexpr std::int16_t kSingleSelection = 1;
const QSize kViewSize(300, 400);

// A list block of `count` entries "Entry 1" ... as native code hands it over; freed by the caller.
void* ListBlock(int count) {
    void* block = std::calloc(1, Blocks::ListBlockSize(count));
    auto* bytes = static_cast<char*>(block);
    const std::int32_t entries = count;
    std::memcpy(bytes + kCountOffset, &entries, sizeof entries);
    std::memcpy(bytes + kModeOffset, &kSingleSelection, sizeof kSingleSelection);
    for (int i = 0; i < count; ++i) {
        const std::u16string text = u"Entry " + QString::number(i + 1).toStdU16String();
        std::memcpy(bytes + Blocks::ListHeaderBytes + std::size_t(i) * Blocks::ListEntryBytes +
                        Blocks::ListEntryTextOffset,
                    text.c_str(), (text.size() + 1) * sizeof(char16_t)); // with its terminating zero
    }
    return block;
}

template <class F> double Micros(F&& run) {
    const auto start = Clock::now();
    run();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double Ours(const void* block, std::size_t size) {
    return Micros([&] {
        const auto list = Blocks::ReadListBlock(block, size);
        QListView view;
        view.setUniformItemSizes(true);
        auto* model = new KorvaneWpfControls::KorvaneItemModel(&view);
        view.setItemDelegate(new KorvaneWpfControls::KorvaneItemDelegate(&view));
        std::vector<std::unique_ptr<KorvaneWpfControls::KorvaneItemsControlItemBase>> items;
        items.reserve(list->entries.size());
        int id = 0;
        for (const Blocks::ListEntry& entry : list->entries)
            items.push_back(
                std::make_unique<KorvaneWpfControls::KorvaneItemsControlTextItem>(++id, entry.text));
        model->Reset(std::move(items));
        view.setModel(model);
        view.resize(kViewSize);
        view.grab();
    });
}

double Peer(const void* block, std::size_t size) {
    return Micros([&] {
        const auto list = Blocks::ReadListBlock(block, size);
        QListWidget view;
        for (const Blocks::ListEntry& entry : list->entries)
            view.addItem(entry.text);
        view.resize(kViewSize);
        view.grab();
    });
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    void* block = ListBlock(kEntries);
    const std::size_t size = Blocks::ListBlockSize(kEntries);
    Ours(block, size); // warms fonts, styles and the template dictionary
    Peer(block, size);
    std::vector<double> ours, peer;
    for (int run = 0; run < kRuns; ++run) {
        ours.push_back(Ours(block, size));
        peer.push_back(Peer(block, size));
    }
    std::free(block);
    const double a = Median(ours), b = Median(peer);
    std::printf("list %.0f %.0f %.2f\n", a, b, a / b);
    return a <= b ? 0 : 1;
}
