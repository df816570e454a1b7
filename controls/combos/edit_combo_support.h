#pragma once

#include "controls/edit/korvane_edit_box.h"

#include <QUuid>
#include <QVariant>

#include <functional>
#include <optional>

class QEvent;

namespace KorvaneWpfControls {

class KorvaneEditComboBox;
class KorvaneItemsControlEditableTextItem;

// The steps of the editable combo that work on its data: copying the configuration into the text part,
// matching values to entries, taking picked entries and committed values.
namespace EditComboSupport {

// Copies every mirrored property that needs no rule of its own; texts only when they are set.
void CopyMirroredProperties(const KorvaneEditComboBox& combo, KorvaneEditBox& part);
// Runs `step`; an exception is shown to the user with its message and the combo stays as far as it got.
void Guarded(QWidget* owner, const std::function<void()>& step);
// The first entry matching `data` for the type: by value within 0.001 for doubles, equal for ints, else by
// text (through the converter when one is given). -1 when none, and for a blank text.
int MatchingRow(const KorvaneEditComboBox& combo, KorvaneEditBox::EditBoxTypeEnum type, const QVariant& data,
                const QUuid& converter);
// Takes a picked entry's value into the combo and its text part; true when the pick was handled.
bool TakePickedEntry(KorvaneEditComboBox& combo, KorvaneItemsControlEditableTextItem& item);
// The value a commit of `part` hands its combo, by the part's type (through its converter for a double);
// none when a converter does not read the text.
std::optional<QVariant> CommittedValue(KorvaneEditBox& part);
// The value the shown text `text` stands for, read by the part's parser; null when it does not read.
QVariant ValueOfText(KorvaneEditBox& part, const QString& text);
// The text of a double through the host converter `converter`; null when there is none.
QString ConvertedText(const QUuid& converter, double value);
// Reads a text through the host converter `converter`; false when there is none or it does not read.
bool ConvertedValue(const QUuid& converter, const QString& text, double& value);
// Whether `event` is a click on the delete icon of an entry of the combo's drop-down; runs its command.
bool IsDeleteClick(KorvaneEditComboBox& combo, QEvent* event, int iconWidth);
// Hands the typed value to the legacy mask on top as the combo's action.
void ReportToTopMask(QObject* combo);

} // namespace EditComboSupport

} // namespace KorvaneWpfControls
