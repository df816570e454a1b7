/*
 * Turns key presses, left clicks and programmatic text changes of an edit box into caret moves and
 * selections that respect the fixed texts around the user text. Keys, clicks and text changes take
 * the current user text range from WindowOf, let the EditBoxCaretRules functions decide, and apply
 * the answer to the box. MouseRules gathers its flags over focus-in, press and release, then calls
 * MouseUp from the event loop. The select-all flag lives in that filter and reaches MouseUp by
 * reference, so the rules can change it for the next click.
 */
#include "controls/edit/edit_box_editing_behaviour.h"

#include "controls/edit/korvane_edit_box.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace KorvaneWpfControls {

using namespace EditBoxCaretRules;

namespace {

const QString Minus = QStringLiteral("-");

bool IsSet(const KorvaneEditBox& box, const ui::Property<QString>& property) {
    return !box.GetValue(property).isEmpty();
}

// Follows focus and clicks of one box; a child of the box.
class MouseRules : public QObject {
public:
    explicit MouseRules(KorvaneEditBox& box) : QObject(&box), m_box(&box) {
        setObjectName(QStringLiteral("_EditBoxMouseRules"));
        // A filter sees each event before the box does, so the flags are already set when the line
        // edit reacts.
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_box)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn: {
            // Focus back from the box's own context menu changes nothing; any other arrival selects all
            // at the next click's end.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason)
                m_selectsAll = true;
            // Qt gives focus before it delivers the press of the same click, so the press case can
            // read here whether that click brought the focus.
            m_focusCameWithClick = reason == Qt::MouseFocusReason;
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (m_box->isReadOnly() || mouse->button() != Qt::LeftButton)
                break;
            const bool single = event->type() == QEvent::MouseButtonPress;
            // A single click into a box that had the focus already only places the caret.
            m_selectsAll = !(single && !m_focusCameWithClick);
            // The press uses the flag up: another single click in the still focused box finds it
            // false and only places the caret.
            m_focusCameWithClick = false;
            m_singleClick = single;
            break;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The release after a double click is left out through m_singleClick, so the selection
            // the line edit made for it stays.
            if (m_box->isReadOnly() || mouse->button() != Qt::LeftButton || !m_singleClick)
                break;
            // After the line edit has ended its own click handling, which may drop a selection.
            QTimer::singleShot(0, this, [this] {
                if (m_box)
                    EditBoxEditingBehaviour::MouseUp(*m_box, m_selectsAll);
            });
            break;
        }
        default:
            break;
        }
        // False passes the event on to the box; the filter only observes.
        return false;
    }

private:
    QPointer<KorvaneEditBox> m_box;
    bool m_selectsAll = false;
    bool m_focusCameWithClick = false;
    bool m_singleClick = false;
};

} // namespace

UserTextWindow EditBoxEditingBehaviour::WindowOf(const KorvaneEditBox& box) {
    UserTextWindow window;
    window.hasFront = IsSet(box, KorvaneEditBox::FrontTextSequenceProperty);
    window.hasTailOrEnd =
        IsSet(box, KorvaneEditBox::TailTextProperty) || IsSet(box, KorvaneEditBox::EndTextSequenceProperty);
    const int length = static_cast<int>(box.GetTextFromEditBox().size());
    // Without affixes the window covers the whole shown text. With them, the box works out start
    // and end from the length of the user text.
    if (!window.AnyAffix()) {
        window.end = static_cast<int>(box.text().size());
        return window;
    }
    box.CalculationOfWorkStringPosition(length, window.start, window.end);
    return window;
}

