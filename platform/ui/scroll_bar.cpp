#include "platform/ui/scroll_bar.h"

#include "platform/runtime/type_registry.h"

#include <QLayout>

namespace ui {

namespace {

const bool g_registered = [] {
    runtime::TypeRegistry::Register<ScrollBar>(QString(), QStringLiteral("ScrollBar"));
    return true;
}();

} // namespace

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(parent), RangeBase(this) {
    (void)g_registered;
}

QSize ScrollBar::sizeHint() const {
    if (m_templated && layout())
        return layout()->sizeHint();
    return QScrollBar::sizeHint();
}

void ScrollBar::AttachTemplateRoot(std::unique_ptr<QWidget> root) {
    m_templated = true;
    FrameworkElement::AttachTemplateRoot(std::move(root));
    updateGeometry();
    update();
}

void ScrollBar::paintEvent(QPaintEvent* event) {
    if (!m_templated)
        QScrollBar::paintEvent(event);
}

// A templated bar's parts take the mouse, so the Qt control's own handling is passed over on
// purpose.
// NOLINTBEGIN(bugprone-parent-virtual-call)
void ScrollBar::mousePressEvent(QMouseEvent* event) {
    if (m_templated)
        QWidget::mousePressEvent(event);
    else
        QScrollBar::mousePressEvent(event);
}

void ScrollBar::mouseMoveEvent(QMouseEvent* event) {
    if (m_templated)
        QWidget::mouseMoveEvent(event);
    else
        QScrollBar::mouseMoveEvent(event);
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    if (m_templated)
        QWidget::mouseReleaseEvent(event);
    else
        QScrollBar::mouseReleaseEvent(event);
}

// The native bar's own scrolling menu would move the value past the element's rules.
void ScrollBar::contextMenuEvent(QContextMenuEvent* event) {
    QWidget::contextMenuEvent(event);
}
// NOLINTEND(bugprone-parent-virtual-call)

} // namespace ui
