#include "include/tevkor/korvane_controller.h"
#include "include/tevkor/scales.h"

#include <array>
#include <utility>

namespace {

// The host's scales as texts ("1 : 100"), as the scale combo of the views lists them.
class HostScaleExport final : public IStwExport {
public:
    void GetScaleText(wchar_t* buffer, int size, int index, int& result) override {
        const std::vector<int> scales = HostScales_List();
        if (index < 0 || index >= int(scales.size()) || !buffer || size <= 0) {
            result = -1;
            return;
        }
        std::wstring text;
        ConvertMasstabNumberToMasstabString(scales[size_t(index)], text, true);
        const size_t n = std::min(text.size(), size_t(size - 1));
        text.copy(buffer, n);
        buffer[n] = L'\0';
        result = index;
    }
};

// The host's idle command: it has no render type and ends at once.
class IdleMenuAction final : public IMenuAction {
public:
    void GetRenderTypeNumber(int&) override {}
    void EndAction(void*, void*) override {}
};

// Shortcuts of the host's view commands.
class HostHotKeys final : public CConvertHotKey {
public:
    bool getHotKeyString(int eventId, std::wstring& text, int) const override {
        static constexpr std::array<std::pair<int, const wchar_t*>, 6> Keys{{
            {44, L"Ctrl+Shift+A"},
            {90, L"Alt+Left"},
            {91, L"Alt+Right"},
            {100, L"Ctrl+W"},
            {51, L"Ctrl+1"},
            {115, L"Ctrl+2"},
        }};
        for (const auto& [event, key] : Keys)
            if (event == eventId) {
                text = key;
                return true;
            }
        return false;
    }
};

class HostController final : public KorvaneController {
public:
    void* GetDocument() const override { return const_cast<int*>(&m_document); }
    void* GetViewContext() const override { return const_cast<int*>(&m_context); }
    std::shared_ptr<IStwExport> GetScaleExport() const override { return m_scales; }
    std::shared_ptr<IMenuAction> GetCurrentMenuAction() const override { return m_action; }
    const CConvertHotKey* GetHotKeyConverter() const override { return &m_keys; }

private:
    int m_document = 0;
    int m_context = 0;
    std::shared_ptr<IStwExport> m_scales = std::make_shared<HostScaleExport>();
    std::shared_ptr<IMenuAction> m_action = std::make_shared<IdleMenuAction>();
    HostHotKeys m_keys;
};

} // namespace

// The host's own controller serves until another is installed.
KorvaneController* HostKorvaneController() {
    static HostController controller;
    return &controller;
}
