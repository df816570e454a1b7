#pragma once

#include "controls/lists/adaptive_list_enums.h"
#include "include/formloom/formloom_export.h"
#include "include/formloom/korwen_types.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace KorvaneWpfControls {

// The rules of the adaptive list that need no widget: list kinds and legacy types, the folder and
// document entries, prefix completion and the separator-free positions.
namespace AdaptiveListRules {

using ListType = AdaptiveListEnums::ListBoxTypeEnum;

// Host icons of folder and document entries.
inline constexpr int FolderIcon = 15761;
inline constexpr int OpenedFolderIcon = 15763;
inline constexpr int DocumentIcon = 10427;
inline constexpr int ReferenceDocumentIcon = 12713;
// Left margin of the first folder and the step of each deeper one.
inline constexpr int FolderIndent = 5;

// The legacy type a list of `type` reports; `symbolSource` matters for symbol lists only.
FORMLOOM_EXPORT KorWEN_TypeItem KorwenTypeOf(ListType type, int symbolSource);

// What a legacy item type makes of a list: its kind and, for symbol lists, the symbol source and whether
// numbers are shown.
struct ListTypeSetting {
    ListType type = ListType::SingleString;
    std::optional<int> symbolSource;
    std::optional<bool> showSymbolId;
};
FORMLOOM_EXPORT ListTypeSetting ListTypeFromKorwen(KorWEN_TypeItem type);

// Lists whose entries are drawn resources (colours to RGB fillings), as opposed to texts and files.
bool IsResourceList(ListType type);
// The text, number and real-number lists.
bool IsValueList(ListType type);

// One kept folder entry: which record entry it came from, its name, its icon and its left margin.
struct FolderEntry {
    int entry = 0;
    QString name;
    int icon = FolderIcon;
    int margin = FolderIndent;
};
// Folder entries from their texts, whose leading blanks tell the depth. Blank entries are left out; a
// deeper entry than the one before is indented one step and shows an opened folder until a sibling
// follows it. The margin never decreases within one fill.
FORMLOOM_EXPORT std::vector<FolderEntry> FolderEntries(const std::vector<QString>& texts);

// A document entry read from its fixed columns: number (0-4), name (8-83), state text (84 on).
struct DocumentEntry {
    QString number;
    QString name;
    int icon = 0;
};
// `referenceStateText` marks a referenced document; any other non-blank state text an ordinary one.
FORMLOOM_EXPORT DocumentEntry ParseDocumentEntry(const QString& text, const QString& referenceStateText);

// One candidate of prefix completion: its text, its additional text and whether it may be chosen.
struct PrefixCandidate {
    QString text;
    QString additional;
    bool enabled = true;
};
struct PrefixMatch {
    int row = -1;
    // Whether the entry's own text matched (else its additional text).
    bool byText = true;
};
// The rows whose trimmed text or additional text starts with `typed` (used as it stands), in row order;
// with `firstOnly` at most one. One pass over the rows.
FORMLOOM_EXPORT std::vector<PrefixMatch> MatchPrefix(int count, const std::function<PrefixCandidate(int)>& at,
                                                     const QString& typed, bool caseInsensitive,
                                                     bool firstOnly);

// Position `raw` without the separators before it; -1 outside the rows or on a separator.
FORMLOOM_EXPORT int SeparatorFreeIndex(int count, const std::function<bool(int)>& isSeparator, int raw);
// The row of separator-free position `index`; -1 when there is none.
FORMLOOM_EXPORT int RowOfSeparatorFreeIndex(int count, const std::function<bool(int)>& isSeparator,
                                            int index);

// A stored number, written with either decimal mark and no group separators; nothing for a text that is
// no finite number.
FORMLOOM_EXPORT std::optional<double> ParseStoredNumber(const QString& text);

// Text with its leading blanks removed, as the edit box mirrors an entry.
QString WithoutLeadingBlanks(const QString& text);

} // namespace AdaptiveListRules

} // namespace KorvaneWpfControls
