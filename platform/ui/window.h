#pragma once

#include "platform/ui/content_control.h"

#include <QPointer>

#include <optional>

class QAbstractButton;
class QEventLoop;

namespace ui {

// A top-level window with one content. Shown modeless with Show() or modal with ShowDialog(), which
// returns the DialogResult. Closing can be cancelled by a handler; Escape presses the IsCancel button and
// Enter the IsDefault one. When its native window is destroyed (win::DestroyWindow on its handle or its
// owner's), it closes without Closing.
class PLATFORM_EXPORT Window : public ContentControl {
    Q_OBJECT
public:
    enum class SizeToContent { Manual, Width, Height, WidthAndHeight };
    Q_ENUM(SizeToContent)
    enum class ResizeMode { NoResize, CanMinimize, CanResize, CanResizeWithGrip };
    Q_ENUM(ResizeMode)
    enum class WindowStartupLocation { Manual, CenterScreen, CenterOwner };
    Q_ENUM(WindowStartupLocation)

    static const Property<QString> TitleProperty;
    static const Property<SizeToContent> SizeToContentProperty;
    static const Property<ResizeMode> ResizeModeProperty;
    static const Property<WindowStartupLocation> WindowStartupLocationProperty;
    static const Property<bool> ShowInTaskbarProperty;
    static const Property<double> LeftProperty; // NaN: placed by the startup location
    static const Property<double> TopProperty;

    explicit Window(QWidget* owner = nullptr);
    ~Window() override;

    // The window this one belongs to: it stays above it and is centred on it with CenterOwner.
    QWidget* Owner() const;
    void SetOwner(QWidget* owner);

    // Shows the window modeless and activates it (unless it has Qt::WA_ShowWithoutActivating).
    void Show();
    // Shows the window modal and returns when it closes or hides: the DialogResult then. Throws
    // runtime::InvalidOperationException when the window is already shown.
    std::optional<bool> ShowDialog();
    // Asks the window to close: Closing may cancel; otherwise it hides and raises Closed.
    void Close();
    void Hide();
    // Brings the window to the front and gives it the keyboard.
    void Activate();
    bool IsActive() const;

    std::optional<bool> DialogResult() const { return m_dialogResult; }
    // Setting a result while shown by ShowDialog closes the window.
    void SetDialogResult(std::optional<bool> result);

    Event<> SourceInitialized;
    Event<> Activated;
    Event<> Deactivated;
    Event<CancelEventArgs&> Closing;
    Event<> Closed;
    Event<> ContentRendered;

protected:
    // Raises Closing; a derived window may look at the outcome after calling the base.
    virtual void OnClosing(CancelEventArgs& args);
    bool event(QEvent* event) override;
    void setVisible(bool visible) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void OnPropertyChanged(const PropertyChange& change) override;

private:
    bool RunClosing();
    void FinishClose();
    void ApplySizeAndPlace();
    QAbstractButton* FindButton(bool cancel) const;

    QPointer<QEventLoop> m_loop;
    std::optional<bool> m_dialogResult;
    bool m_closing = false;
    bool m_closed = false;
    bool m_sourceInitialized = false;
    bool m_rendered = false;
};

} // namespace ui
