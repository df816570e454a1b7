/*
 * Produces mask windows from three sources: a compiled XAML class, XAML text, or an empty window
 * built in code. GetCreatedWindow runs a factory's Produce at most once and remembers the answer,
 * and FirstMaskWindow walks a list of factories until one yields a mask window. The two loading
 * factories need a valid id and pass their window through WithCanvas so that its canvas for dialog
 * items is found; the dynamic one sets up canvas, title and settings itself.
 */
#include "engine/windows/wpf_window_factories.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/cwpf_window_helper.h"
#include "engine/windows/i_korvane_dialog_manager_hooks.h"
#include "engine/windows/i_mask_window_hooks.h"

#include "engine/startup/zuvadu_settings.h"
#include "services/persistence/korvane_persistence.h"

#include "platform/ui/panel.h"
#include "platform/win/native_path.h"

#include <QDir>

#include <atomic>
#include <mutex>

namespace KorvaneWpfControls {

namespace {

// A window loaded from XAML holds its controls in its first panel.
QWidget* WithCanvas(QWidget* window) {
    // The cast gives null for a null window as well, so a failed load passes through unchanged.
    if (auto* mask = qobject_cast<CTevMaskeWpfWindow*>(window))
        mask->RefreshMainCanvasForDialogItems();
    return window;
}

} // namespace

ITevMaskeWpfWindowFactory::~ITevMaskeWpfWindowFactory() = default;

QWidget* ITevMaskeWpfWindowFactory::GetCreatedWindow() {
    // A separate flag is needed because null is a valid answer: a factory that failed once is not
    // asked to load again.
    if (!m_asked) {
        m_asked = true;
        m_window = Produce();
    }
    return m_window;
}

CTevMaskeWpfWindow* ITevMaskeWpfWindowFactory::FirstMaskWindow(
    const std::vector<std::shared_ptr<ITevMaskeWpfWindowFactory>>& factories) {
    // The order of the list is the order of preference. Factories after the first mask window are
    // not asked, so their windows are never made.
    for (const auto& factory : factories) {
        QWidget* window = factory ? factory->GetCreatedWindow() : nullptr;
        if (auto* mask = qobject_cast<CTevMaskeWpfWindow*>(window))
            return mask;
        delete window; // no mask window: nobody else holds it
    }
    return nullptr;
}

QWidget* WpfWindowFactoryFromCompiledBaml::Produce() {
    static const wchar_t* const Section = L"Load XAML";
    IKorvaneDialogManagerHooks& timing = IKorvaneDialogManagerHooks::Current();
    timing.BeginTimingBlock(Section);
    QWidget* window = nullptr;
    // An invalid id skips the load but still reaches EndTimingBlock, which keeps the timing calls
    // paired.
    if (Id().IsIdentificationValid())
        window = WithCanvas(
            IMaskWindowHooks::Current().LoadWindowFromCompiledBaml(Id().Datei, Id().Tb, Id().Folge));
    timing.EndTimingBlock(Section);
    return window;
}

QWidget* WpfWindowFactoryFromXaml::Produce() {
    if (!Id().IsIdentificationValid())
        return nullptr;
    return WithCanvas(IMaskWindowHooks::Current().LoadWindowFromXaml(Id().Datei, Id().Tb, Id().Folge));
}

WpfWindowFactoryDynamically::WpfWindowFactoryDynamically(const WpfDialogID& id, int width, int height,
                                                         const wchar_t* title, int titleTextNumber,
                                                         const int* settings)
    : ITevMaskeWpfWindowFactory(id), m_width(width), m_height(height), m_title(title),
      m_titleTextNumber(titleTextNumber) {
    if (settings)
        std::copy(settings, settings + m_settings.size(), m_settings.begin());
}

QWidget* WpfWindowFactoryDynamically::Produce() {
    QDir().mkpath(win::NativePath(CWPFWindowHelper::GetZuvaduVadovezerPrivateFolder()));
    auto* window = new CTevMaskeWpfWindow;
    window->SetMaskId(Id());
    if (ui::Panel* canvas = window->MainCanvasForDialogItems()) {
        // Only the width has a lower bound: a template of 300 x 90 gives a canvas of 500 x 90.
        canvas->SetValue(ui::FrameworkElement::WidthProperty, double(std::max(m_width, MinimumWidth)));
        canvas->SetValue(ui::FrameworkElement::HeightProperty, double(m_height));
    }
    // For this mode PlaceWindowRect puts the window at the mouse pointer; a mask whose id is not
    // dynamic keeps the mode it has.
    if (Id().IsDynamic())
        WpfGuiPersistence::KorvanePersistence::SetWindowPositioningMode(
            *window, WpfGuiPersistence::WindowPositioningModes::PointerBased);
    window->SetIsCreatedFromXaml(false);
    if (DialogRuntimeSettings* settings = window->GetDialogRuntimeSettings())
        settings->Initialise(m_settings.data());
    // The caller's title pointer is first read here, not in the constructor; null gives an empty
    // title.
    window->SetValue(ui::Window::TitleProperty, m_title ? QString::fromWCharArray(m_title) : QString());
    window->SetTitleTextId(KorWenMaskTextId(Id().Tb, m_titleTextNumber));
    return window;
}

bool GetWpfFromXamlStyle(bool refresh) {
    static std::atomic<bool> cached{false};
    static std::once_flag once;
    bool readNow = refresh;
    // The first call reads the setting even when refresh is false; later calls read it again only
    // when refresh is true and otherwise return the stored answer.
    std::call_once(once, [&] { readNow = true; });
    if (readNow)
        cached = getZuvaduVadovezerDebugIntValue(ZuvaduSetting::WPFFromXAML) != 0;
    return cached;
}

} // namespace KorvaneWpfControls
