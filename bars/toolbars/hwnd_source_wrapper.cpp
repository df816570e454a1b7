/*
 * Places a widget in a child window whose messages go to a hook, so toolbar code written for a
 * window procedure can work with Qt widgets. Create builds the container, its handle and a
 * MessageSource, and stores the first two last, so a failure leaves nothing half made. The
 * MessageSource belongs to the container and ends with it.
 */
#include "bars/toolbars/hwnd_source_wrapper.h"

#include "include/tevkor/general_utils.h"
#include "include/tevkor/resource_store.h"
#include "platform/win/messages.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <stdexcept>

namespace KorvaneWpfControls {

namespace {

constexpr int TraceCategory = 10;
constexpr int TraceLevel = 15;
constexpr win::WPARAM EscapeKey = 27;

// isAncestorOf does not count the widget itself, hence the separate comparison. Null is outside,
// so focus that goes to no widget counts as leaving.
bool Inside(const QWidget* widget, const QWidget* container) {
    return widget && container && (widget == container || container->isAncestorOf(widget));
}

// Turns Qt's focus changes and key presses inside the window into messages for its procedure.
class MessageSource final : public QObject {
public:
    MessageSource(QWidget* container, win::HWND hwnd)
        : QObject(container), m_container(container), m_hwnd(hwnd) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            // Only a crossing of the border sends a message: when focus moves between two widgets
            // inside, both flags are true and nothing is sent.
            const bool was = Inside(old, m_container);
            const bool is = Inside(now, m_container);
            if (!was && is)
                win::SendMessageW(m_hwnd, win::WM_SETFOCUS, 0, 0);
            else if (was && !is)
                win::SendMessageW(m_hwnd, win::WM_KILLFOCUS, 0, 0);
        });
        // Key events go to the focused child, so a filter on the container alone would miss them.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The type test makes the cast below valid and keeps out objects that are not widgets.
        if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
            Inside(static_cast<QWidget*>(watched), m_container)) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Escape alone is passed on; other keys stay with Qt.
            if (key->key() == Qt::Key_Escape)
                win::SendMessageW(m_hwnd, win::WM_KEYDOWN, EscapeKey, 0);
        }
        // False lets Qt go on delivering the event.
        return false;
    }

private:
    QPointer<QWidget> m_container;
    win::HWND m_hwnd;
};

} // namespace

struct HwndSourceWrapper::Private {
    QPointer<QWidget> container;
    win::HWND hwnd = nullptr;
};

HwndSourceWrapper::HwndSourceWrapper() : d(std::make_unique<Private>()) {}

HwndSourceWrapper::~HwndSourceWrapper() {
    Dispose();
}

bool HwndSourceWrapper::IsValid() const {
    // Both tests are needed: the parent may have deleted the container, or the handle may be
    // retired.
    return d->container && win::IsWindow(d->hwnd);
}

void HwndSourceWrapper::Create(const HwndSourceParameters& parameters, QWidget* rootVisual) {
    // The former window goes even if the new one fails. Its root widget is deleted with it, so
    // that widget must not be passed in again.
    Dispose();
    QWidget* container = nullptr;
    try {
        QWidget* parent = win::WidgetFromWindow(parameters.parent);
        if (!parent)
            throw std::runtime_error("the parent window shows no widget");
        container = new QWidget(parent);
        container->setObjectName(parameters.name);
        auto* layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        if (rootVisual) {
            layout->addWidget(rootVisual);
            // Moving a widget to a new parent hides it, so it is shown explicitly.
            rootVisual->show();
        }
        const win::HWND hwnd = win::CreateWindowForWidget(container, parameters.parent, parameters.hook);
        if (!hwnd)
            throw std::runtime_error("no window handle");
        new MessageSource(container, hwnd);
        win::SetWindowPos(hwnd, nullptr, parameters.x, parameters.y, parameters.width, parameters.height,
                          win::SWP_NOZORDER | win::SWP_NOACTIVATE);
        if (parameters.style & WindowStyle::Visible)
            container->show();
        d->container = container;
        d->hwnd = hwnd;
    } catch (...) {
        QTR_traceModul(TraceCategory, TraceLevel, "ERROR: HwndSourceWrapper threw an expection.\n");
        // Null here means that the parent lookup failed before the root widget was touched.
        if (container) {
            // The root widget stays with its owner.
            if (rootVisual && rootVisual->parentWidget() == container)
                rootVisual->setParent(container->parentWidget());
            delete container;
        }
        d->container = nullptr;
        d->hwnd = nullptr;
    }
}

win::HWND HwndSourceWrapper::GetHwnd() const {
    return IsValid() ? d->hwnd : nullptr;
}

void HwndSourceWrapper::Dispose() {
    // The handle is retired with its widget; the hook is not called, since its owner is the one
    // disposing.
    QPointer<QWidget> container = d->container;
    // The members are cleared before the delete, so a call during the destruction already finds
    // the wrapper invalid.
    d->hwnd = nullptr;
    d->container = nullptr;
    delete container.data();
}

QWidget* HwndSourceWrapper::Widget() const {
    return d->container;
}

} // namespace KorvaneWpfControls
