#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

namespace KorvaneWpfControls::EditBoxAffixRules {

// The three fixed texts around an edit box's user text: front, value, tail (the unit), end.
struct Affixes {
    QString front;
    QString tail;
    QString end;
};

// The shown text of a user text: the front text put before it unless it already starts with it, the tail
// text and then the end text appended unless the text already ends with them (an end text equal to the
// tail text is not appended a second time).
FORMLOOM_EXPORT QString Compose(const QString& userText, const Affixes& affixes);

// The user text of a shown text: the front text removed as a prefix, then the end text and the tail text
// as suffixes, each once. A text that merely contains an affix elsewhere keeps it ("2 mm" with the tail
// " m" stays "2 mm").
FORMLOOM_EXPORT QString Strip(const QString& shownText, const Affixes& affixes);

// The affixes as the box keeps them: a non-empty front text trimmed and followed by one blank, a non-empty
// tail or end text trimmed and preceded by one blank, so the text reads "front value unit".
FORMLOOM_EXPORT Affixes Normalise(const Affixes& affixes);

// Whether the set affixes stand once each and in order in `shownText`: the tail starting after the last
// character of the front, the end after the start of the front and after the tail.
FORMLOOM_EXPORT bool AreInOrder(const QString& shownText, const Affixes& affixes);

// The start and end of the user text of `userLength` characters in `shownText`.
FORMLOOM_EXPORT void UserTextWindow(const QString& shownText, const Affixes& affixes, int userLength,
                                    int& start, int& end);

} // namespace KorvaneWpfControls::EditBoxAffixRules
