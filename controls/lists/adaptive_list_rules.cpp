/*
 * Holds the list's calculations as functions without shared mutable state: they take texts,
 * numbers or callbacks and return plain values. One group maps list kinds to legacy item types and
 * back, another turns raw entry texts into folder and document entries. The rest matches typed
 * prefixes, counts past separators and parses stored numbers. Rows are reached through callbacks,
 * so the same counting serves lists and combo boxes.
 */
#include "controls/lists/adaptive_list_rules.h"

#include <QLocale>

#include <array>
#include <cmath>
#include <utility>

namespace KorvaneWpfControls::AdaptiveListRules {

namespace {

using T = KorWEN_TypeItem;

// The legacy type of each list kind, in the kinds' order; symbol lists depend on their source.
constexpr std::array<T, 15> kKorwenTypes{
    T::TextListbox,    T::IntegerListbox, T::RealListbox,       T::RealListbox,     T::ColorListbox,
    T::FillingListbox, T::StrokeListbox,  T::PenListbox,        T::HatchingListbox, T::PatternListbox,
    T::FontListbox,    T::SymbolListbox,  T::RgbFillingListbox, T::FolderListbox,   T::DocumentListbox};

// Symbol source of a list made from an icon list, and of one made from a symbol list.
constexpr int SymbolTableSource = 2;
constexpr int ItemBlockSource = 0;

// Where the columns of a document entry begin.
constexpr int DocumentNumberLength = 5;
constexpr int DocumentNameStart = 8;
// 8 + 76 = 84, so the name column ends exactly where the state text begins.
constexpr int DocumentNameLength = 76;
constexpr int DocumentStateStart = 84;

// Counts U+0020 alone; a tab ends the run. For a text of nothing but blanks the result is its full
// length, so the remainder is empty.
int LeadingBlanks(const QString& text) {
    int n = 0;
    while (n < text.size() && text.at(n) == u' ')
        ++n;
    return n;
}

} // namespace

KorWEN_TypeItem KorwenTypeOf(ListType type, int symbolSource) {
    // The kind's number indexes the table, so the table must keep the order of ListBoxTypeEnum. A
    // number outside it gives the general Listbox type.
    const int index = int(type);
    if (index < 0 || index >= int(kKorwenTypes.size()))
        return T::Listbox;
    // Symbol lists are decided by their source rather than by the table: 0 gives SymbolListbox,
    // any other source IconListbox.
    if (type == ListType::Symbol)
        return symbolSource != ItemBlockSource ? T::IconListbox : T::SymbolListbox;
    return kKorwenTypes[std::size_t(index)];
}

// Not a full inverse of KorwenTypeOf: SingleDouble and SingleDoubleDim both report RealListbox,
// which comes back as SingleDouble. Types without a case become text lists.
ListTypeSetting ListTypeFromKorwen(KorWEN_TypeItem type) {
    switch (type) {
    case T::IntegerListbox:
        return {ListType::SingleInt, {}, {}};
    case T::RealListbox:
        return {ListType::SingleDouble, {}, {}};
    case T::ColorListbox:
        return {ListType::Color, {}, {}};
    case T::FillingListbox:
        return {ListType::Filling, {}, {}};
    case T::StrokeListbox:
        return {ListType::LineType, {}, {}};
    case T::PenListbox:
        return {ListType::LineThickness, {}, {}};
    case T::HatchingListbox:
        return {ListType::Hatching, {}, {}};
    case T::PatternListbox:
        return {ListType::Pattern, {}, {}};
    case T::FontListbox:
        return {ListType::Font, {}, {}};
    case T::IconListbox:
        return {ListType::Symbol, SymbolTableSource, true};
    case T::SymbolListbox:
        return {ListType::Symbol, ItemBlockSource, {}};
    case T::RgbFillingListbox:
        return {ListType::RgbFilling, {}, {}};
    default:
        return {ListType::SingleString, {}, {}};
    }
}

// Relies on the drawn kinds having consecutive numbers, Color (4) to RgbFilling (12); a new kind
// numbered in between would count as one.
bool IsResourceList(ListType type) {
    return int(type) >= int(ListType::Color) && int(type) <= int(ListType::RgbFilling);
}

bool IsValueList(ListType type) {
    return int(type) >= int(ListType::SingleString) && int(type) <= int(ListType::SingleDoubleDim);
}

// Each text is compared with the last kept one only. Leading blanks of 0, 2, 2 give margins 5, 10,
// 10: the second entry starts as an opened folder and turns back into a plain one when the third
// follows at the same depth. Blanks of 0, 2, 4 give 5, 10, 15 and leave the last two opened.
std::vector<FolderEntry> FolderEntries(const std::vector<QString>& texts) {
    std::vector<FolderEntry> kept;
    int previousBlanks = 0;
    for (int i = 0; i < int(texts.size()); ++i) {
        const QString& text = texts[std::size_t(i)];
        const int blanks = LeadingBlanks(text);
        const QString name = text.mid(blanks);
        // Skipped before previousBlanks is updated, so a blank entry does not affect the depth of
        // the next. The index i still counts it, which keeps FolderEntry::entry pointing at the
        // right source text.
        if (name.isEmpty())
            continue;
        FolderEntry entry{i, name, FolderIcon, FolderIndent};
        if (!kept.empty()) {
            const bool deeper = blanks > previousBlanks;
            entry.margin = kept.back().margin + (deeper ? FolderIndent : 0);
            if (deeper)
                entry.icon = OpenedFolderIcon;
            else
                kept.back().icon = FolderIcon;
        }
        previousBlanks = blanks;
        kept.push_back(std::move(entry));
    }
    return kept;
}

DocumentEntry ParseDocumentEntry(const QString& text, const QString& referenceStateText) {
    const int length = int(text.size());
    DocumentEntry entry;
    entry.number =
        length < DocumentNumberLength ? QStringLiteral("?") : text.left(DocumentNumberLength).trimmed();
    if (length >= DocumentStateStart) {
        const QString state = text.mid(DocumentStateStart);
        // The whole remainder is compared untrimmed, so trailing blanks in the state text prevent
        // a match and give the ordinary document icon. An empty reference text never matches.
        if (!referenceStateText.isEmpty() && state == referenceStateText)
            entry.icon = ReferenceDocumentIcon;
        else if (!state.trimmed().isEmpty())
            entry.icon = DocumentIcon;
    }
    if (length >= DocumentNameStart) {
        entry.name = text.mid(DocumentNameStart);
        if (length >= DocumentNameLength)
            entry.name = entry.name.left(DocumentNameLength).trimmed();
    }
    return entry;
}

std::vector<PrefixMatch> MatchPrefix(int count, const std::function<PrefixCandidate(int)>& at,
                                     const QString& typed, bool caseInsensitive, bool firstOnly) {
    std::vector<PrefixMatch> matches;
    // An empty prefix would match every enabled row, since any text starts with it.
    if (typed.isEmpty())
        return matches;
    const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int row = 0; row < count; ++row) {
        const PrefixCandidate c = at(row);
        if (!c.enabled)
            continue;
        // Candidates are trimmed but the typed text is not, so typing a leading blank finds
        // nothing. The entry's own text takes precedence: byText is false only when just the
        // additional text matched.
        const bool byText = QStringView(c.text).trimmed().startsWith(typed, cs);
        if (!byText && !QStringView(c.additional).trimmed().startsWith(typed, cs))
            continue;
        matches.push_back({row, byText});
        if (firstOnly)
            break;
    }
    return matches;
}

