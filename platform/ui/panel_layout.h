#pragma once

#include "platform/export.h"
#include "platform/ui/thickness.h"

#include <QLayout>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace ui {

// The base of our panels' layouts: an ordered list of child widgets, measured and placed by the shared
// layout rule. A subclass only says how much room its children need and which slot each one gets.
// `padding` is room kept free inside the edge (a border's thickness and padding).
class PLATFORM_EXPORT PanelLayout : public QLayout {
public:
    explicit PanelLayout(QWidget* parent = nullptr);
    ~PanelLayout() override;

    // The child widgets in the order they were added.
    std::vector<QWidget*> Widgets() const;
    void SetPadding(const Thickness& padding);
    const Thickness& Padding() const { return m_padding; }

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }

protected:
    // Room the children need inside the padding.
    virtual QSizeF Measure() const = 0;
    // Places every child inside `area` (padding already taken off).
    virtual void Arrange(const QRectF& area) = 0;
    // Places one child in its slot through the layout rule.
    static void Place(QWidget* widget, const QRectF& slot);
    static QSizeF DesiredOf(const QWidget* widget);

private:
    std::vector<QLayoutItem*> m_items;
    Thickness m_padding;
};

} // namespace ui
