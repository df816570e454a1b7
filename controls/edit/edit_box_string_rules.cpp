/*
 * Tests texts by plain character scans against file-name, path, illegal-character and mark-up
 * rules. The functions share only constant strings built on first use, so no order of calls is
 * needed. The path rule recognises one of three prefixes and leaves the rest to one segment scan,
 * which is told the separator and the allowed characters.
 */
#include "controls/edit/edit_box_string_rules.h"

namespace KorvaneWpfControls::EditBoxStringRules {

namespace {

constexpr char16_t FirstPrintable = 0x20;
constexpr char16_t Delete = 0x7f;

bool IsControl(QChar c) {
    return c.unicode() < FirstPrintable || c.unicode() == Delete;
}

bool IsWindowsSegmentCharacter(QChar c) {
    static const QString punctuation = QStringLiteral("_`~!@#$%^&()+=;,'{}[]-.");
    const char16_t u = c.unicode();
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
        return true;
    return c.isSpace() || punctuation.contains(c);
}

bool IsDriveLetter(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Segments of allowed characters, each ended by at most one separator.
template <class Allowed>
bool SegmentsFrom(const QString& text, qsizetype from, QChar separator, Allowed allowed) {
    bool lastWasSeparator = true; // the prefix ends in a separator
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == separator) {
            // Two separators in a row fail, so "C:\a\\b" is refused while "C:\a\" passes.
            if (lastWasSeparator)
                return false;
            lastWasSeparator = true;
        } else if (allowed(c)) {
            lastWasSeparator = false;
        } else {
            return false;
        }
    }
    // An empty remainder also ends here, so the bare prefixes "C:\", "\\" and "/" count as valid
    // paths.
    return true;
}

} // namespace

const QString& IllegalFileNameCharacters() {
    static const QString nine = QStringLiteral("<>:\"/\\|?*");
    return nine;
}

bool HasNineIllegalCharacters(const QString& text) {
    for (QChar c : text) {
        if (IllegalFileNameCharacters().contains(c))
            return true;
    }
    return false;
}

bool HasIllegalFileNameCharacter(const QString& text) {
    for (QChar c : text) {
        if (IsControl(c) || IllegalFileNameCharacters().contains(c))
            return true;
    }
    return false;
}

bool IsValidPath(const QString& text) {
    const QChar backslash = QLatin1Char('\\');
    const QChar slash = QLatin1Char('/');
    // The size is tested first in each of these conditions so that the indexed reads stay inside
    // the text.
    if (text.size() >= 3 && IsDriveLetter(text[0]) && text[1] == QLatin1Char(':') && text[2] == backslash)
        return SegmentsFrom(text, 3, backslash, IsWindowsSegmentCharacter);
    if (text.size() >= 2 && text[0] == backslash && text[1] == backslash)
        return SegmentsFrom(text, 2, backslash, IsWindowsSegmentCharacter);
    if (!text.isEmpty() && text[0] == slash)
        return SegmentsFrom(text, 1, slash, [](QChar c) { return !IsControl(c); });
    return false;
}

bool HasIllegalCharacters(const QString& text, const QString& illegalCharacters) {
    if (illegalCharacters.trimmed().isEmpty())
        return false;
    if (illegalCharacters == QLatin1String("-"))
        return text == QLatin1String("-");
    // The whole-text rule holds for a lone hyphen only: with the set "ab-" the text "x-1" is
    // refused, with "-" it passes.
    for (QChar c : illegalCharacters) {
        if (text.contains(c))
            return true;
    }
    return false;
}

bool IsMarkupText(const QString& text) {
    // Upper-casing the text once makes both searches ignore case.
    const QString upper = text.toUpper();
    return upper.contains(QLatin1String("USEXAMLELEMENTSYNTAX")) ||
           upper.contains(QLatin1String("LOCALIZE ID"));
}

bool IsBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

} // namespace KorvaneWpfControls::EditBoxStringRules
