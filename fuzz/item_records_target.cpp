#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_targets.h"

#include "engine/manager/c_wpf_dialogs_manager.h"
#include "engine/manager/set_item_state_calls_cache.h"
#include "engine/windows/cwpf_window_helper.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/korvane_win_dialogs.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_dlg_template.h"
#include "include/formloom/korwen_types.h"
#include "include/formloom/object_ids.h"
#include "include/formloom/wpf_dialog_id.h"
#include "platform/win/message_box.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace formloom::fuzz::item_records {

namespace {

// Reads the input front to back; past its end every read gives zeros, so any input is a whole mask.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    std::uint8_t Byte() { return m_offset < m_size ? m_data[m_offset++] : 0; }
    template <class T> T Value() {
        T value{};
        std::uint8_t raw[sizeof(T)] = {};
        for (std::uint8_t& b : raw)
            b = Byte();
        std::memcpy(&value, raw, sizeof(T));
        return value;
    }
    void CopyTo(void* target, std::size_t count) {
        auto* out = static_cast<std::uint8_t*>(target);
        for (std::size_t i = 0; i < count; ++i)
            out[i] = Byte();
    }
    bool AtEnd() const { return m_offset >= m_size; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_offset = 0;
};

// A mask of a few items keeps a run fast; the rest of the input becomes updates.
constexpr int MaxItems = 8;
constexpr int MaxUpdates = 8;
constexpr int ItemTypeCount = 42; // KorWEN_TypeItem 0 to 41
constexpr int AblaufCount = 8;    // few identities, so that updates and queries meet built items
constexpr int BereichCount = 3;
constexpr int PlaceScale = 4; // dialog units a byte step
constexpr int MaxTextLength = 24;
constexpr int MaxRawBlockBytes = 255;
constexpr int MaxListEntries = 3;
constexpr std::size_t ListHeaderBytes = 52;
constexpr std::size_t ListEntryBytes = 10180;
constexpr std::size_t ListEntryStateOffset = 20;
constexpr std::size_t ListEntryTextOffset = 22;
constexpr int MaxEntryTextChars = 16;
constexpr int MaskWidth = 600;
constexpr int MaskHeight = 300;
constexpr int IdOk = 1;

enum class BlockKind { None, Raw, List, Value, Count };

void* MakeBlock(Bytes& in) {
    switch (BlockKind(in.Byte() % int(BlockKind::Count))) {
    case BlockKind::None:
    case BlockKind::Count:
        return nullptr;
    case BlockKind::Raw: {
        const std::size_t bytes = in.Byte() % (MaxRawBlockBytes + 1);
        void* block = std::malloc(std::max<std::size_t>(bytes, 1));
        in.CopyTo(block, bytes);
        return block;
    }
    case BlockKind::List: {
        // A list block as the host writes it: a header the input fills, entries with state and text.
        const int entries = in.Byte() % (MaxListEntries + 1);
        const std::size_t bytes = ListHeaderBytes + std::size_t(entries) * ListEntryBytes;
        auto* block = static_cast<std::uint8_t*>(std::calloc(1, bytes));
        in.CopyTo(block, ListHeaderBytes);
        for (int e = 0; e < entries; ++e) {
            std::uint8_t* entry = block + ListHeaderBytes + std::size_t(e) * ListEntryBytes;
            in.CopyTo(entry + ListEntryStateOffset, sizeof(std::int16_t));
            const int chars = in.Byte() % (MaxEntryTextChars + 1);
            in.CopyTo(entry + ListEntryTextOffset, std::size_t(chars) * sizeof(char16_t));
        }
        return block;
    }
    case BlockKind::Value: {
        void* block = std::malloc(sizeof(double));
        const double value = double(in.Value<std::int16_t>()) / 8.0;
        std::memcpy(block, &value, sizeof value);
        return block;
    }
    }
    return nullptr;
}

std::wstring MakeText(Bytes& in) {
    const int length = in.Byte() % (MaxTextLength + 1);
    std::wstring text;
    for (int i = 0; i < length; ++i) {
        const auto c = wchar_t(in.Value<std::uint16_t>());
        // The records carry zero-terminated texts: a zero inside ends it where a native module's would.
        if (c == 0)
            break;
        text.push_back(c);
    }
    return text;
}

KORWEN_DlgItemTemplate MakeRecord(Bytes& in) {
    KORWEN_DlgItemTemplate item;
    item.Ablauf = std::uint16_t(1 + in.Byte() % AblaufCount);
    const std::uint8_t bereich = in.Byte();
    // A few of the records are the dialog frame's buttons.
    item.Bereich = bereich == 0xFF ? KorWenFrameButtonBereich : std::uint16_t(bereich % BereichCount);
    item.ItemType = in.Byte() % ItemTypeCount;
    item.State = in.Value<std::uint32_t>();
    item.ExtraFlags = (in.Byte() & 1) ? KorWenExtraFlag::TabPageState : 0;
    item.x = std::int16_t(in.Byte() * PlaceScale);
    item.y = std::int16_t(in.Byte() * PlaceScale);
    item.cx = std::int16_t(in.Byte() * PlaceScale);
    item.cy = std::int16_t(in.Byte() * PlaceScale);
    item.TabPage = std::int16_t(std::int8_t(in.Byte()) % 4);
    item.InternalValue = std::int8_t(in.Byte());
    item.Value = double(in.Value<std::int16_t>()) / 4.0;
    item.DimSettings.m_ResultType = in.Byte() % 10;
    item.Text = MakeText(in);
    item.ButtonText = MakeText(in);
    item.TypeBlock = MakeBlock(in);
    item.SecondBlock = MakeBlock(in);
    return item;
}

// What native code asks of a built mask after each update.
void Query(IKorvaneWinDialogs& service, const KORWEN_DlgItemTemplate& record, Bytes& in) {
    const int ablauf = record.Ablauf;
    const int bereich = record.Bereich;
    const std::uint32_t stateType = in.Value<std::uint32_t>();
    std::unique_ptr<KORWEN_DlgItemTemplate> state(
        service.GetStateItemKorWenDialog(ablauf, bereich, int(stateType)));
    (void)service.GetItemValueKorWenDialog(ablauf, bereich, int(stateType));
    std::wstring text;
    service.GetItemTextKorWenDialog(ablauf, bereich, int(stateType), text);
    (void)service.GetDboxIndexKorWenDialog(ablauf, bereich, 1 + in.Byte() % 2, std::int8_t(in.Byte()));
    (void)service.SendMessageToKorWenDialog(ablauf, bereich, in.Value<std::uint16_t>(),
                                            std::int8_t(in.Byte()));
}

void CloseEverything() {
    while (KorvaneWpfControls::CWPFWindowHelper::instance().GetTopWindow())
        CWPFDialogsManager::instance()->DestroyKorWenDialog(0, 0);
    SetItemStateCallsCache::DialogCacheItems::DestroyAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int FuzzOne(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = [] {
        EnsureFramework();
        return true;
    }();
    (void)prepared;
    Bytes in(data, size);
    win::ScopedMessageBoxHandler answer([](const win::MessageBoxRequest&) { return IdOk; });
    std::unique_ptr<IKorvaneWinDialogs> service(
        VQ_InterfaceManager::CreateInstance<OBJID_KorvaneWinDialogs>());

    // Dynamic masks only: a mask with a real id is exported when it is built and read from that export
    // the next time, which would carry one input over into the next.
    if (service->CreateKorWenDialog(nullptr, TevWpfMaskeDateiNumber, -1, -1, nullptr, false) != 1)
        return 0;
    KORWEN_DlgTemplate mask;
    mask.cx = std::int16_t(MaskWidth);
    mask.cy = std::int16_t(MaskHeight);
    mask.Title = L"Fuzzed";
    for (std::int32_t& setting : mask.RuntimeSettings)
        setting = std::int8_t(in.Byte());
    service->InitTmpKorWenDialog(&mask, nullptr, 0, nullptr, nullptr);

    std::vector<KORWEN_DlgItemTemplate> records;
    const int items = 1 + in.Byte() % MaxItems;
    for (int i = 0; i < items && !in.AtEnd(); ++i) {
        KORWEN_DlgItemTemplate record = MakeRecord(in);
        // Set-state calls made while the mask is built are collected and applied when it is complete.
        if (in.Byte() & 1)
            service->SetStateItemKorWenDialog(&record);
        else
            service->AddItemTmpKorWenDialog(&record);
        records.push_back(std::move(record));
    }
    service->AddDialogItemsCompleted();
    service->DisplayKorWenDialog(-1, -1);

    for (int i = 0; i < MaxUpdates && !in.AtEnd(); ++i) {
        KORWEN_DlgItemTemplate update = MakeRecord(in);
        service->SetStateItemKorWenDialog(&update);
        Query(*service, update, in);
    }
    for (const KORWEN_DlgItemTemplate& record : records)
        Query(*service, record, in);

    service->HideKorWenDialog(-1, -1);
    service->DestroyKorWenDialog(-1, -1);
    service.reset();
    CloseEverything();
    return 0;
}

} // namespace formloom::fuzz::item_records
