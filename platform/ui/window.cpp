/*
 * Implements a top-level window on a QWidget, with cancellable closing, a modal loop and
 * property-driven size and place. Showing goes through setVisible, which sizes and places the
 * window before it appears. Closing runs from Close through RunClosing to FinishClose, with
 * m_closing and m_closed keeping that sequence from being entered twice. ShowDialog nests an event
 * loop and publishes it in m_loop, which FinishClose, Hide and the destructor quit.
 */
#include "platform/ui/window.h"

#include "platform/ui/component_dispatcher.h"

#include "platform/runtime/exceptions.h"
#include "platform/ui/button.h"
#include "platform/win/window_destroyed_event.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace ui {

const Property<QString> Window::TitleProperty{"Title", &Window::staticMetaObject, QString()};
const Property<Window::SizeToContent> Window::SizeToContentProperty{
    "SizeToContent", &Window::staticMetaObject, SizeToContent::Manual};
const Property<Window::ResizeMode> Window::ResizeModeProperty{"ResizeMode", &Window::staticMetaObject,
                                                              ResizeMode::CanResize};
const Property<Window::WindowStartupLocation> Window::WindowStartupLocationProperty{
    "WindowStartupLocation", &Window::staticMetaObject, WindowStartupLocation::Manual};
const Property<bool> Window::ShowInTaskbarProperty{"ShowInTaskbar", &Window::staticMetaObject, true};
const Property<double> Window::LeftProperty{"Left", &Window::staticMetaObject, qQNaN()};
const Property<double> Window::TopProperty{"Top", &Window::staticMetaObject, qQNaN()};

Window::Window(QWidget* owner) : ContentControl(owner, Qt::Dialog) {}

Window::~Window() {
    // Deleting a window shown by ShowDialog must end its loop, or exec() would go on waiting for a
    // window that is gone.
    if (m_loop)
        m_loop->quit();
}

QWidget* Window::Owner() const {
    return parentWidget();
}

void Window::SetOwner(QWidget* owner) {
    // Passing the flags keeps this a top-level window; the one-argument setParent would drop the
    // window flag and embed it in the owner.
    setParent(owner, windowFlags());
}

void Window::Show() {
    show();
}

void Window::setVisible(bool visible) {
    // Taken before the base call, which changes isVisible(). Showing a window that is already
    // visible neither places nor activates it again.
    const bool showing = visible && !isVisible();
    if (showing) {
        // This must precede the base call, because ApplySizeAndPlace moves the window only while
        // it is hidden. Clearing m_closed lets a closed window be shown and closed again.
        ApplySizeAndPlace();
        m_closed = false;
    }
    ContentControl::setVisible(visible);
    // A window that shows takes the keyboard, as it does on the platforms whose dialogs this class models.
    // Window managers need not focus a new tool window by themselves, so the request is explicit.
    if (showing && isWindow() && isVisible() && !testAttribute(Qt::WA_ShowWithoutActivating))
        activateWindow();
}

std::optional<bool> Window::ShowDialog() {
    if (isVisible())
        throw runtime::InvalidOperationException(
            QStringLiteral("ShowDialog can be called only on a hidden window."));
    // A handler may delete the window while the loop runs; after that no member may be touched, so
    // the guard is tested before the cleanup below.
    QPointer<Window> self = this;
    m_dialogResult.reset();
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    m_loop = &loop;
    {
        ComponentDispatcher::ModalScope modal;
        Show();
        // A handler may close or hide the window during Show(). A quit() that comes before exec()
        // has no effect, so the loop must not be entered then.
        if (isVisible())
            loop.exec(QEventLoop::DialogExec);
    }
    if (!self)
        return std::nullopt;
    m_loop = nullptr;
    setWindowModality(Qt::NonModal);
    return m_dialogResult;
}

void Window::Close() {
    // m_closing makes a Close() called from a Closing handler do nothing; m_closed does the same
    // for a second close until the window is shown anew.
    if (m_closing || m_closed)
        return;
    if (!RunClosing()) {
        m_dialogResult.reset(); // a cancelled close takes the result back
        return;
    }
    FinishClose();
}

bool Window::RunClosing() {
    m_closing = true;
    QPointer<Window> self = this;
    CancelEventArgs args;
    OnClosing(args);
    if (!self)
        return false;
    if (args.cancel) {
        m_closing = false;
        return false;
    }
    // m_closing stays true on success. FinishClose clears it after hiding, so a Close() triggered
    // by the hiding is ignored.
    return true;
}

void Window::OnClosing(CancelEventArgs& args) {
    Closing.Raise(args);
}

// The flags are settled before Unloaded and Closed are raised, so a handler that calls Close()
// finds the window already closed. quit() only marks the loop: ShowDialog returns after these
// handlers have run.
void Window::FinishClose() {
    QPointer<Window> self = this;
    QWidget::hide();
    m_closing = false;
    m_closed = true;
    if (m_loop)
        m_loop->quit();
    RaiseUnloaded();
    if (self)
        Closed.Raise();
}

// Raises neither Closing nor Closed. A running ShowDialog returns with whatever result is stored
// at that point.
void Window::Hide() {
    QWidget::hide();
    if (m_loop)
        m_loop->quit();
}

void Window::Activate() {
    // Activation raises the window on every platform that can; raise() itself warns where it cannot.
    activateWindow();
}

bool Window::IsActive() const {
    return isActiveWindow();
}

void Window::SetDialogResult(std::optional<bool> result) {
    // Stored first, so that ShowDialog can return it once Close() ends the loop. Set from inside a
    // Closing handler, it is only stored, because Close() returns at once there.
    m_dialogResult = result;
    if (m_loop && isVisible())
        Close();
}

