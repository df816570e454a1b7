/*
 * Moves text between callers and the edit box. What the box shows is the user text wrapped in
 * front, tail and end affixes; SetTextToEditBox composes that string and GetTextFromEditBox strips
 * the affixes off again, both from the property values at the time of the call. Writing a text
 * also raises settingText, may record the first original value through the validation code, and
 * puts the caret back inside the user part.
 */
#include "controls/edit/korvane_edit_box.h"

#include "controls/edit/edit_box_affix_rules.h"
#include "controls/edit/korvane_edit_box_private.h"

namespace KorvaneWpfControls {

namespace {

using BoxType = KorvaneEditBox::EditBoxTypeEnum;

bool IsTextType(BoxType type) {
    return type == BoxType::StringVal || type == BoxType::FileName || type == BoxType::FilePath ||
           type == BoxType::TimeVal || type == BoxType::TimeVal_HMS;
}

// Cuts the run of opening braces at the start and of closing braces at the end; inner ones stay.
// "{{a}b}" becomes "a}b", and "{}" becomes empty because the second loop stops at from.
QString WithoutBraces(QString text) {
    qsizetype from = 0;
    while (from < text.size() && text[from] == QLatin1Char('{'))
        ++from;
    qsizetype to = text.size();
    while (to > from && text[to - 1] == QLatin1Char('}'))
        --to;
    return text.mid(from, to - from);
}

// Only the blank character counts here, so tabs and line breaks survive, unlike with
// QString::trimmed.
QString TrimBlanks(const QString& text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (to > 0 && text[to - 1] == QLatin1Char(' '))
        --to;
    while (from < to && text[from] == QLatin1Char(' '))
        ++from;
    return text.mid(from, to - from);
}

} // namespace

EditBoxAffixRules::Affixes KorvaneEditBox::Private::CurrentAffixes() const {
    return {q.GetValue(FrontTextSequenceProperty), q.GetValue(TailTextProperty),
            q.GetValue(EndTextSequenceProperty)};
}

QString KorvaneEditBox::GetTextFromEditBox() const {
    return GetTextFromEditBox(text());
}

QString KorvaneEditBox::GetTextFromEditBox(const QString& shownText) const {
    return EditBoxAffixRules::Strip(shownText, d->CurrentAffixes());
}

QString KorvaneEditBox::GetContentAsString() const {
    return GetTextFromEditBox();
}

void KorvaneEditBox::CalculationOfWorkStringPosition(int length, int& minCaret, int& maxCaret) const {
    EditBoxAffixRules::UserTextWindow(text(), d->CurrentAffixes(), length, minCaret, maxCaret);
}

bool KorvaneEditBox::SetTextToEditBox(const QString& textIn, bool bEditationIsOn) {
    // A null text is refused and the box stays as it is; an empty one is written like other text.
    if (textIn.isNull())
        return false;
    const BoxType type = EditBoxType();
    QString user = WithoutBraces(textIn);
    const std::shared_ptr<IEditBoxValidator> validator = GetValue(EditBoxValidatorProperty);
    const bool basicExternal =
        GetValue(ExternalValidationTypeProperty) == ExternalValidationTypeEnum::BasicExternal && validator;
    if (IsTextType(type)) {
        const int maxLength = GetValue(MaxStringLengthProperty);
        // The cut comes before the trimming, so blanks count towards the limit: with a limit of 3,
        // "  abc" is cut to "  a" and then trimmed to "a". A negative limit switches the cut off.
        if (maxLength >= 0 && user.size() > maxLength)
            user.truncate(maxLength);
        if (!GetValue(IsPreserveEmptySpacesOnProperty) && !bEditationIsOn)
            user = TrimBlanks(user);
        if (basicExternal)
            user = validator->GetCorrectText(user);
    }
    const QString shown = EditBoxAffixRules::Compose(user, d->CurrentAffixes());
    // Read before setText, which can move the caret.
    const int lastCaret = cursorPosition();
    const bool wasSetting = d->settingText;
    d->settingText = true;
    setText(shown);
    d->settingText = wasSetting;
    if (basicExternal) {
        validator->SetOriginalContent(shown);
        const QString tip = validator->GetTooltipText();
        setToolTip(tip);
    }
    // Runs for the outermost call until a first check succeeds. updateOriginal is false, yet the
    // check stores the value because none is recorded so far; settingText is raised so that a
    // nested call skips this block.
    if (!d->originalValueInitialised && !wasSetting) {
        d->settingText = true;
        bool outOfRange = false;
        int convertedInt = 0;
        double convertedDouble = 0.0;
        bool converterAccepted = false;
        if (d->IsCorrectValue_ConvertString(outOfRange, convertedInt, convertedDouble, converterAccepted,
                                            false))
            d->originalValueInitialised = true;
        d->settingText = wasSetting;
    }
    // The caret stays in the user text: before it goes to its start, after it to its end; inside it stays
    // while editing.
    if (isVisible() && !hasSelectedText()) {
        int start = 0;
        int end = 0;
        CalculationOfWorkStringPosition(int(user.size()), start, end);
        if (lastCaret < start)
            setCursorPosition(start);
        else if (lastCaret > end || !bEditationIsOn)
            setCursorPosition(end);
        else
            setCursorPosition(lastCaret);
    }
    return true;
}

void KorvaneEditBox::SelectText(bool bSetFocus, bool bAllwaysSetText) {
    if (!GetValue(IsSelectionOnProperty) && !bAllwaysSetText)
        return;
    if (!hasSelectedText()) {
        const QString user = GetTextFromEditBox();
        if (!user.isEmpty()) {
            int start = 0;
            int end = 0;
            CalculationOfWorkStringPosition(int(user.size()), start, end);
            // setSelection takes a length, hence end - start: a window from 2 to 7 selects 5
            // characters.
            setSelection(start, end - start);
            d->textSelected = true;
        }
    }
    if (bSetFocus && !GetValue(ContentIsVariableProperty) && !hasFocus())
        setFocus(Qt::OtherFocusReason);
}

} // namespace KorvaneWpfControls
