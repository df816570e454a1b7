#pragma once

#include "engine/windows/i_korvane_wpf_dialog.h"
#include "engine/windows/wpf_control_init_object.h"
#include "include/formloom/formloom_export.h"
#include "include/tevkor/window_handle.h"

#include "platform/ui/window.h"

#include <memory>

namespace KorvaneWpfControls {

// The window every framework window derives from: the same frame, placement by the window helper, the
// process-wide count of created and active dialogs, focus repair on activation, a right-button double
// click that presses the dialog bar's OK, and the document context its controls receive.
class FORMLOOM_EXPORT KorvaneDialog : public ui::Window, public IKorvaneWpfDialog {
    Q_OBJECT
public:
    // Document context of a control (attached to any element); attaching checks the control's needs.
    static const ui::Property<WpfControlInitObjectPtr> WpfControlInitObjectProperty;
    // After its first sizing to content, the window stops sizing to content.
    static const ui::Property<bool> SizeToContentFirstTimeOnlyProperty;
    static const ui::Property<bool> HasMinimizeBoxProperty;
    static const ui::Property<bool> HasMaximizeBoxProperty;

    explicit KorvaneDialog(QWidget* owner = nullptr);
    ~KorvaneDialog() override;

    // Process-wide bookkeeping; safe to call from any thread.
    static bool IsAnyInstanceActive();
    static bool IsAnyInstanceCreated();
    static bool IsWpfInModalState();
    // The dialog activated last while any is active; null once it closed or none is active. GUI thread.
    static IKorvaneWpfDialog* GetActiveInstance();
    // The handle of that dialog; usable from any thread.
    static HWND GetActiveInstanceHandle();
    // Marks the GUI thread's modal state (entered and left around a modal loop).
    static void SetWpfInModalState(bool modal);
    // When the active dialog has a dialog bar, asks it to focus its default button; true then.
    static bool SetAutomaticFocusAfterTextBoxEditing();

    static WpfControlInitObjectPtr GetWpfControlInitObject(const ui::DependencyObject& element);
    // Attaches a document context; throws runtime::ArgumentException when the element cannot take it.
    static void SetWpfControlInitObject(ui::DependencyObject& element, const WpfControlInitObjectPtr& value);

    // --- IKorvaneWpfDialog
    QObject* GetGUIObject() override { return this; }
    ITevNativeDataMarshaller* GetNativeDataMarshaller() override { return nullptr; }
    bool WantsKeyboardMsgWhenModeless(unsigned virtualKey) override;

    // Enables or disables input to the window without greying it or its owned windows.
    void EnableWindow(bool enable);
    // Whether the window takes input (see EnableWindow).
    bool IsWindowEnabled() const;
    // True from the start of closing until a close is cancelled.
    bool IsClosing() const;
    // The window's handle; null until the native window exists. Any thread: the lookup runs on the GUI
    // thread.
    HWND Win32Handle();

    // Gives the focus to the dialog bar's default button; the mask window has its own rule.
    virtual void SetInitialFocus();

protected:
    // Hooks for the legacy mask window's timing: before the window is styled and placed, and after the
    // initial focus was set on Loaded.
    virtual void OnSourceInitializing() {}
    virtual void OnLoadedDone() {}

    void OnClosing(ui::CancelEventArgs& args) override;
    void OnPropertyChanged(const ui::PropertyChange& change) override;

private:
    friend class KorvaneDialogInput;
    void HandleSourceInitialized();
    void HandleLoaded();
    void HandleActivated();
    void HandleDeactivated();
    void HandleClosed();
    void HandleDoubleClick(Qt::MouseButton button);
    void RepairFocus();
    void Forget();
    void ApplyFrameStyle();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
