#pragma once

#include "include/tevkor/button_text.h"
#include "include/tevkor/tevkor_export.h"

#include <memory>

// The host's legacy control: analyses a format text into its own BUTTONTEXT record.
class TEVKOR_EXPORT CKorvaneControl {
public:
    CKorvaneControl();
    ~CKorvaneControl();
    CKorvaneControl(const CKorvaneControl&) = delete;
    CKorvaneControl& operator=(const CKorvaneControl&) = delete;

    // Switches off the adaptation of G formats without decimals to the attribute's decimals.
    void SetAnalyseUpToTevFormatOFF();
    // Switches it back on (the default).
    void SetAnalyseUpToTevFormatON();

    // Resets the record and fills it from the format text (see AnalyseLegacyFormatText). A null, empty or
    // malformed text leaves the default record; the result says whether the text was taken.
    bool Initialize(const wchar_t* formatText, int ablauf, int bereich, int buttonProperty, int reserved);

    // The control's own record.
    BUTTONTEXT& GetButtonText();
    // Copies the control's record into `record` (nothing for null).
    void GetButtonText(BUTTONTEXT* record) const;

    int GetAblauf() const;
    int GetBereich() const;
    int GetButtonProperty() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
