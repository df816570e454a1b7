/*
 * Shows model data either as a picture, painted by an ArrayDataDrawer, or in a hosted 3D view
 * inside a border. The ViewType and ViewDirection properties hold the choice: toolbar clicks,
 * stored values and host codes set them, and their change handlers update the toolbar, the wheel
 * icon and the picture or view. The hosted view needs several conditions that become true at
 * different times, so loading, showing, resizing, new data and a type change each try to create
 * it. Hiding or unloading destroys it, while the data parameters stay for the next Show.
 */
#include "controls/preview/uni_data_view_control.h"

#include "controls/embedded_control_template.h"
#include "controls/pictures/korvane_image.h"
#include "controls/preview/array_data_drawer.h"
#include "controls/preview/uni_data_view_control_helper.h"
#include "controls/preview/wpf_uni_data_view_control.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/cwpf_window_helper.h"
#include "include/tevkor/language_texts.h"
#include "include/tevkor/popup_toolbar.h"
#include "include/tevkor/preview_settings.h"
#include "legacy/model/tev_maske_wpf_visitor.h"

#include "platform/ui/border.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <array>
#include <cmath>

namespace KorvaneWpfControls {

namespace {

using Rules = UniDataViewChoice;
namespace R = UniDataViewRules;

const QString TemplateResource = QStringLiteral("res.UniDataViewControlTemplate.xaml");
const QString TemplateKey = QStringLiteral("UniDataViewControlTemplate");
constexpr int ViewTypeCombo = int(ControlKit::ToggleButton::RenderType);
constexpr ControlKit::ToggleButton ZoomAllToggle = ControlKit::ToggleButton::ZoomAll;
constexpr std::array<int, 15> kHiddenToggles{2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 15, 16, 18, 23, 24};
constexpr std::array<unsigned, 3> kViewTypeTexts{100709, 100710, 100711};
constexpr int TextCapacity = 100;
constexpr std::uint32_t ProjectionQuery = KorWenState::SelectedIndex;
constexpr std::uint32_t ButtonAttributeQuery = KorWenState::ButtonAttribute;

// Both conversions go through the number, so the two enums must keep equal values for equal view
// types.
UniDataViewType ToRules(UniDataViewControl::ViewTypeEnum type) {
    return UniDataViewType(int(type));
}

UniDataViewControl::ViewTypeEnum FromRules(UniDataViewType type) {
    return UniDataViewControl::ViewTypeEnum(int(type));
}

// Null when there is no top window or it is of another class; callers test for it and then report
// nothing.
CTevMaskeWpfWindow* TopMask() {
    return dynamic_cast<CTevMaskeWpfWindow*>(CWPFWindowHelper::instance().GetTopWindow());
}

// The control template, shared by every preview and read once a process.
std::shared_ptr<const ui::ControlTemplate> SharedTemplate() {
    // A static local is initialised once, even with several threads. A null result would be kept
    // as well, which is why the constructor tests it.
    static const std::shared_ptr<const ui::ControlTemplate> shared =
        ReadEmbeddedControlTemplate(TemplateResource, TemplateKey);
    return shared;
}

} // namespace

const ui::Property<UniDataViewControl::ViewTypeEnum> UniDataViewControl::ViewTypeProperty{
    "ViewType", ViewTypeEnum::WireFrame, &UniDataViewControl::OnViewTypeChanged};
const ui::Property<int> UniDataViewControl::ViewDirectionProperty{
    "ViewDirection", 1, &UniDataViewControl::OnViewDirectionChanged};
// Neither this property nor LibraryPersistence has a change handler: each is read at the moment it
// matters, so setting it takes effect at the next view change, load or unload.
const ui::Property<bool> UniDataViewControl::ExternalHandlingProperty{"ExternalHandling", &staticMetaObject,
                                                                      false};
const ui::Property<bool> UniDataViewControl::LibraryPersistenceProperty{"LibraryPersistence",
                                                                        &staticMetaObject, false};

// The template parts and the hosted view are held in QPointers, which become null when the widget
// is deleted elsewhere. Each use therefore tests its pointer first, and a template may lack any of
// the parts.
struct UniDataViewControl::Private {
    UniDataViewControl* q;
    QPointer<KorvaneImage> previewImage;
    QPointer<ui::Border> animBorder;
    QPointer<KorvaneImage> wheelImage;
    QPointer<QWidget> toolbarWheel;
    QPointer<ControlKit::WpfPopupWnd> toolbar;
    QPointer<KorvaneWpfHostedControls::WpfUniDataViewControl> hosted;
    std::unique_ptr<UniDataViewControlHelper> helper;
    bool hostedInitialised = false;
    std::shared_ptr<WpfGuiHelpers::ArrayDataDrawer> drawer;
    ArrayData* arrayData = nullptr;
    void* viewData = nullptr;
    int start = 0;
    int end = 0;
    bool visible = false;
    // Stays false until SetAnimationsComplete(true); until then CreateAnimControl refuses to build
    // a 3D view.
    bool animationsComplete = false;
    QTimer toolbarTimer;
    // Keeps the toolbar from collapsing while its drop-down is open, when the pointer is usually
    // over the list and not over the toolbar.
    bool toolbarPopupOpen = false;
    // The property handlers return at once until this is set, as the parts they update are not
    // known before. TakeParts therefore sets it last and copies the current direction and view
    // type into the parts itself.
    bool templated = false;