QAbstractButton* Window::FindButton(bool cancel) const {
    const auto& property = cancel ? Button::IsCancelProperty : Button::IsDefaultProperty;
    for (Button* b : findChildren<Button*>()) {
        // findChildren also descends into owned windows, whose buttons must not answer for this
        // one; the window() test leaves them out. The first match wins.
        if (b->window() == this && b->GetValue(property) && b->isEnabled() && b->isVisibleTo(this))
            return b;
    }
    return nullptr;
}

void Window::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Enter on the number pad carries KeypadModifier, so it is masked out. Ctrl+Enter is not plain
    // and goes to the base class.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        if (QAbstractButton* b = FindButton(key == Qt::Key_Escape)) {
            b->click();
            return;
        }
    }
    ContentControl::keyPressEvent(event);
}

bool Window::event(QEvent* e) {
    if (e->type() == win::WindowDestroyedEventType()) {
        // The native window went (with its owner, say): there is nobody left to ask, so no Closing. A close
        // in progress finishes by itself.
        if (!m_closed && !m_closing)
            FinishClose();
        return true;
    }
    switch (e->type()) {
    case QEvent::WindowActivate:
        Activated.Raise();
        break;
    case QEvent::WindowDeactivate:
        Deactivated.Raise();
        break;
    case QEvent::LayoutRequest:
        // The base class handles the new layout first, then the size is taken from the fresh hint.
        // Being visible, the window is resized but not moved.
        if (isVisible() && GetValue(SizeToContentProperty) != SizeToContent::Manual) {
            const bool result = ContentControl::event(e);
            ApplySizeAndPlace();
            return result;
        }
        break;
    default:
        break;
    }
    return ContentControl::event(e);
}

void Window::closeEvent(QCloseEvent* event) {
    // The frame's close button and QWidget::close() come here; our own Close() hides without an event.
    event->ignore();
    Close();
}

void Window::showEvent(QShowEvent* event) {
    if (!m_sourceInitialized) {
        m_sourceInitialized = true;
        SourceInitialized.Raise();
    }
    ContentControl::showEvent(event);
    if (!m_rendered) {
        m_rendered = true;
        // Raised once per window, from the event loop rather than inside the show. With `this` as
        // context the call is dropped if the window is deleted first.
        QTimer::singleShot(0, this, [this] { ContentRendered.Raise(); });
    }
}

void Window::ApplySizeAndPlace() {
    // Brings the layout up to date, so that sizeHint() reflects the present content.
    if (layout())
        layout()->activate();
    const QSize hint = sizeHint();
    const SizeToContent fit = GetValue(SizeToContentProperty);
    const double w = GetValue(WidthProperty);
    const double h = GetValue(HeightProperty);
    // Later steps override earlier ones: current size or hint, then finite Width and Height, then
    // SizeToContent. With Width 300, SizeToContent::Width and a hint 220 wide, the window becomes
    // 220 wide. NaN leaves a side alone.
    QSize size = isVisible() || testAttribute(Qt::WA_Resized) ? this->size() : hint;
    if (std::isfinite(w))
        size.setWidth(int(w));
    if (std::isfinite(h))
        size.setHeight(int(h));
    if (fit == SizeToContent::Width || fit == SizeToContent::WidthAndHeight)
        size.setWidth(hint.width());
    if (fit == SizeToContent::Height || fit == SizeToContent::WidthAndHeight)
        size.setHeight(hint.height());
    size = size.expandedTo(QSize(1, 1));
    if (GetValue(ResizeModeProperty) == ResizeMode::NoResize)
        setFixedSize(size);
    else
        resize(size);
    if (isVisible())
        return;
    const double left = GetValue(LeftProperty);
    const double top = GetValue(TopProperty);
    QRect area;
    switch (GetValue(WindowStartupLocationProperty)) {
    case WindowStartupLocation::CenterOwner:
        if (parentWidget()) {
            area = parentWidget()->window()->frameGeometry();
            break;
        }
        [[fallthrough]];
    case WindowStartupLocation::CenterScreen:
        if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
            area = s->availableGeometry();
        break;
    case WindowStartupLocation::Manual:
        break;
    }
    // Manual leaves the area invalid, so Left and Top count only then, and a non-finite one keeps
    // the current coordinate. Centring 400 by 300 on a 1920 by 1080 area at the origin: the centre
    // is (959, 539), so the window moves to (759, 389).
    if (area.isValid())
        move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    else if (std::isfinite(left) || std::isfinite(top))
        move(std::isfinite(left) ? int(left) : x(), std::isfinite(top) ? int(top) : y());
}

void Window::OnPropertyChanged(const PropertyChange& change) {
    const DependencyProperty& p = change.property;
    // Properties are static objects, so their addresses identify them.
    if (&p == &TitleProperty) {
        setWindowTitle(change.newValue.toString());
    } else if (&p == &ResizeModeProperty) {
        const auto mode = change.newValue.value<ResizeMode>();
        setWindowFlag(Qt::WindowMinimizeButtonHint, mode != ResizeMode::NoResize);
        setWindowFlag(Qt::WindowMaximizeButtonHint,
                      mode == ResizeMode::CanResize || mode == ResizeMode::CanResizeWithGrip);
    } else if (&p == &ShowInTaskbarProperty) {
        // Without a task-bar entry the window is a tool window of its owner.
        const bool visible = isVisible();
        setWindowFlag(Qt::Tool, !change.newValue.toBool());
        // Changing the flags of a shown window hides it, so it has to be shown again.
        if (visible)
            show();
    } else if ((&p == &WidthProperty || &p == &HeightProperty) && isVisible()) {
        ApplySizeAndPlace();
    }
    ContentControl::OnPropertyChanged(change);
}

} // namespace ui