int SeparatorFreeIndex(int count, const std::function<bool(int)>& isSeparator, int raw) {
    // The range is tested first, so isSeparator is called with valid rows only. For rows A,
    // separator, B, C, raw row 3 has one separator before it and gives 2.
    if (raw < 0 || raw >= count || isSeparator(raw))
        return -1;
    int separators = 0;
    for (int i = 0; i < raw; ++i)
        separators += isSeparator(i) ? 1 : 0;
    return raw - separators;
}

int RowOfSeparatorFreeIndex(int count, const std::function<bool(int)>& isSeparator, int index) {
    if (index < 0)
        return -1;
    for (int row = 0, entries = 0; row < count; ++row) {
        if (isSeparator(row))
            continue;
        // Compares before counting on, so `entries` is the position of the current row. For rows
        // A, separator, B, C, position 2 is reached at row 3.
        if (entries++ == index)
            return row;
    }
    return -1;
}

std::optional<double> ParseStoredNumber(const QString& text) {
    QString number = text.trimmed();
    // Both marks become a point before counting, so "1,5" reads as 1.5, while "1,234.5" has two
    // points and is refused rather than guessed at.
    number.replace(u',', u'.');
    if (number.isEmpty() || number.count(u'.') > 1)
        return std::nullopt;
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(number, &ok);
    // Keeps infinities and NaN from reaching callers as numbers.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString WithoutLeadingBlanks(const QString& text) {
    return text.mid(LeadingBlanks(text));
}

} // namespace KorvaneWpfControls::AdaptiveListRules
