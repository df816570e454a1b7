#pragma once

#include "platform/ui/range_base.h"

#include <QScrollBar>

namespace ui {

// A scroll bar. Without a template it shows the native bar; with one it shows the template instead.
class PLATFORM_EXPORT ScrollBar : public QScrollBar, public RangeBase {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void AttachTemplateRoot(std::unique_ptr<QWidget> root) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool m_templated = false;
};

} // namespace ui
