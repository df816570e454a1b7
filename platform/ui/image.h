#pragma once

#include "platform/ui/framework_element.h"

#include <QPixmap>
#include <QWidget>

namespace ui {

// A picture: Source is a QIcon, QPixmap, QImage or a file or resource path (":/icons/x.svg"), drawn as
// Stretch says. Its natural size is the picture's.
class PLATFORM_EXPORT Image : public QWidget, public FrameworkElement {
    Q_OBJECT
public:
    enum class Stretch { None, Fill, Uniform, UniformToFill };
    Q_ENUM(Stretch)

    static const Property<QVariant> SourceProperty;
    static const Property<Stretch> StretchProperty; // Uniform by default

    explicit Image(QWidget* parent = nullptr);

    // The picture as loaded from Source; null when none or unreadable.
    QPixmap Picture() const { return m_pixmap; }
    QSize sizeHint() const override;

    // Where a picture of `picture` size is drawn in `area` for `stretch`.
    static QRectF Fit(const QSizeF& picture, const QRectF& area, Stretch stretch);

protected:
    void paintEvent(QPaintEvent* event) override;
    void OnPropertyChanged(const PropertyChange& change) override;

private:
    QPixmap m_pixmap;
};

} // namespace ui