    bool Is3D() const { return R::Is3D(ToRules(q->ViewType())); }

    // Takes the parts of the applied template; a missing part leaves its feature inactive.
    void TakeParts() {
        const auto part = [this](const char* name) { return q->GetTemplateChild(QString::fromLatin1(name)); };
        previewImage = qobject_cast<KorvaneImage*>(part("previewImage"));
        animBorder = qobject_cast<ui::Border*>(part("animBorder"));
        wheelImage = qobject_cast<KorvaneImage*>(part("wheelImage"));
        toolbarWheel = qobject_cast<QWidget*>(part("toolbarWheel"));
        toolbar = qobject_cast<ControlKit::WpfPopupWnd*>(part("toolbar"));
        for (QWidget* named :
             std::initializer_list<QWidget*>{previewImage, animBorder, wheelImage, toolbarWheel, toolbar})
            if (named)
                named->setObjectName(ui::FrameworkElement::From(named)->Name());
        if (previewImage)
            previewImage->installEventFilter(q);
        if (wheelImage)
            wheelImage->SetValue(KorvaneImage::TevBitmapIdProperty,
                                 R::getWheelProjectionIconID(q->ViewDirection()));
        if (toolbarWheel) {
            // The strip reacts to the mouse coming over it, as a button that clicks on hover.
            toolbarWheel->setFocusPolicy(Qt::NoFocus);
            toolbarWheel->installEventFilter(q);
        }
        if (toolbar)
            InitToolbar(toolbar);
        toolbarTimer.setSingleShot(true);
        toolbarTimer.setInterval(ToolbarTimeoutMs);
        QObject::connect(&toolbarTimer, &QTimer::timeout, q, [this] { OnToolbarTimer(); });
        templated = true;
    }

    void InitToolbar(ControlKit::WpfPopupWnd* strip) {
        strip->setFocusPolicy(Qt::NoFocus);
        strip->SetValue(ui::FrameworkElement::VisibilityProperty, ui::Visibility::Collapsed);
        // The strip sits at the bottom: its drop-downs open upwards.
        strip->SetPopupPlacement(ControlKit::WpfPopupWnd::PlacementTop);
        QObject::connect(strip, &ControlKit::WpfPopupWnd::StatusChanged, q,
                         [this](const ControlKit::StatusEventArgs& args) {
                             // The value arrives as a floating-point number; rounding instead of
                             // cutting off makes 1.9999 a 2 and not a 1.
                             OnToolbarStatus(int(args.Status), int(args.Type), std::llround(args.Value));
                         });
        for (int toggle : kHiddenToggles)
            strip->SetToggleButtonVisibility(ControlKit::ToggleButton(toggle), false);
        strip->SetProjection(q->ViewDirection());
        strip->RemoveComboBoxItems(ViewTypeCombo);
        for (unsigned id : kViewTypeTexts) {
            // Zero-filled, so a text that is not found leaves an empty entry. The entry is added
            // all the same, which keeps the positions of those after it.
            wchar_t text[TextCapacity] = {};
            ll_get_text(id, text, TextCapacity);
            strip->AddComboBoxItem(ViewTypeCombo, QString::fromWCharArray(text));
        }
        strip->SetRenderType(int(q->ViewType()));
    }

