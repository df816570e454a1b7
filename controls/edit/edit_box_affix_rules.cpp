/*
 * Converts between the text a user types and the text shown with fixed parts around it, and
 * locates one inside the other. Compose builds the shown text from the inside out, and Strip takes
 * it apart from the outside in. All functions work on their arguments alone and compare affixes
 * character by character, blanks included, so callers should pass the same form of the affixes
 * throughout.
 */
#include "controls/edit/edit_box_affix_rules.h"

namespace KorvaneWpfControls::EditBoxAffixRules {

// With front "L = ", tail " m" and end " net", the text "5" becomes "L = 5 m net". An empty affix
// is skipped.
QString Compose(const QString& userText, const Affixes& affixes) {
    QString text = userText;
    if (!affixes.front.isEmpty() && !text.startsWith(affixes.front))
        text.prepend(affixes.front);
    if (!affixes.tail.isEmpty() && !text.endsWith(affixes.tail))
        text.append(affixes.tail);
    if (!affixes.end.isEmpty() && affixes.end != affixes.tail && !text.endsWith(affixes.end))
        text.append(affixes.end);
    return text;
}

QString Strip(const QString& shownText, const Affixes& affixes) {
    QString text = shownText;
    if (!affixes.front.isEmpty() && text.startsWith(affixes.front))
        text.remove(0, affixes.front.size());
    // The end text is outermost and must go first: "5 m net" does not end with " m" until " net"
    // is removed.
    if (!affixes.end.isEmpty() && text.endsWith(affixes.end))
        text.chop(affixes.end.size());
    if (!affixes.tail.isEmpty() && affixes.tail != affixes.end && text.endsWith(affixes.tail))
        text.chop(affixes.tail.size());
    return text;
}

Affixes Normalise(const Affixes& affixes) {
    // Trimming before adding the blank makes a second pass harmless: "m" and " m " both become "
    // m", and " m" stays as it is.
    Affixes result = affixes;
    const QChar blank = QLatin1Char(' ');
    if (!affixes.front.isEmpty())
        result.front = affixes.front.trimmed() + blank;
    if (!affixes.tail.isEmpty())
        result.tail = blank + affixes.tail.trimmed();
    if (!affixes.end.isEmpty())
        result.end = blank + affixes.end.trimmed();
    return result;
}

bool AreInOrder(const QString& shownText, const Affixes& affixes) {
    // An unset affix counts as present once, so it never fails the test.
    auto once = [&shownText](const QString& part) { return part.isEmpty() || shownText.count(part) == 1; };
    if (!once(affixes.front) || !once(affixes.tail) || (affixes.end != affixes.tail && !once(affixes.end)))
        return false;
    const qsizetype frontAt = affixes.front.isEmpty() ? 0 : shownText.indexOf(affixes.front);
    const qsizetype frontEnd = frontAt + affixes.front.size();
    // Without a tail, the end text is measured against the end of the front. In "L = 5 m net" the
    // front ends at 4, the tail spans 5 to 7 and the end text starts at 7, which passes because
    // touching is allowed.
    qsizetype tailEnd = frontEnd;
    if (!affixes.tail.isEmpty()) {
        const qsizetype tailAt = shownText.indexOf(affixes.tail);
        if (tailAt < frontEnd)
            return false;
        tailEnd = tailAt + affixes.tail.size();
    }
    if (!affixes.end.isEmpty() && affixes.end != affixes.tail) {
        const qsizetype endAt = shownText.lastIndexOf(affixes.end);
        if (endAt <= frontAt && !affixes.front.isEmpty())
            return false;
        if (endAt < tailEnd)
            return false;
    }
    return true;
}

void UserTextWindow(const QString& shownText, const Affixes& affixes, int userLength, int& start, int& end) {
    // A front text of 4 characters and a user text of 1 give the window 4 to 5. If the front is
    // missing from the shown text, the window starts at 0. `userLength` is taken as given and not
    // checked against the text.
    start = !affixes.front.isEmpty() && shownText.startsWith(affixes.front) ? int(affixes.front.size()) : 0;
    end = start + userLength;
}

} // namespace KorvaneWpfControls::EditBoxAffixRules
