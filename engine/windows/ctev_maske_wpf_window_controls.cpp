// The mask window's controls: their attached identity and data, lookup, focus and action records.

#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/cwpf_window_helper.h"
#include "engine/windows/i_mask_window_hooks.h"
#include "engine/windows/i_wpf_control_init_object_consumer.h"
#include "engine/windows/mask_window_private.h"

#include "include/formloom/korwen_types.h"
#include "legacy/model/control_property.h"
#include "legacy/model/tev_maske_wpf_control.h"

#include "platform/ui/automation_id.h"
#include "platform/ui/canvas.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCursor>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRadioButton>
#include <QThread>

#include <cmath>

namespace KorvaneWpfControls {

namespace {

// Text ids of the frame buttons when their item names no text.
constexpr int OkButtonTextId = 100460;
constexpr int CancelButtonTextId = 301435;

void IdentityChanged(ui::DependencyObject& target, const ui::PropertyChange&) {
    LogicalTreeNodeCache::NoteIdentityChanged(target);
}

CTevMaskeWpfWindow* TopMaskWindow() {
    return dynamic_cast<CTevMaskeWpfWindow*>(CWPFWindowHelper::instance().GetTopWindow());
}

template <class Visit> void ForEachDescendant(ui::FrameworkElement* element, Visit&& visit) {
    if (!element)
        return;
    for (ui::FrameworkElement* child : element->LogicalChildren()) {
        visit(*child);
        ForEachDescendant(child, visit);
    }
}

ControlProperty* ModelOf(const ui::DependencyObject* control) {
    return control ? qobject_cast<ControlProperty*>(
                         control->GetValue(CTevMaskeWpfWindow::SettingsOfControlProperty).get())
                   : nullptr;
}

double SizeOf(const ui::FrameworkElement& e, const ui::DependencyProperty& p, int actual) {
    const double set = e.GetValue(p).toDouble();
    return std::isnan(set) ? double(actual) : set;
}

} // namespace

const ui::Property<int> CTevMaskeWpfWindow::AblaufNumProperty{"AblaufNum", &staticMetaObject, 0,
                                                              ui::PropertyOption::Attached, IdentityChanged};
const ui::Property<int> CTevMaskeWpfWindow::BereichNumProperty{"BereichNum", &staticMetaObject, 0,
                                                               ui::PropertyOption::Attached, IdentityChanged};
const ui::Property<int> CTevMaskeWpfWindow::InternalProperty{"Internal", &staticMetaObject, 0,
                                                             ui::PropertyOption::Attached};
const ui::Property<int> CTevMaskeWpfWindow::LocalizedTextIdProperty{"LocalizedTextId", &staticMetaObject, 0,
                                                                    ui::PropertyOption::Attached};
const ui::Property<QString> CTevMaskeWpfWindow::ButtonTextProperty{"ButtonText", &staticMetaObject, QString(),
                                                                   ui::PropertyOption::Attached};
const ui::Property<QString> CTevMaskeWpfWindow::TevBinaryDataProperty{
    "TevBinaryData", &staticMetaObject, QString(), ui::PropertyOption::Attached};
const ui::Property<std::shared_ptr<QObject>> CTevMaskeWpfWindow::SettingsOfControlProperty{
    "SettingsOfControl", &staticMetaObject, nullptr, ui::PropertyOption::Attached};
const ui::Property<int> CTevMaskeWpfWindow::ImageWidthProperty{"ImageWidth", &staticMetaObject, 0,
                                                               ui::PropertyOption::Attached};
const ui::Property<int> CTevMaskeWpfWindow::ImageHeightProperty{"ImageHeight", &staticMetaObject, 0,
                                                                ui::PropertyOption::Attached};

int CTevMaskeWpfWindow::GetAblaufNum(const ui::DependencyObject* c) {
    return c ? c->GetValue(AblaufNumProperty) : 0;
}
void CTevMaskeWpfWindow::SetAblaufNum(ui::DependencyObject* c, int v) {
    if (c)
        c->SetValue(AblaufNumProperty, v);
}
int CTevMaskeWpfWindow::GetBereichNum(const ui::DependencyObject* c) {
    return c ? c->GetValue(BereichNumProperty) : 0;
}
void CTevMaskeWpfWindow::SetBereichNum(ui::DependencyObject* c, int v) {
    if (c)
        c->SetValue(BereichNumProperty, v);
}
int CTevMaskeWpfWindow::GetInternal(const ui::DependencyObject* c) {
    return c ? c->GetValue(InternalProperty) : 0;
}
int CTevMaskeWpfWindow::GetLocalizedTextId(const ui::DependencyObject* c) {
    return c ? c->GetValue(LocalizedTextIdProperty) : 0;
}
void CTevMaskeWpfWindow::SetLocalizedTextId(ui::DependencyObject* c, int v) {
    if (c)
        c->SetValue(LocalizedTextIdProperty, v);
}
QString CTevMaskeWpfWindow::GetButtonText(const ui::DependencyObject* c) {
    return c ? c->GetValue(ButtonTextProperty) : QString();
}
void CTevMaskeWpfWindow::SetButtonText(ui::DependencyObject* c, const QString& v) {
    if (c)
        c->SetValue(ButtonTextProperty, v);
}
QString CTevMaskeWpfWindow::GetTevBinaryData(const ui::DependencyObject* c) {
    return c ? c->GetValue(TevBinaryDataProperty) : QString();
}
void CTevMaskeWpfWindow::SetTevBinaryData(ui::DependencyObject* c, const QString& v) {
    if (c)
        c->SetValue(TevBinaryDataProperty, v);
}
int CTevMaskeWpfWindow::GetImageWidth(const ui::DependencyObject* c) {
    return c ? c->GetValue(ImageWidthProperty) : 0;
}
void CTevMaskeWpfWindow::SetImageWidth(ui::DependencyObject* c, int v) {
    if (c)
        c->SetValue(ImageWidthProperty, v);
}
int CTevMaskeWpfWindow::GetImageHeight(const ui::DependencyObject* c) {
    return c ? c->GetValue(ImageHeightProperty) : 0;
}
void CTevMaskeWpfWindow::SetImageHeight(ui::DependencyObject* c, int v) {
    if (c)
        c->SetValue(ImageHeightProperty, v);
}

ControlProperty* CTevMaskeWpfWindow::GetSettingsOfControl(ui::DependencyObject* control) {
    auto* model = control ? ModelOf(control) : nullptr;
    if (!model)
        return nullptr;
    if (!model->IsAblaufNumValid() || !model->IsBereichNumValid()) {
        model->SetAblaufNum(GetAblaufNum(control));
        model->SetBereichNum(GetBereichNum(control));
    }
    if (!model->IsAdditionalInfoInitialized()) {
        model->SetAdditionalInfoOfControlFromButtonProperty(GetInternal(control));
        // Stored again, so that listeners of the property hear of the change.
        const std::shared_ptr<QObject> held = control->GetValue(SettingsOfControlProperty);
        control->ClearValue(SettingsOfControlProperty);
        control->SetValue(SettingsOfControlProperty, held);
    }
    return model;
}

void CTevMaskeWpfWindow::SetSettingsOfControl(ui::DependencyObject* control, ControlProperty* model) {
    if (!control)
        return;
    std::shared_ptr<QObject> held;
    if (model && model->parent())
        held = std::shared_ptr<QObject>(model, [](QObject*) {}); // its parent owns it
    else if (model)
        held = std::shared_ptr<QObject>(model);
    control->SetValue(SettingsOfControlProperty, held);
}

void CTevMaskeWpfWindow::SetInternal(ui::DependencyObject* control, int value) {
    if (!control)
        return;
    control->SetValue(InternalProperty, value);
    auto* model = ModelOf(control);
    if (model && !model->IsAdditionalInfoInitialized())
        model->SetAdditionalInfoOfControlFromButtonProperty(value);
}

void CTevMaskeWpfWindow::ActualiseInternal(ui::DependencyObject* control, int value) {
    auto* model = control ? ModelOf(control) : nullptr;
    if (model)
        model->SetAdditionalInfoOfControlFromButtonProperty(value);
}

int CTevMaskeWpfWindow::GetActualisedInternal(ui::DependencyObject* control) {
    auto* model = control ? ModelOf(control) : nullptr;
    const int buttonProperty = model ? model->GetButtonProperty() : 0;
    return buttonProperty != 0 ? buttonProperty : GetInternal(control);
}

void CTevMaskeWpfWindow::AssignData(ui::DependencyObject* control, const KORWEN_DlgItemTemplate* item) {
    if (!control || !item)
        return;
    SetAblaufNum(control, int(item->Ablauf));
    SetBereichNum(control, int(item->Bereich));
    if (item->TextNumber != 0) {
        CTevMaskeWpfWindow* top = TopMaskWindow();
        SetLocalizedTextId(control, KorWenMaskTextId(top ? top->GetTevMaskenTb() : 0, item->TextNumber));
    } else if (item->Bereich == FrameButtonBereich && item->Ablauf == OkButtonAblauf) {
        SetLocalizedTextId(control, OkButtonTextId);
    } else if (item->Bereich == FrameButtonBereich && item->Ablauf == CancelButtonAblauf) {
        SetLocalizedTextId(control, CancelButtonTextId);
    }
    SetButtonText(control, QString::fromStdWString(item->ButtonText));
    InitControlProperty(control, item);
    const bool plain = item->ItemType == int(KorWEN_TypeItem::Static) ||
                       item->ItemType == int(KorWEN_TypeItem::Groupbox) ||
                       (control->Self() && control->Self()->inherits("KorvaneWpfControls::KorvaneImage"));
    if (!plain) {
        if (auto* widget = qobject_cast<QWidget*>(control->Self()))
            ui::AutomationId::Set(*widget, CreateAutomationIdText(control));
    }
}

bool CTevMaskeWpfWindow::InitControlProperty(ui::DependencyObject* control,
                                             const KORWEN_DlgItemTemplate* item) {
    if (!control || !item)
        return true;
    // Controls whose item format text describes their value; the others get a model without one.
    static const char* const Formatted[] = {
        "KorvaneButton",
        "KorvaneResourceButton",
        "KorvaneToggleButton",
        "KorvaneTextBox",
        "KorvaneImage",
        "KorvaneCheckBox",
        "KorvaneLabel",
        "KorvaneGroupBox",
        "KorvaneComboBox",
        "KorvaneRadioButton",
        "KorvaneScrollBar",
        "KorvaneSlider",
        "KorvaneAdaptiveListBox",
        "KorvaneSymbolComboBox",
        "KorvaneColorComboBox",
        "KorvanePatternComboBox",
        "KorvaneLineTypeComboBox",
        "KorvaneLineThicknessComboBox",
        "KorvaneHatchingComboBox",
        "KorvaneFillingComboBox",
        "KorvaneLayerComboBox",
        "KorvaneScaleComboBox",
    };
    // Whether a class is one of them is asked once a class: masks ask it for every control. The class
    // name is kept with the answer, since a library unloaded and another loaded may reuse the address.
    struct Answer {
        QByteArray className;
        bool formatted;
    };
    static QMutex lock;
    static QHash<const QMetaObject*, Answer> answers;
    bool formatted = false;
    if (QObject* self = control->Self()) {
        const QMetaObject* meta = self->metaObject();
        QMutexLocker locked(&lock);
        auto known = answers.find(meta);
        if (known == answers.end() || known->className != meta->className()) {
            bool found = false;
            for (const char* name : Formatted)
                found = found || self->inherits(QByteArray("KorvaneWpfControls::").append(name).constData());
            known = answers.insert(meta, Answer{QByteArray(meta->className()), found});
        }
        formatted = known->formatted;
    }
    const std::wstring text = formatted ? item->ButtonText : std::wstring();
    // Without a format text and without button property bits the analysis has nothing to read: the model
    // would stay uninitialised and be dropped, so none is made.
    if (text.empty() && item->InternalValue <= 0) {
        SetInternal(control, item->InternalValue);
        return false;
    }
    auto model = std::make_unique<ControlProperty>();
    const bool ok =
        model->Initialise(text.c_str(), int(item->Ablauf), int(item->Bereich), item->InternalValue);
    if (ok)
        SetSettingsOfControl(control, model.release());
    SetInternal(control, item->InternalValue);
    return ok;
}

void CTevMaskeWpfWindow::RestoreSettingsOfControls() {
    OnGuiThread([this] {
        ForEachDescendant(this, [](ui::FrameworkElement& e) {
            if (!dynamic_cast<ITevMaskeWpfControl*>(&e) || ModelOf(&e))
                return;
            if (!e.HasLocalValue(InternalProperty) && !e.HasLocalValue(ButtonTextProperty))
                return; // not built from a record
            KORWEN_DlgItemTemplate record;
            record.Ablauf = std::uint16_t(GetAblaufNum(&e));
            record.Bereich = std::uint16_t(GetBereichNum(&e));
            record.ButtonText = GetButtonText(&e).toStdWString();
            record.InternalValue = GetInternal(&e);
            InitControlProperty(&e, &record);
        });
    });
}

QString CTevMaskeWpfWindow::CreateAutomationIdText(const ui::DependencyObject* control) {
    if (!control || !control->Self())
        return QString();
    const QLatin1StringView className(control->Self()->metaObject()->className());
    const QLatin1StringView name = className.mid(className.lastIndexOf(u':') + 1);
    // "<class>_<Ablauf>_<Bereich>" with plain integers, as the culture-neutral format writes them.
    return name + u'_' + QString::number(GetAblaufNum(control)) + u'_' +
           QString::number(GetBereichNum(control));
}

// --- Lookup

QObject* CTevMaskeWpfWindow::GetLogicalTreeNode(int ablauf, int bereich) {
    CTevMaskeWpfWindow* top = TopMaskWindow();
    if (!top)
        return nullptr;
    return top->OnGuiThread([&]() -> QObject* {
        if (QObject* found = top->d->m_LogicalTreeNodeCache->Find(ablauf, bereich))
            return found;
        if (bereich == -1)
            return IMaskWindowHooks::Current().DialogBarButton(*top, ablauf);
        return nullptr;
    });
}

QObject* CTevMaskeWpfWindow::GetTevControl(int ablauf, int bereich) {
    return OnGuiThread([&] { return LogicalTreeNodeCache::Search(this, ablauf, bereich); });
}

QObject* CTevMaskeWpfWindow::FindControl(int ablauf, int bereich) {
    return OnGuiThread([&] { return d->m_LogicalTreeNodeCache->Find(ablauf, bereich); });
}

void CTevMaskeWpfWindow::EvictFromLookupCache(QObject* control) {
    d->m_LogicalTreeNodeCache->Evict(control);
}

std::vector<CTevMaskeWpfWindow::OldDialogsControlID>
CTevMaskeWpfWindow::MapButtonAttributeToAblaufBereich(int attribute, int bereich, bool considerBereich) {
    return OnGuiThread([&] {
        std::vector<OldDialogsControlID> found;
        ForEachDescendant(this, [&](ui::FrameworkElement& e) {
            if (!dynamic_cast<ITevMaskeWpfControl*>(&e))
                return;
            ControlProperty* model = GetSettingsOfControl(&e);
            if (!model || model->ConvertButtonAttributeToKorvane() != attribute)
                return;
            if (considerBereich && GetBereichNum(&e) != bereich)
                return;
            found.push_back({GetAblaufNum(&e), GetBereichNum(&e)});
        });
        return found;
    });
}

int CTevMaskeWpfWindow::GetActiveRadioAblaufNum(int bereich) {
    return OnGuiThread([&] {
        int ablauf = 0;
        ForEachDescendant(this, [&](ui::FrameworkElement& e) {
            auto* radio = qobject_cast<QRadioButton*>(e.Widget());
            if (!ablauf && radio && radio->isChecked() && GetBereichNum(&e) == bereich)
                ablauf = GetAblaufNum(&e);
        });
        return ablauf;
    });
}

int CTevMaskeWpfWindow::GetDialogRectForTopWPFDialog(int rect[6]) {
    CTevMaskeWpfWindow* top = TopMaskWindow();
    if (!top || !rect)
        return 0;
    top->OnGuiThread([&] {
        ui::Panel* canvas = top->d->canvas;
        const int w = canvas ? int(SizeOf(*canvas, ui::FrameworkElement::WidthProperty, canvas->width())) : 0;
        const int h =
            canvas ? int(SizeOf(*canvas, ui::FrameworkElement::HeightProperty, canvas->height())) : 0;
        const int values[6] = {0, 0, w, h, w, h};
        std::copy(std::begin(values), std::end(values), rect);
    });
    return 1;
}

ActionRect CTevMaskeWpfWindow::ControlsPlacement(QWidget* control) {
    ActionRect r;
    ui::FrameworkElement* element = control ? ui::FrameworkElement::From(control) : nullptr;
    if (!element)
        return r;
    CTevMaskeWpfWindow* top = TopMaskWindow();
    QPoint p = top && top->isAncestorOf(control) ? control->mapTo(top, QPoint(0, 0)) : control->pos();
    if (p.isNull()) {
        const double left = ui::Canvas::GetLeft(*element);
        const double topPos = ui::Canvas::GetTop(*element);
        p = QPoint(std::isnan(left) ? 0 : int(left), std::isnan(topPos) ? 0 : int(topPos));
    }
    r.left = p.x();
    r.top = p.y();
    r.right = r.left + int(SizeOf(*element, ui::FrameworkElement::WidthProperty, control->width()));
    r.bottom = r.top + int(SizeOf(*element, ui::FrameworkElement::HeightProperty, control->height()));
    return r;
}

// --- Focus

bool CTevMaskeWpfWindow::_setFocusToControl(int ablauf, int bereich, bool fromNative) {
    QWidget* target = nullptr;
    bool stop = false;
    ForEachDescendant(this, [&](ui::FrameworkElement& e) {
        if (stop || GetAblaufNum(&e) != ablauf || GetBereichNum(&e) != bereich)
            return;
        QWidget* w = e.Widget();
        if (!w || !w->isVisible() || !ModelOf(&e))
            return;
        // Labels and the dialog bar with its buttons are not the native code's to focus.
        if (fromNative && (bereich == FrameButtonBereich || w->inherits("KorvaneWpfControls::KorvaneLabel") ||
                           w->inherits("KorvaneWpfControls::KorvaneStandardDialogBar")))
            return;
        const bool usable = w->focusPolicy() != Qt::NoFocus && w->isEnabled();
        if (!fromNative) {
            stop = true;
            target = usable ? w : nullptr;
        } else if (usable) {
            target = w; // the last candidate wins
        }
    });
    if (!target)
        return false;
    target->setFocus(Qt::OtherFocusReason);
    if (auto* combo = qobject_cast<QComboBox*>(target);
        combo && fromNative && combo->inherits("KorvaneWpfControls::KorvaneComboBox"))
        combo->showPopup();
    return true;
}

int CTevMaskeWpfWindow::SetFocusToControl(int ablauf, int bereich) {
    return OnGuiThread([&] { return _setFocusToControl(ablauf, bereich, true) ? 1 : 0; });
}

void CTevMaskeWpfWindow::SetInitialFocus() {
    DialogRuntimeSettings* s = GetDialogRuntimeSettings();
    if (s && (s->InitialFocusButtonID() != 0 || s->GroupID() != 0)) {
        if (auto* w = qobject_cast<QWidget*>(FindControl(s->InitialFocusButtonID(), s->GroupID()));
            w && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    KorvaneDialog::SetInitialFocus();
}

// --- Actions

bool CTevMaskeWpfWindow::BuildActionRecord(QObject* sender, int action, KORWEN_TransferActionData& record) {
    if (!CWPFWindowHelper::instance().GetTopWindow())
        return false;
    record.clear();
    auto* control = dynamic_cast<ITevMaskeWpfControl*>(sender);
    auto* element = sender ? ui::FrameworkElement::From(sender) : nullptr;
    if (!control || !element)
        return true; // queued as cleared
    record.Action = action;
    record.Ablauf = std::int16_t(GetAblaufNum(element) & 0xFFFF);
    record.Bereich = std::int16_t(GetBereichNum(element) & 0xFFFF);
    record.ControlType = int(control->GetKorvaneType());
    record.Text = control->GetText().toStdWString();
    auto* widget = qobject_cast<QWidget*>(sender);
    ActionRect rect = ControlsPlacement(widget);
    if (widget) {
        const QPoint mouse = widget->window()->mapFromGlobal(QCursor::pos());
        record.x = std::int16_t(mouse.x());
        record.y = std::int16_t(mouse.y());
    }
    if (!IMaskWindowHooks::Current().CompleteActionRecord(*this, sender, action, record, rect))
        return false;
    record.x = std::int16_t(std::min(std::max(int(record.x), rect.left), rect.right));
    record.y = std::int16_t(std::min(std::max(int(record.y), rect.top), rect.bottom));
    return true;
}

void CTevMaskeWpfWindow::FillLastActionData(QObject* sender, int action) {
    OnGuiThread([&] {
        KORWEN_TransferActionData record;
        if (BuildActionRecord(sender, action, record))
            d->m_pLastActionDataQueue->Push(record);
    });
}

void CTevMaskeWpfWindow::ReportLastActionData(QObject* sender, int action) {
    OnGuiThread([&] {
        KORWEN_TransferActionData record;
        if (BuildActionRecord(sender, action, record))
            d->m_pLastActionDataQueue->PushAndSignal(record);
        else
            d->m_pLastActionDataQueue->Signal();
    });
}

void CTevMaskeWpfWindow::ClickEventEx(QObject* sender, QEvent* args, int action) {
    OnGuiThread([&] {
        if (!dynamic_cast<ITevMaskeWpfControl*>(sender))
            return;
        // Described before it is queued, so the native code never takes a half-made record.
        KORWEN_TransferActionData record;
        if (BuildActionRecord(sender, action, record)) {
            if (!IMaskWindowHooks::Current().Describe(sender, args, record)) {
                d->m_pLastActionDataQueue->Push(record);
                return; // stays queued; the next report wakes the native code
            }
            d->m_pLastActionDataQueue->PushAndSignal(record);
            return;
        }
        d->m_pLastActionDataQueue->Signal();
    });
}

void CTevMaskeWpfWindow::ClickEvent(QObject* sender, QEvent* args, int action) {
    ClickEventEx(sender, args, action < 0 ? int(KorWEN_ActionType::LeftButton) : action);
}

int CTevMaskeWpfWindow::WaitForNextActionKorWenDialog(KORWEN_TransferActionData* out) {
    const std::shared_ptr<MaskActionQueue> queue = d->m_pLastActionDataQueue;
    return queue->WaitForNextAction(out);
}

win::HANDLE CTevMaskeWpfWindow::GetThreadGetsIdleEvent() const {
    return d->m_pLastActionDataQueue->IdleEvent();
}

std::shared_ptr<MaskActionQueue> CTevMaskeWpfWindow::ActionQueue() const {
    return d->m_pLastActionDataQueue;
}

// --- Context

void CTevMaskeWpfWindow::Private::broadcastWpfControlInitObject(ui::FrameworkElement* element) {
    ForEachDescendant(element, [this](ui::FrameworkElement& e) {
        if (dynamic_cast<IWpfControlInitObjectConsumer*>(&e))
            SetWpfControlInitObject(e, m_InitObject);
    });
}

ui::Panel* CTevMaskeWpfWindow::Private::FirstPanelBelow(ui::FrameworkElement* element) const {
    ui::Panel* found = nullptr;
    ForEachDescendant(element, [&](ui::FrameworkElement& e) {
        if (!found)
            found = qobject_cast<ui::Panel*>(e.Widget());
    });
    return found;
}

} // namespace KorvaneWpfControls
