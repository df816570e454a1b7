#pragma once

#include "include/formloom/formloom_export.h"
#include "platform/win/window_handles.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

namespace KorvaneWpfControls {

// How the child window of a toolbar is made: its name, parent, place and size (physical pixels in the
// parent's client area), window style and the procedure that sees its messages first.
struct HwndSourceParameters {
    QString name;
    win::HWND parent = nullptr;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    win::DWORD style = 0;
    win::WindowProc hook;
};

// The window style bits the toolbars use.
namespace WindowStyle {
inline constexpr win::DWORD Child = 0x40000000;
inline constexpr win::DWORD Visible = 0x10000000;
inline constexpr win::DWORD ClipSiblings = 0x04000000;
} // namespace WindowStyle

// A child window that shows one root widget.
class FORMLOOM_EXPORT IHwndSourceWrapper {
public:
    virtual ~IHwndSourceWrapper() = default;
    // True while the wrapper holds a window.
    virtual bool IsValid() const = 0;
    // Makes the window, with `rootVisual` filling it. A failure is traced and leaves the wrapper invalid.
    virtual void Create(const HwndSourceParameters& parameters, QWidget* rootVisual) = 0;
    // The window's handle; null when there is none.
    virtual win::HWND GetHwnd() const = 0;
};

// At most one child window: a widget inside the parent's widget, with a handle whose procedure is the
// hook. Focus entering and leaving the window, and keys pressed in it, reach the hook as WM_SETFOCUS,
// WM_KILLFOCUS and WM_KEYDOWN.
class FORMLOOM_EXPORT HwndSourceWrapper final : public IHwndSourceWrapper {
public:
    HwndSourceWrapper();
    ~HwndSourceWrapper() override;
    HwndSourceWrapper(const HwndSourceWrapper&) = delete;
    HwndSourceWrapper& operator=(const HwndSourceWrapper&) = delete;

    bool IsValid() const override;
    void Create(const HwndSourceParameters& parameters, QWidget* rootVisual) override;
    win::HWND GetHwnd() const override;
    // Destroys the window; the root widget goes with it.
    void Dispose();
    // The window's widget; null when there is none.
    QWidget* Widget() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
