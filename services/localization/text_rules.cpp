/*
 * Splits, trims and converts texts without keeping any state, so the functions can be called in
 * isolation and from any thread. Input that does not fit a rule comes back unchanged or leaves the
 * result unset; nothing is reported as an error. The underscore conversion is the one with an
 * inner state, a count of ampersands not yet written.
 */
#include "services/localization/text_rules.h"

namespace WpfGuiHelpers::TextRules {

namespace {

constexpr char16_t Underscore = u'_';
constexpr char16_t Ampersand = u'&';
constexpr char16_t LineFeed = u'\n';
constexpr char16_t Blank = u' ';

bool IsInt32(const QString& text) {
    bool ok = false;
    (void)text.toInt(&ok);
    return ok;
}

} // namespace

bool IsTextlessId(qint64 id) {
    return id % TextlessIdStep == 0;
}

QString Bracketed(const QString& hint, const QString& idText) {
    return u'[' + (hint.isEmpty() ? idText : hint) + u']';
}

IdAndHint SplitIdAndHint(const QString& idAndHint) {
    IdAndHint result;
    const QStringList pieces = idAndHint.split(Blank, Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return result;
    const QString second = pieces.size() > 1 ? pieces[1] : QString();
    // A number in front wins: "12 34" gives id 12 and hint "34". "Save now 2600095" gives only the
    // hint "Save", because the second piece is no number.
    if (IsInt32(pieces[0])) {
        result.id = pieces[0];
        if (pieces.size() > 1)
            result.hint = second;
    } else {
        result.hint = pieces[0];
        if (pieces.size() > 1 && IsInt32(second))
            result.id = second;
    }
    return result;
}

QString DropNumericFirstLine(const QString& text) {
    const qsizetype feed = text.indexOf(LineFeed);
    // Covers both a text without a line feed (-1) and one whose first line is empty (0).
    if (feed <= 0)
        return text;
    for (qsizetype i = 0; i < feed; ++i)
        if (text[i] < u'0' || text[i] > u'9')
            return text;
    return text.mid(feed + 1);
}

QString SelectLine(const QString& whole, int line) {
    const QStringList lines = whole.split(LineFeed);
    return line >= 1 && line <= lines.size() ? lines[line - 1] : whole;
}

QString CheckAndPreserveUnderscores(const QString& text) {
    QString doubled = text;
    // Must come before the ampersand pass, or the underscores that mark access keys would be
    // doubled too.
    doubled.replace(QStringLiteral("_"), QStringLiteral("__"));
    if (!doubled.contains(Ampersand))
        return doubled;
    QString out;
    out.reserve(doubled.size());
    int pending = 0;
    // "a_b &Save && x&" becomes "a__b _Save & x&". Ampersands pair from the left, so "&&&x"
    // becomes "&_x".
    for (const QChar c : doubled) {
        if (c == Ampersand) {
            if (++pending == 2) {
                out += Ampersand;
                pending = 0;
            }
            continue;
        }
        if (pending == 1)
            out += Underscore;
        pending = 0;
        out += c;
    }
    if (pending == 1)
        out += Ampersand;
    return out;
}

QString RemoveDoubleUnderscores(const QString& text) {
    // Matches do not overlap: "____" gives "__", and "___" also gives "__".
    return QString(text).replace(QStringLiteral("__"), QStringLiteral("_"));
}

} // namespace WpfGuiHelpers::TextRules