    void DrawPreviewData() {
        if (!previewImage)
            return;
        // Each change gets a new drawer instead of new parameters for the old one. A worker still
        // drawing with the old one shares its ownership and finishes with the range, data and
        // direction it was given.
        auto fresh = std::make_shared<WpfGuiHelpers::ArrayDataDrawer>();
        fresh->BackgroundDrawing(true);
        fresh->SetParams(start, end, arrayData, viewData, q->ViewDirection());
        previewImage->SetValue(KorvaneImage::IsDPIDependentDrawingProperty, true);
        // The image lets go of the old drawer before it goes.
        previewImage->SetValue(KorvaneImage::ImageDrawerProperty,
                               static_cast<WpfGuiHelpers::IKorvaneImageDrawer*>(fresh.get()));
        // The image was given a plain pointer, so this member is what keeps the drawer alive for
        // it. Assigning here releases the previous drawer, which the image no longer refers to.
        drawer = std::move(fresh);
    }

    // Returns true only when this call built the view, which then already has its projection,
    // render type and any data. False means either that a condition is missing or that a finished
    // view exists, so callers test hosted and hostedInitialised before feeding it. A border of 0
    // by 0 has not been laid out yet; resizeEvent tries again once there is a size.
    bool CreateAnimControl() {
        if (!templated || !Is3D() || !visible || !animationsComplete || !animBorder ||
            (animBorder->width() == 0 && animBorder->height() == 0) || (hosted && hostedInitialised))
            return false;
        if (hosted) {
            // Built before but not initialised: start afresh.
            DisposeAnimControl();
        }
        // The view receives a plain pointer to the helper, so the helper is created before it and,
        // in DisposeAnimControl, released after it.
        helper = std::make_unique<UniDataViewControlHelper>(q);
        auto* view = new KorvaneWpfHostedControls::WpfUniDataViewControl(helper.get());
        animBorder->SetChild(view);
        hosted = view;
        // The view is placed in the border and shown before its window is built and initialised;
        // projection, render type and data follow only then.
        view->show();
        view->BuildWindowCore();
        view->InitializeControl();
        view->SetProjection(q->ViewDirection());
        view->SetRenderType((unsigned long long)(q->ViewType()));
        if (arrayData)
            view->SetData(arrayData);
        // Set last: if a step above throws, hosted is set but this is not, and the next call
        // disposes of the half-built view and starts again.
        hostedInitialised = true;
        return true;
    }

    // Can be called with nothing built, since deleting a null pointer does nothing; hiding,
    // unloading and destruction all call it without asking. The conditions in CreateAnimControl
    // are left alone, so a later call can build a new view.
    void DisposeAnimControl() {
        // The border holds its child weakly: deleting the view empties it.
        delete hosted.data();
        hosted = nullptr;
        hostedInitialised = false;
        helper.reset();
    }

    void ShowHosted(bool show) {
        if (animBorder)
            animBorder->setVisible(show);
        if (hosted)
            hosted->setVisible(show);
    }

    void ReportViewChange() {
        if (CTevMaskeWpfWindow* mask = TopMask())
            mask->ClickEventEx(q, nullptr, ViewChangedAction);
    }

    // Paints the picture, or creates (or feeds) the hosted view.
    void Show() {
        if (Is3D()) {
            if (previewImage)
                previewImage->hide();
            ShowHosted(true);
            // A view built by this call already has the data; only one that existed before is fed
            // here.
            if (!CreateAnimControl() && hosted && hostedInitialised && arrayData)
                hosted->SetData(arrayData);
        } else {
            ShowHosted(false);
            if (previewImage)
                previewImage->show();
            DrawPreviewData();
        }
    }

    void ShowToolbar() {
        if (!toolbar)
            return;
        if (toolbar->GetValue(ui::FrameworkElement::VisibilityProperty) == ui::Visibility::Collapsed)
            toolbar->SetValue(ui::FrameworkElement::VisibilityProperty, ui::Visibility::Visible);
        toolbar->raise();
        // Starting a running timer begins its interval anew, so each time the pointer enters the
        // wheel strip the toolbar gets the full time again.
        toolbarTimer.start();
    }

    void CollapseToolbar() {
        toolbarTimer.stop();
        if (toolbar)
            toolbar->SetValue(ui::FrameworkElement::VisibilityProperty, ui::Visibility::Collapsed);
    }

