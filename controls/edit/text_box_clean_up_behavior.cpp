/*
 * Lays a small clickable icon over the right end of an edit box to empty it. Setting the attached
 * property arranges for the icon to be created or reused when the box is loaded; clearing it
 * deletes the icon and takes the padding back. After that, text changes reach the icon through a
 * subscription, and size and visibility changes through an event filter. A click tries the empty
 * text and writes the old text back when the box refuses it.
 */
#include "controls/edit/text_box_clean_up_behavior.h"

#include "controls/edit/edit_box_adorner_support.h"
#include "controls/edit/korvane_edit_box.h"
#include "controls/pictures/korvane_image.h"

#include "platform/runtime/exceptions.h"

#include <QEvent>
#include <QMouseEvent>

namespace WpfGuiHelpers {

using KorvaneWpfControls::KorvaneEditBox;
using KorvaneWpfControls::KorvaneImage;

const ui::Property<bool> TextBoxCleanUpBehavior::IsTextBoxCleanUpAttachedProperty{
    "IsTextBoxCleanUpAttached", &TextBoxCleanUpBehavior::staticMetaObject, false,
    ui::PropertyOption::Attached, [](ui::DependencyObject& element, const ui::PropertyChange& change) {
        OnAttachedChanged(element, change.newValue.toBool());
    }};

bool TextBoxCleanUpBehavior::GetIsTextBoxCleanUpAttached(const ui::DependencyObject& element) {
    return element.GetValue(IsTextBoxCleanUpAttachedProperty);
}

void TextBoxCleanUpBehavior::SetIsTextBoxCleanUpAttached(ui::DependencyObject& element, bool attached) {
    element.SetValue(IsTextBoxCleanUpAttachedProperty, attached);
}

TextBoxCleanUpBehavior* TextBoxCleanUpBehavior::Of(const KorvaneEditBox& box) {
    // The parent-child link is the only record of the icon, so it has to stay a direct child of
    // the box.
    return box.findChild<TextBoxCleanUpBehavior*>(QString(), Qt::FindDirectChildrenOnly);
}

QRect TextBoxCleanUpBehavior::IconRect(int width, int height) {
    // A box of 100 x 24 gives an inset of 4 and the icon at x 80, y 4. A box 10 high gives -3, so
    // the icon overhangs by 3 at the top, bottom and right.
    const int inset = (height - IconSize) / 2;
    return {width - IconSize - inset, inset, IconSize, IconSize};
}

void TextBoxCleanUpBehavior::OnAttachedChanged(ui::DependencyObject& element, bool attached) {
    KorvaneEditBox* box =
        &EditBoxAdornerSupport::RequireEditBox(element, "TextBoxCleanUpBehavior.IsTextBoxCleanUpAttached");
    if (!attached) {
        delete Of(*box);
        EditBoxAdornerSupport::SetRightPadding(*box, 0);
        return;
    }
    EditBoxAdornerSupport::OnEveryLoaded(*box, "_CleanUpAdornerFollowsLoaded", [box] {
        // Asked again at load time, because the property may have been cleared since the handler
        // was set up.
        if (GetIsTextBoxCleanUpAttached(*box))
            Attach(*box);
    });
}

void TextBoxCleanUpBehavior::Attach(KorvaneEditBox& box) {
    TextBoxCleanUpBehavior* adorner = Of(box);
    if (!adorner)
        adorner = new TextBoxCleanUpBehavior(box);
    // The padding equals the height because the icon is centred in a square of that side.
    EditBoxAdornerSupport::SetRightPadding(box, box.height());
    adorner->Place();
    adorner->raise();
    adorner->UpdateVisibility();
}

TextBoxCleanUpBehavior::TextBoxCleanUpBehavior(KorvaneEditBox& box)
    : QWidget(&box), m_box(&box), m_icon(new KorvaneImage(this)) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    m_icon->SetValue(KorvaneImage::TevBitmapIdProperty, CleanUpIconId);
    m_icon->setGeometry(0, 0, IconSize, IconSize);
    // Clicks reach the adorner, not the image.
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The box may outlive its icon (detached) or die first; the handler asks which.
    m_textChanged = box.TextChanged.Subscribe([self = QPointer<TextBoxCleanUpBehavior>(this)] {
        if (self)
            self->UpdateVisibility();
    });
    box.installEventFilter(this);
}

void TextBoxCleanUpBehavior::Place() {
    if (m_box)
        setGeometry(IconRect(m_box->width(), m_box->height()));
}

void TextBoxCleanUpBehavior::UpdateVisibility() {
    if (!m_box)
        return;
    // Uses isHidden, not isVisible: a box in a window not yet shown is not visible, yet its icon
    // can already be switched on.
    setVisible(!m_box->isHidden() && !m_box->text().isEmpty());
}

bool TextBoxCleanUpBehavior::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_box) {
        switch (event->type()) {
        case QEvent::Resize:
            EditBoxAdornerSupport::SetRightPadding(*m_box, m_box->height());
            Place();
            break;
        case QEvent::Show:
        case QEvent::Hide:
            UpdateVisibility();
            break;
        default:
            break;
        }
    }
    // The filter only watches; the event still goes on to the box.
    return QWidget::eventFilter(watched, event);
}

void TextBoxCleanUpBehavior::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        CleanUp();
}

void TextBoxCleanUpBehavior::CleanUp() {
    if (!m_box || m_box->isReadOnly())
        return;
    KorvaneEditBox& box = *m_box;
    EditBoxAdornerSupport::Guarded(box, [&] {
        if (!box.hasFocus())
            box.SelectText(false, true);
        // Taken before the box is emptied, as it is the only source for putting the text back.
        const QString remembered = box.text();
        bool cleared = false;
        try {
            box.SetContentAsString(QString(QLatin1StringView("")));
            cleared = box.TestOfControlsContent(false, true);
        } catch (const runtime::ArgumentException&) {
            // A box of a number or a date does not take an empty text: it keeps what it shows.
        }
        // Still false after an exception as well as after a failed check, so both refusals share
        // this way back.
        if (!cleared) {
            box.SetTextToEditBox(box.GetTextFromEditBox(remembered), false);
            // Checks the restored text, since the check before may have judged the empty one.
            box.TestOfControlsContent(false, true);
            return;
        }
        UpdateVisibility();
    });
}

} // namespace WpfGuiHelpers
