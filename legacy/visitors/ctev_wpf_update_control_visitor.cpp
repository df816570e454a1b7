/*
 * Applies one set-state record of legacy dialog code to the control it addresses. UpdateControl
 * copies the record, looks the control up, runs GeneralUpdate for the state that widgets share,
 * then has the control's accept call back the visit for its class. The visits get no record
 * argument; they read the current one through Item(), which is null outside UpdateControl. Updates
 * may nest, so the current record and the in-progress count are held by scope objects that close
 * in reverse order. The UpdateVisits helpers find what a button or label shows as its content.
 */
#include "legacy/visitors/ctev_wpf_update_control_visitor.h"

#include "bars/dialog_bar/korvane_standard_dialog_bar.h"
#include "controls/buttons/button_content.h"
#include "controls/buttons/korvane_button.h"
#include "controls/pictures/korvane_image.h"
#include "controls/wrapped/korvane_label.h"
#include "controls/wrapped/korvane_tab_control.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_types.h"
#include "legacy/model/tev_maske_wpf_control.h"
#include "legacy/model/update_visit_counter.h"
#include "legacy/visitors/set_state_blocks.h"
#include "legacy/visitors/set_state_rules.h"
#include "legacy/visitors/update_visitor_private.h"
#include "platform/runtime/exceptions.h"
#include "platform/ui/button.h"
#include "platform/ui/button_base.h"
#include "platform/ui/label.h"
#include "services/diagnostics/exception_helper.h"
#include "services/localization/localize_extension.h"

#include <QPointer>

#include <optional>

