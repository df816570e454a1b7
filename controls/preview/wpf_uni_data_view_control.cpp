/*
 * Wraps the host's native 3D view as a hosted child window and saves and restores its camera,
 * render type and projection. createHostedWindow creates the native view, and InitializeControl
 * then starts it and applies settings that were loaded earlier. Settings that arrive after
 * initialisation are applied at once. Until the native view exists, setters do nothing and getters
 * fall back to neutral values or leave their outputs alone.
 */
#include "controls/preview/wpf_uni_data_view_control.h"

#include "controls/preview/uni_data_view_rules.h"
#include "include/tevkor/uni_data_view_control.h"
#include "legacy/model/tev_maske_wpf_visitor.h"

#include <QAbstractButton>
#include <QVariant>

#include <optional>

namespace KorvaneWpfHostedControls {

namespace {

namespace R = KorvaneWpfControls::UniDataViewRules;
constexpr int NeutralProjection = 1;
// The number of a toggle button of the view's own toolbar, as the toolbar sets it.
constexpr const char* ToggleNumberProperty = "toggleNumber";

} // namespace

IHostedUniDataViewControl::~IHostedUniDataViewControl() = default;

struct WpfUniDataViewControl::Private {
    // Not owned. The native view receives this raw pointer, so the listener must stay valid for as
    // long as the view may call it.
    IUniDataViewControlListener* listener = nullptr;
    std::unique_ptr<CUniDataViewControl> view;
    // Keeps the last settings that parsed, so that they can wait here until the native view is
    // initialised.
    std::optional<R::HostedViewSettings> stored;
    bool settingsLoaded = false;

    void Apply(const R::HostedViewSettings& s) {
        // Settings loaded too early are not lost by this return: they stay in stored, and
        // InitializeControl applies them.
        if (!view || !view->IsInitialized())
            return;
        const auto& p = s.eyeAndViewPoint;
        view->SetEyePointViewPoint(p[0], p[1], p[2], p[3], p[4], p[5]);
        view->SetRenderType(s.renderType);
        view->SetProjection(s.projection);
        // The projection moves the eye; the stored eye point wins.
        view->SetEyePointViewPoint(p[0], p[1], p[2], p[3], p[4], p[5]);
    }
};

WpfUniDataViewControl::WpfUniDataViewControl(IUniDataViewControlListener* listener, QWidget* parent)
    : Win32HostedWindow(parent), d(std::make_unique<Private>()) {
    d->listener = listener;
}

WpfUniDataViewControl::~WpfUniDataViewControl() {
    // Destroys the native view before the base class destructor runs.
    d->view.reset();
}

win::HWND WpfUniDataViewControl::createHostedWindow(int width, int height, win::HWND parent) {
    // On a repeated call the new view is built first, and the assignment then destroys the old
    // one. The window handle belongs to the view, so it is valid only while the view lives.
    d->view = std::make_unique<CUniDataViewControl>(parent, 0, 0, 0, width, height, d->listener);
    return d->view->GetHwnd();
}

void WpfUniDataViewControl::InitializeControl() {
    if (!d->view)
        return;
    d->view->InitializeControl();
    // Must follow the native initialisation, since Apply ignores a view that isn't initialised.
    // All-zero settings are skipped, which leaves the view with its own starting state.
    if (const std::optional<R::HostedViewSettings>& stored = d->stored; stored && stored->AnyNonZero())
        d->Apply(*stored);
}

bool WpfUniDataViewControl::IsInitialized() const {
    return d->view && d->view->IsInitialized();
}

void WpfUniDataViewControl::SetData(ArrayData* arrayData) {
    if (d->view)
        d->view->SetData(arrayData);
}

void WpfUniDataViewControl::SetProjection(int projection) {
    if (d->view)
        d->view->SetProjection(projection);
}

int WpfUniDataViewControl::GetProjection() const {
    return d->view ? d->view->GetProjection() : NeutralProjection;
}

void WpfUniDataViewControl::SetRenderType(unsigned long long renderType) {
    if (d->view)
        d->view->SetRenderType(renderType);
}

unsigned long long WpfUniDataViewControl::GetRenderType() const {
    return d->view ? d->view->GetRenderType() : 0;
}

void WpfUniDataViewControl::SetEyePointViewPoint(double eyeX, double eyeY, double eyeZ, double viewX,
                                                 double viewY, double viewZ) {
    if (d->view)
        d->view->SetEyePointViewPoint(eyeX, eyeY, eyeZ, viewX, viewY, viewZ);
}

void WpfUniDataViewControl::GetEyePointViewPoint(double& eyeX, double& eyeY, double& eyeZ, double& viewX,
                                                 double& viewY, double& viewZ) const {
    // Without a native view the six outputs keep the caller's values, so callers should set them
    // beforehand.
    if (d->view)
        d->view->GetEyePointViewPoint(eyeX, eyeY, eyeZ, viewX, viewY, viewZ);
}

void WpfUniDataViewControl::SetToolbarControlVisible(QAbstractButton* toggleButton, bool visible) {
    if (!d->view || !toggleButton)
        return;
    const QVariant number = toggleButton->property(ToggleNumberProperty);
    // A button that lacks the property is skipped; converting the missing value would give 0 and
    // address toggle number 0 instead.
    if (number.isValid())
        d->view->SetToolbarControlVisible(number.toInt(), visible);
}

void WpfUniDataViewControl::MoveWindow(int left, int top, int width, int height, bool repaint) {
    if (d->view)
        d->view->MoveWindow(left, top, width, height, repaint);
}

bool WpfUniDataViewControl::IsSettingsLoadedFromStorage() const {
    return d->settingsLoaded;
}

CUniDataViewControl* WpfUniDataViewControl::HostView() const {
    // The pointer is borrowed: null before createHostedWindow, and dangling once this control is
    // destroyed or creates its window again.
    return d->view.get();
}

void WpfUniDataViewControl::accept(KorvaneWpfControls::ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

bool WpfUniDataViewControl::OnLoadFromStorage(const QString& propertyUid, const QVariant& value) {
    if (propertyUid != QLatin1String("PersistenceSettings") ||
        value.metaType() != QMetaType::fromType<QString>())
        return false;
    const std::optional<R::HostedViewSettings> settings = R::ParsePersistenceSettings(value.toString());
    if (!settings)
        return false;
    d->stored = settings;
    // All-zero settings are accepted and return true, yet they neither touch the view nor mark
    // settings as loaded.
    if (settings->AnyNonZero()) {
        d->settingsLoaded = true;
        d->Apply(*settings);
    }
    return true;
}

QVariant WpfUniDataViewControl::OnSaveToStorage(const QString& propertyUid) {
    if (propertyUid != QLatin1String("PersistenceSettings"))
        return {};
    R::HostedViewSettings settings;
    // An uninitialised view has no state to read, so the defaults are written as
    // "0|0|0|0|0|0|0|0". Loading that text later leaves the view unchanged.
    if (IsInitialized()) {
        auto& p = settings.eyeAndViewPoint;
        d->view->GetEyePointViewPoint(p[0], p[1], p[2], p[3], p[4], p[5]);
        settings.renderType = d->view->GetRenderType();
        settings.projection = d->view->GetProjection();
    }
    return R::FormatPersistenceSettings(settings);
}

} // namespace KorvaneWpfHostedControls