    void OnToolbarTimer() {
        toolbarTimer.stop();
        // Where the pointer is, not Qt's hover state: a closed popup may leave that stale.
        const bool overToolbar = toolbar && toolbar->isVisible() &&
                                 toolbar->rect().contains(toolbar->mapFromGlobal(QCursor::pos()));
        // The timer is single-shot, so it is started again for as long as the list is open or the
        // pointer is over the toolbar. The toolbar collapses at the first timeout that finds
        // neither.
        if (!toolbarPopupOpen && !overToolbar)
            CollapseToolbar();
        else
            toolbarTimer.start();
    }

    // Changes here go through the public setters, so a choice on the toolbar takes the same path
    // as one made in code, and the property handlers bring toolbar and picture into line.
    void OnToolbarStatus(int status, int type, long long value) {
        switch (R::ToolbarStatusOf(status, type)) {
        case UniDataViewRules::ToolbarStatusEffect::Direction:
            // For a direction button the status number is itself the direction: status 5 sets
            // direction 5.
            q->SetViewDirection(status);
            break;
        case UniDataViewRules::ToolbarStatusEffect::PopupOpened:
            toolbarPopupOpen = true;
            break;
        case UniDataViewRules::ToolbarStatusEffect::PopupClosed:
            toolbarPopupOpen = false;
            break;
        case UniDataViewRules::ToolbarStatusEffect::ZoomAll:
            if (hosted)
                q->ZoomShowAll();
            break;
        case UniDataViewRules::ToolbarStatusEffect::ViewType:
            // A value that is no view type gives an empty result and leaves the current type as it
            // is.
            if (const auto type3 = R::ViewTypeOf(value))
                q->SetViewType(FromRules(*type3));
            break;
        case UniDataViewRules::ToolbarStatusEffect::None:
            break;
        }
    }
};

UniDataViewControl::UniDataViewControl(QWidget* parent)
    : ui::UserControl(parent), d(std::make_unique<Private>()) {
    // Must come before the template is applied: TakeParts looks up the parts and reads the
    // properties through q.
    d->q = this;
    if (const auto shared = SharedTemplate())
        SetValue(TemplateProperty, shared);
    ApplyTemplate();
}

UniDataViewControl::~UniDataViewControl() {
    d->toolbarTimer.stop();
    d->DisposeAnimControl();
    // The private data, and with it the drawer, is destroyed before the base class deletes the
    // child widgets. Without this the image would for a while point to a drawer that is gone.
    if (d->previewImage)
        d->previewImage->SetValue(KorvaneImage::ImageDrawerProperty,
                                  static_cast<WpfGuiHelpers::IKorvaneImageDrawer*>(nullptr));
}

// Only the pointers are kept. Redraw, Show and later view changes use them again, so the caller
// must keep the data alive or call this with null before it goes. Null also resets the range and
// the view data. In 3D a null is passed on to an existing view, whereas Show feeds it only when
// there is data.
void UniDataViewControl::SetData(ArrayData* arrayData, int arrayDataStart, int arrayDataEnd,
                                 void* ansichtData) {
    d->arrayData = arrayData;
    d->start = arrayData ? arrayDataStart : 0;
    d->end = arrayData ? arrayDataEnd : 0;
    d->viewData = arrayData ? ansichtData : nullptr;
    if (!d->Is3D())
        d->DrawPreviewData();
    else if (!d->CreateAnimControl() && d->hosted && d->hostedInitialised)
        d->hosted->SetData(arrayData);
}

// Only records the state: the 3D view is created by the next call that tries, such as Show,
// SetData or a resize.
void UniDataViewControl::SetAnimationsComplete(bool complete) {
    d->animationsComplete = complete;
}

void UniDataViewControl::Redraw() {
    SetData(d->arrayData, d->start, d->end, d->viewData);
}

void UniDataViewControl::SetViewFromIProjType(int value) {
    // The current direction and type go in with the value, so the result can depend on them.
    // Direction and type are then set one after the other as two property changes, so with
    // ExternalHandling on one call can report more than one view change.
    const UniDataViewChoice choice = R::ViewFromIProjType(value, {ViewDirection(), ToRules(ViewType())});
    SetViewDirection(choice.direction);
    SetViewType(FromRules(choice.viewType));
}

void UniDataViewControl::SetViewFromInt(int value) {
    const UniDataViewChoice choice = R::ViewFromInt(value);
    SetViewDirection(choice.direction);
    SetViewType(FromRules(choice.viewType));
}

int UniDataViewControl::GetIProjTypeFromProjection() const {
    return R::IProjTypeFromProjection({ViewDirection(), ToRules(ViewType())});
}

KorvaneImage* UniDataViewControl::PreviewImage() const {
    return d->previewImage;
}

QWidget* UniDataViewControl::AnimBorder() const {
    return d->animBorder;
}

KorvaneImage* UniDataViewControl::WheelImage() const {
    return d->wheelImage;
}

QWidget* UniDataViewControl::ToolbarWheel() const {
    return d->toolbarWheel;
}

ControlKit::WpfPopupWnd* UniDataViewControl::Toolbar() const {
    return d->toolbar;
}

KorvaneWpfHostedControls::WpfUniDataViewControl* UniDataViewControl::HostedView() const {
    return d->hosted;
}

bool UniDataViewControl::IsToolbarShown() const {
    // Goes by the property and not by what is on screen, so it can be true while the whole control
    // is hidden.
    return d->toolbar &&
           d->toolbar->GetValue(ui::FrameworkElement::VisibilityProperty) != ui::Visibility::Collapsed;
}

ArrayData* UniDataViewControl::Data() const {
    return d->arrayData;
}

KorWEN_TypeItem UniDataViewControl::GetKorvaneType() const {
    // Follows the current view type, so the answer changes when the user switches between the
    // picture and 3D.
    return d->Is3D() ? KorWEN_TypeItem::AnimationButton : KorWEN_TypeItem::PreviewPicture;
}

void UniDataViewControl::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

std::optional<double> UniDataViewControl::GetItemValue(std::uint32_t valueType) const {
    // Both queries get the same number, direction and view type combined into one code; any other
    // query has no value here.
    if (valueType == ProjectionQuery || valueType == ButtonAttributeQuery)
        return double(GetIProjTypeFromProjection());
    return std::nullopt;
}

bool UniDataViewControl::OnLoadFromStorage(const QString& propertyUid, const QVariant& value) {
    // Only a variant that really holds an int is accepted: the text "2" or the double 2.0 is
    // refused, although toInt could convert both.
    if (value.metaType() != QMetaType::fromType<int>())
        return false;
    if (propertyUid == QLatin1String("Projection")) {
        // Sets the view type as well as the direction, so a ViewType loaded after Projection
        // replaces the one set here.
        SetViewFromInt(value.toInt());
        return true;
    }
    if (propertyUid == QLatin1String("ViewType")) {
        const auto type = R::ViewTypeOf(value.toInt());
        if (!type)
            return false; // a damaged store changes nothing
        SetViewType(FromRules(*type));
        return true;
    }
    return false;
}

QVariant UniDataViewControl::OnSaveToStorage(const QString& propertyUid) {
    if (propertyUid == QLatin1String("Projection"))
        return ViewDirection();
    if (propertyUid == QLatin1String("ViewType"))
        return int(ViewType());
    return {};
}

void UniDataViewControl::OnLoaded() {
    ui::UserControl::OnLoaded();
    // Done before Show, so the first picture or 3D view already has the stored choice. The stored
    // type is checked and skipped if it is no view type.
    if (GetValue(LibraryPersistenceProperty)) {
        if (const auto type = R::ViewTypeOf(GetPreviewViewType()))
            SetViewType(FromRules(*type));
        SetViewDirection(GetPreviewProjection());
    }
    d->Show();
}

void UniDataViewControl::OnUnloaded() {
    // The counterpart of OnLoaded: the choice is handed back on unloading, so the next preview
    // with LibraryPersistence on starts from it.
    if (GetValue(LibraryPersistenceProperty)) {
        SetPreviewViewType(int(ViewType()));
        SetPreviewProjection(ViewDirection());
    }
    d->DisposeAnimControl();
    ui::UserControl::OnUnloaded();
}

void UniDataViewControl::showEvent(QShowEvent* event) {
    ui::UserControl::showEvent(event);
    d->visible = true;
    d->Show();
}

void UniDataViewControl::hideEvent(QHideEvent* event) {
    ui::UserControl::hideEvent(event);
    // Cleared before the view is destroyed, so nothing can build a new one while the control is
    // hidden; showEvent sets it again and Show rebuilds the view.
    d->visible = false;
    d->DisposeAnimControl();
    d->CollapseToolbar();
}

void UniDataViewControl::resizeEvent(QResizeEvent* event) {
    ui::UserControl::resizeEvent(event);
    // The frame of the hosted view gets its size only now; a waiting 3D view can be made.
    if (d->Is3D() && d->visible && !d->hosted)
        d->CreateAnimControl();
}

void UniDataViewControl::AttachTemplateRoot(std::unique_ptr<QWidget> root) {
    SetContent(root.release());
}

void UniDataViewControl::OnApplyTemplate() {
    ui::UserControl::OnApplyTemplate();
    d->TakeParts();
}

bool UniDataViewControl::eventFilter(QObject* watched, QEvent* event) {
    // The filter only watches: events are passed on to the base class below, so the strip and the
    // image still handle them.
    if (watched == d->toolbarWheel && event->type() == QEvent::Enter)
        d->ShowToolbar();
    if (watched == d->previewImage && event->type() == QEvent::MouseButtonRelease) {
        const auto button = static_cast<QMouseEvent*>(event)->button();
        // Other buttons, such as the middle one, are not reported to the mask.
        if (button == Qt::LeftButton || button == Qt::RightButton)
            if (CTevMaskeWpfWindow* mask = TopMask())
                mask->ClickEventEx(this, event,
                                   int(button == Qt::LeftButton ? KorWEN_ActionType::LeftButton
                                                                : KorWEN_ActionType::ContextMenu));
    }
    return ui::UserControl::eventFilter(watched, event);
}

// Switches between picture and hosted view. With ExternalHandling on, a change to WireFrame does
// not redraw the picture here but reports the change, leaving it to the mask's handler to supply
// new data. The report comes after the widgets have been switched, so that handler finds the new
// state in place.
void UniDataViewControl::OnViewTypeChanged(const ViewTypeEnum& oldValue, const ViewTypeEnum& newValue) {
    if (!d || !d->templated)
        return;
    const bool external = GetValue(ExternalHandlingProperty);
    ControlKit::WpfPopupWnd* strip = Toolbar();
    if (newValue == ViewTypeEnum::WireFrame) {
        if (!external)
            d->DrawPreviewData();
        // The hosted view is kept, hidden, for the next 3D view.
        d->ShowHosted(false);
        if (d->previewImage)
            d->previewImage->show();
        if (external)
            d->ReportViewChange();
        if (strip) {
            strip->SetRenderType(0);
            strip->SetToggleButtonVisibility(ZoomAllToggle, false);
        }
        return;
    }
    if (d->previewImage)
        d->previewImage->hide();
    d->ShowHosted(true);
    const bool created = d->CreateAnimControl();
    const bool between3D = R::Is3D(ToRules(oldValue));
    // A kept view coming back from WireFrame may be out of date, because OnViewDirectionChanged
    // does not feed it while the picture is shown: if the direction went from 1 to 5 meanwhile,
    // the view still has 1 and gets 5 here. A view built just now has both values already.
    if (!created && d->hosted && d->hostedInitialised && !between3D) {
        d->hosted->SetProjection(ViewDirection());
        d->hosted->SetRenderType((unsigned long long)(newValue));
    }
    if (strip) {
        strip->SetRenderType(int(newValue));
        strip->SetToggleButtonVisibility(ZoomAllToggle, true);
    }
    if (external)
        d->ReportViewChange();
}

void UniDataViewControl::OnViewDirectionChanged(const int&, const int& newValue) {
    if (!d || !d->templated)
        return;
    if (ControlKit::WpfPopupWnd* strip = Toolbar())
        strip->SetProjection(newValue);
    if (d->wheelImage)
        d->wheelImage->SetValue(KorvaneImage::TevBitmapIdProperty, R::getWheelProjectionIconID(newValue));
    // An existing 3D view takes the new direction itself, without a report or a new picture. A 3D
    // view not built yet misses nothing, as CreateAnimControl reads the current direction when it
    // builds one.
    if (d->Is3D() && d->hosted && d->hostedInitialised)
        d->hosted->SetProjection(newValue);
    else if (GetValue(ExternalHandlingProperty))
        d->ReportViewChange();
    else
        d->DrawPreviewData();
}

} // namespace KorvaneWpfControls