namespace KorvaneWpfControls {

namespace {

namespace State = KorWenState;

// Makes a record the current one for the length of a scope and brings back the outer one after.
class CurrentItemScope {
public:
    // The slot is held by reference and its present value is saved before the new one goes in, so
    // scopes nest: with record A current, a scope for B makes B current, and its end brings A
    // back.
    CurrentItemScope(const KORWEN_DlgItemTemplate*& slot, const KORWEN_DlgItemTemplate* item)
        : m_slot(slot), m_outer(slot) {
        m_slot = item;
    }
    ~CurrentItemScope() { m_slot = m_outer; }
    CurrentItemScope(const CurrentItemScope&) = delete;
    CurrentItemScope& operator=(const CurrentItemScope&) = delete;

private:
    const KORWEN_DlgItemTemplate*& m_slot;
    const KORWEN_DlgItemTemplate* m_outer;
};

// Walks up from the control's parent, so the control itself is not tested. The nearest bar wins;
// null means that no ancestor is one.
KorvaneStandardDialogBar* DialogBarAbove(QWidget& control) {
    for (QWidget* w = control.parentWidget(); w; w = w->parentWidget())
        if (auto* bar = qobject_cast<KorvaneStandardDialogBar*>(w))
            return bar;
    return nullptr;
}

// The general state of a tab page: enabled, disabled or selected, for a page the tab control has.
void UpdateTabPage(QWidget& control, const KORWEN_DlgItemTemplate& item) {
    auto* tabs = qobject_cast<KorvaneTabControl*>(&control);
    // A control of another class, or a block too short for its header, leaves nothing to do. The
    // page index comes from the sender and is checked against the real tabs: with three tabs, 3
    // and -1 are both dropped.
    const auto block = tabs ? SetStateBlocks::TabBlockOf(item) : std::nullopt;
    if (!block || block->pageIndex < 0 || block->pageIndex >= tabs->count())
        return;
    const std::uint32_t c = item.State;
    // One action per record: Enable wins over Disable, and either one keeps the selection bits
    // from being read.
    if (c & State::Enable)
        tabs->setTabEnabled(block->pageIndex, true);
    else if (c & State::Disable)
        tabs->setTabEnabled(block->pageIndex, false);
    else if (c & (State::Minimum | State::Maximum | State::Default))
        tabs->ApplySelectedTabIndexFromKorvane(block->pageIndex);
}

} // namespace

namespace UpdateVisits {

QString Underscored(const std::wstring& text) {
    return WpfGuiHelpers::LocalizeExtension::CheckAndPreserveUnderscores(QString::fromStdWString(text));
}

// Content that was never set, or is null, counts as text too, so that a control without content is
// treated like one with an empty text.
bool IsTextOrEmpty(const QVariant& content) {
    return !content.isValid() || content.isNull() || content.typeId() == QMetaType::QString;
}

// For a button the widget it displays comes first, and the Content property is asked when there is
// none; a label has just the property. Another kind of control leaves the variant invalid and
// gives null, as text content does.
QObject* ContentElement(QObject* control) {
    QVariant content;
    if (auto* button = dynamic_cast<ui::ButtonBase*>(control)) {
        if (auto* qtButton = qobject_cast<QAbstractButton*>(control))
            if (QWidget* shown = ButtonContentWidget(*qtButton))
                return shown;
        content = button->GetValue(ui::ButtonBase::ContentProperty);
    } else if (auto* label = qobject_cast<ui::Label*>(control)) {
        content = label->GetValue(ui::Label::ContentProperty);
    }
    return content.canConvert<QObject*>() ? content.value<QObject*>() : nullptr;
}

KorvaneImage* ContentImage(QObject* control) {
    return qobject_cast<KorvaneImage*>(ContentElement(control));
}

} // namespace UpdateVisits

// The guard itself holds nothing; it raises a shared count. When a nested update ends, the outer
// one is therefore still reported as in progress.
CTevWpfUpdateControlVisitor::VisitInProgressGuard::VisitInProgressGuard() {
    UpdateVisitCounter::Enter();
}

CTevWpfUpdateControlVisitor::VisitInProgressGuard::~VisitInProgressGuard() {
    UpdateVisitCounter::Leave();
}

bool CTevWpfUpdateControlVisitor::VisitInProgressGuard::IsVisitInProgress() {
    return UpdateVisitCounter::IsActive();
}

CTevWpfUpdateControlVisitor::CTevWpfUpdateControlVisitor() : d(std::make_unique<Private>()) {}

CTevWpfUpdateControlVisitor::~CTevWpfUpdateControlVisitor() = default;

CTevWpfUpdateControlVisitor& CTevWpfUpdateControlVisitor::instance() {
    static CTevWpfUpdateControlVisitor visitor;
    return visitor;
}

bool CTevWpfUpdateControlVisitor::IsVisitInProgressCurrently() {
    return VisitInProgressGuard::IsVisitInProgress();
}

// The pointer leads to the copy on UpdateControl's stack, so a visit must not keep it after
// returning.
const KORWEN_DlgItemTemplate* CTevWpfUpdateControlVisitor::Item() const {
    return d->item;
}

void CTevWpfUpdateControlVisitor::UpdateControl(const KORWEN_DlgItemTemplate* item) {
    // Opened first and so closed last, after the scopes below have ended.
    const VisitInProgressGuard guard;
    if (!item)
        return;
    // A copy of its own: what this update changes may run another update, which must not disturb this
    // one's record, nor may the caller's record go away under it.
    const KORWEN_DlgItemTemplate copy = *item;
    // Registers the copy's block with the size of the original's, which the block readers then
    // respect. Declared after the copy, so it ends while the copy still exists.
    const SetStateBlocks::CopiedBlockScope measured(copy, *item);
    // Held weakly, because a change made by GeneralUpdate may set off code that deletes the
    // control; the pointer is tested again before accept.
    QPointer<QObject> control = CTevMaskeWpfWindow::GetLogicalTreeNode(copy.Ablauf, copy.Bereich);
    if (!control)
        return;
    // From here on Item() returns this copy. On leaving, by an exception too, the outer update's
    // record is current again.
    const CurrentItemScope scope(d->item, &copy);
    try {
        if (auto* widget = qobject_cast<QWidget*>(control.data());
            widget && ui::FrameworkElement::From(widget))
            GeneralUpdate(*widget, copy);
        if (auto* legacy = control ? dynamic_cast<ITevMaskeWpfControl*>(control.data()) : nullptr)
            legacy->accept(*this);
    } catch (const runtime::Exception&) {
        // A record the control cannot take (a format its item model does not know) changes nothing more;
        // the exception is reported here and never reaches the native caller.
        WpfGuiHelpers::ExceptionHelper::IterateExceptions(std::current_exception(), true, false);
    }
}

// The three groups exclude each other: a general-state bit keeps the internal value and the
// picture bytes from being read, and an internal value does the same to the picture bytes. The
// control must have a FrameworkElement, since the result of From is used untested; UpdateControl
// checks this before the call.
void CTevWpfUpdateControlVisitor::GeneralUpdate(QWidget& control, const KORWEN_DlgItemTemplate& item) {
    ui::FrameworkElement* element = ui::FrameworkElement::From(&control);
    const std::uint32_t c = item.State;
    if (c & State::GeneralState) {
        std::optional<ui::Visibility> visibility;
        bool shown = false;
        // The first bit found decides, in the order Visible, Hidden, Collapsed. With none of them
        // the optional stays empty and visibility is left alone, so a record that just enables a
        // control does not also show it.
        if (c & State::Visible) {
            visibility = ui::Visibility::Visible;
            shown = true;
        } else if (c & State::Hidden) {
            visibility = ui::Visibility::Hidden;
        } else if (c & State::Collapsed) {
            visibility = ui::Visibility::Collapsed;
            shown = true;
        }
        if (visibility) {
            element->SetValue(ui::FrameworkElement::VisibilityProperty, *visibility);
            // The widget may have been shown or hidden directly, past the property.
            if (!control.isWindow())
                control.setVisible(*visibility == ui::Visibility::Visible);
            if (item.Bereich == KorWenFrameButtonBereich && qobject_cast<ui::Button*>(&control))
                if (KorvaneStandardDialogBar* bar = DialogBarAbove(control))
                    bar->SetHasButtonId(CTevMaskeWpfWindow::GetAblaufNum(element), shown);
        }
        // With this flag the enable bits speak of the single page named in the tab block; without
        // it they apply to the whole widget.
        if (item.ExtraFlags & KorWenExtraFlag::TabPageState) {
            UpdateTabPage(control, item);
        } else if (c & (State::Enable | State::Disable)) {
            const bool enable = c & State::Enable;
            element->SetValue(ui::FrameworkElement::IsEnabledProperty, enable);
            control.setEnabled(enable);
        }
    } else if (c & State::InternalValue) {
        CTevMaskeWpfWindow::ActualiseInternal(element, item.InternalValue);
    } else if (c & State::ImageBytes) {
        const bool takesBytes =
            qobject_cast<KorvaneLabel*>(&control) || qobject_cast<KorvaneButton*>(&control);
        const KORWEN_RawData& raw = item.RawData;
        // A missing or empty buffer leaves the present picture as it is.
        if (!takesBytes || !raw.GetRawData() || raw.GetRawDataLength() == 0)
            return;
        QObject* shown = UpdateVisits::ContentElement(&control);
        // The picture data belongs to the content, not to the control around it. Content that is a
        // DependencyObject without being an element is found by the cast that follows.
        ui::DependencyObject* content = ui::FrameworkElement::From(shown);
        if (!content)
            content = dynamic_cast<ui::DependencyObject*>(shown);
        // QByteArray copies the buffer, so nothing refers to the record's memory afterwards. The
        // Base64 text is plain ASCII and passes through fromLatin1 unchanged: the bytes 01 02 03
        // become AQID.
        const QByteArray bytes(reinterpret_cast<const char*>(raw.GetRawData()),
                               qsizetype(raw.GetRawDataLength()));
        CTevMaskeWpfWindow::SetTevBinaryData(content, QString::fromLatin1(bytes.toBase64()));
    }
}

void CTevWpfUpdateControlVisitor::UpdateControlProperty(QWidget& control) const {
    const KORWEN_DlgItemTemplate* item = Item();
    // Dialog-bar buttons and others without a model have nothing to update.
    ControlProperty* model = CTevMaskeWpfWindow::GetSettingsOfControl(ui::FrameworkElement::From(&control));
    if (item && model)
        SetStateRules::UpdateControlProperty(*model, *item);
}

// Null content, or content of another class, fails the cast and is skipped. The picture is updated
// from the record sent to the control around it, as both read Item().
void CTevWpfUpdateControlVisitor::VisitContentImage(QObject* content) {
    if (auto* image = qobject_cast<KorvaneImage*>(content))
        visit(*image);
}

void CTevWpfUpdateControlVisitor::visit(KorvaneImage& control) {
    const KORWEN_DlgItemTemplate* item = Item();
    if (!item)
        return;
    // Rebuilding needs the Redraw bit and comes before the model update, which runs either way.
    if (item->State & State::Redraw)
        control.RebuildImage();
    UpdateControlProperty(control);
}

} // namespace KorvaneWpfControls
