#include "controls/edit/korvane_edit_box.h"

#include "controls/edit/edit_box_affix_rules.h"
#include "controls/edit/korvane_edit_box_private.h"

namespace KorvaneWpfControls {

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

} // namespace KorvaneWpfControls
