#include "include/tevkor/korvane_controller.h"
#include "include/tevkor/language_texts.h"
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

// Key names in the host's text table.
constexpr unsigned CtrlKeyText = 72000841;
constexpr unsigned ShiftKeyText = 72000842;
constexpr unsigned AltKeyText = 72000843;
constexpr unsigned LeftKeyText = 72000844;
constexpr unsigned RightKeyText = 72000845;

// Shortcuts of the host's view commands, named in the host language ("Ctrl+Shift+A", "Strg+Umschalt+A").
class HostHotKeys final : public CConvertHotKey {
public:
    bool getHotKeyString(int eventId, std::wstring& text, int) const override {
        // The modifiers' and the key's host texts (0 for none); a letter or digit key stands as itself.
        struct HotKey {
            int event;
            std::array<unsigned, 2> modifiers;
            unsigned keyText;
            wchar_t key;
        };
        static constexpr std::array<HotKey, 6> Keys{{
            {44, {CtrlKeyText, ShiftKeyText}, 0, L'A'},
            {90, {AltKeyText, 0}, LeftKeyText, 0},
            {91, {AltKeyText, 0}, RightKeyText, 0},
            {100, {CtrlKeyText, 0}, 0, L'W'},
            {51, {CtrlKeyText, 0}, 0, L'1'},
            {115, {CtrlKeyText, 0}, 0, L'2'},
        }};
        for (const HotKey& k : Keys) {
            if (k.event != eventId)
                continue;
            QString name;
            for (const unsigned modifier : k.modifiers)
                if (modifier)
                    name += LanguageTextLine(modifier) + u'+';
            name += k.keyText ? LanguageTextLine(k.keyText) : QString(QChar(k.key));
            text = name.toStdWString();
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
