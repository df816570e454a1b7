#include "include/tevkor/korvane_control.h"

#include "include/tevkor/legacy_format_text.h"

#include <cwchar>
#include <string>

struct CKorvaneControl::Private {
    BUTTONTEXT record{};
    bool adaptFormat = true;
    int ablauf = 0;
    int bereich = 0;
    int buttonProperty = 0;
};

CKorvaneControl::CKorvaneControl() : d(std::make_unique<Private>()) {
    initButtonText(&d->record);
}

CKorvaneControl::~CKorvaneControl() = default;

void CKorvaneControl::SetAnalyseUpToTevFormatOFF() {
    d->adaptFormat = false;
}

void CKorvaneControl::SetAnalyseUpToTevFormatON() {
    d->adaptFormat = true;
}

bool CKorvaneControl::Initialize(const wchar_t* formatText, int ablauf, int bereich, int buttonProperty,
                                 int /*reserved*/) {
    d->ablauf = ablauf;
    d->bereich = bereich;
    d->buttonProperty = buttonProperty;
    initButtonText(&d->record);
    if (!formatText || !*formatText)
        return false;
    std::u16string text;
    for (const wchar_t* p = formatText; *p; ++p) {
        const auto c = static_cast<char32_t>(*p);
        if (c > 0xFFFF) {
            text.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            text.push_back(static_cast<char16_t>(c));
        }
    }
    if (!AnalyseLegacyFormatText(text, d->record).ok())
        return false;
    if (d->adaptFormat) {
        wchar_t format[std::size(BUTTONTEXT{}.format)]{};
        for (std::size_t i = 0; i < std::size(format); ++i)
            format[i] = d->record.format[i];
        setTevFormat(format, d->record.attributeNumber, static_cast<int>(std::size(format)));
        for (std::size_t i = 0; i < std::size(format); ++i)
            d->record.format[i] = static_cast<char16_t>(format[i]);
    }
    return true;
}

BUTTONTEXT& CKorvaneControl::GetButtonText() {
    return d->record;
}

void CKorvaneControl::GetButtonText(BUTTONTEXT* record) const {
    if (record)
        *record = d->record;
}

int CKorvaneControl::GetAblauf() const {
    return d->ablauf;
}

int CKorvaneControl::GetBereich() const {
    return d->bereich;
}

int CKorvaneControl::GetButtonProperty() const {
    return d->buttonProperty;
}