KeyDecision EditBoxEditingBehaviour::PreviewKeyDown(KorvaneEditBox& box, ui::KeyEventArgs& args) {
    // Window and caret are read before anything changes, because the decision must rest on the
    // state the key met.
    const UserTextWindow window = WindowOf(box);
    CaretState state;
    state.caret = box.cursorPosition();
    state.hasSelection = box.hasSelectedText();
    const KeyDecision decision =
        PreviewKey(Classify(args.key, args.qtKey, args.modifiers), window, state,
                   box.EditBoxType() == KorvaneEditBox::EditBoxTypeEnum::IntVal, box.isReadOnly());
    // A negative position means no move. The move comes before the selection because
    // setCursorPosition drops any selection.
    if (decision.moveCaretTo >= 0)
        box.setCursorPosition(decision.moveCaretTo);
    if (decision.selectUserText)
        box.SelectText(false, true);
    switch (decision.textChange) {
    case KeyDecision::TextChange::ReplaceUserTextByMinus:
        box.SetTextToEditBox(Minus, true);
        // The window read at the top describes the old text, so the end is asked for again to put
        // the caret behind the minus.
        box.setCursorPosition(WindowOf(box).end);
        break;
    case KeyDecision::TextChange::AppendMinus:
        box.SetTextToEditBox(box.GetTextFromEditBox() + Minus, true);
        box.setCursorPosition(WindowOf(box).end);
        break;
    case KeyDecision::TextChange::None:
        break;
    }
    // A key that is not swallowed leaves args.handled as it came in.
    if (decision.swallow)
        args.handled = true;
    return decision;
}

void EditBoxEditingBehaviour::MouseUp(KorvaneEditBox& box, bool& nextMouseUpSelectsAll) {
    const UserTextWindow window = WindowOf(box);
    // With no affix to keep clear of and no select-all pending, the caret or selection the click
    // produced stands.
    if (!window.AnyAffix() && !nextMouseUpSelectsAll)
        return;
    MouseUpState state;
    state.caret = box.cursorPosition();
    // QLineEdit reports a selection start of -1 when nothing is selected, so the caret position
    // stands in for it.
    state.selectionStart = box.hasSelectedText() ? box.selectionStart() : state.caret;
    state.selectionLength = box.hasSelectedText() ? static_cast<int>(box.selectedText().size()) : 0;
    const QString shown = box.text();
    const QString tail = box.GetValue(KorvaneEditBox::TailTextProperty);
    const QString end = box.GetValue(KorvaneEditBox::EndTextSequenceProperty);
    // The tail counts only if it really follows the user text: "12 mm" with window.end 2 and tail
    // " mm" gives 3, while a tail that is set but not shown there gives 0.
    state.tailLength = !tail.isEmpty() && shown.mid(window.end).startsWith(tail) ? int(tail.size()) : 0;
    state.endLength = static_cast<int>(end.size());
    state.nextMouseUpSelectsAll = nextMouseUpSelectsAll;
    const MouseUpResult result = EditBoxCaretRules::MouseUp(state, window);
    nextMouseUpSelectsAll = result.nextMouseUpSelectsAll;
    // If the user marked text and the rules leave the caret alone, neither branch runs, since
    // setting the caret would drop that selection.
    if (result.selectUserText)
        box.setSelection(window.start, window.end - window.start);
    else if (state.selectionLength == 0 || result.caret != state.caret)
        box.setCursorPosition(result.caret);
}

void EditBoxEditingBehaviour::AttachMouseRules(KorvaneEditBox& box) {
    // The lookup by type and name keeps repeated calls from installing a second filter. The box
    // owns the new object as its parent.
    if (!box.findChild<MouseRules*>(QStringLiteral("_EditBoxMouseRules"), Qt::FindDirectChildrenOnly))
        new MouseRules(box);
}

void EditBoxEditingBehaviour::PlaceCaretAfterTextChange(KorvaneEditBox& box, int lastCaretIndex,
                                                        bool editing) {
    // Setting the caret would clear an existing selection, so a box with one is left alone.
    if (!box.isVisible() || box.hasSelectedText())
        return;
    box.setCursorPosition(CaretAfterTextChange(lastCaretIndex, WindowOf(box), editing));
}

} // namespace KorvaneWpfControls
