/*
 * Loads the picture when the source changes, keeps it as a pixmap and paints it as the stretch
 * mode asks. The size hint and the painting use device-independent sizes, so a high-resolution
 * pixmap keeps its intended size. A null pixmap gives an empty hint and paints nothing.
 */
#include "platform/ui/image.h"

#include <QIcon>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace ui {

namespace {
constexpr int IconSize = 16; // an icon without a size of its own is drawn at the small icon size

QPixmap Load(const QVariant& source) {
    if (source.metaType() == QMetaType::fromType<QPixmap>())
        return source.value<QPixmap>();
    if (source.metaType() == QMetaType::fromType<QImage>())
        return QPixmap::fromImage(source.value<QImage>());
    if (source.metaType() == QMetaType::fromType<QIcon>()) {
        const QIcon icon = source.value<QIcon>();
        // The first size the icon reports is used; an icon that reports none gets the fallback
        // size.
        const auto sizes = icon.availableSizes();
        return icon.pixmap(sizes.isEmpty() ? QSize(IconSize, IconSize) : sizes.first());
    }
    // Text is taken as a path; if it cannot be loaded, the pixmap is null.
    if (source.canConvert<QString>() && !source.toString().isEmpty())
        return QPixmap(source.toString());
    return {};
}
} // namespace

const Property<QVariant> Image::SourceProperty{"Source", &Image::staticMetaObject, QVariant(),
                                               PropertyOption::AffectsLayout};
const Property<Image::Stretch> Image::StretchProperty{"Stretch", &Image::staticMetaObject, Stretch::Uniform};

Image::Image(QWidget* parent) : QWidget(parent), FrameworkElement(this) {}

QSize Image::sizeHint() const {
    return m_pixmap.isNull() ? QSize(0, 0) : m_pixmap.deviceIndependentSize().toSize();
}

QRectF Image::Fit(const QSizeF& picture, const QRectF& area, Stretch stretch) {
    if (picture.isEmpty() || area.isEmpty())
        return {};
    QSizeF size = picture;
    switch (stretch) {
    case Stretch::None:
        break;
    case Stretch::Fill:
        return area;
    case Stretch::Uniform:
        size = picture.scaled(area.size(), Qt::KeepAspectRatio);
        break;
    case Stretch::UniformToFill:
        size = picture.scaled(area.size(), Qt::KeepAspectRatioByExpanding);
        break;
    }
    // Centring can put the result outside the area: a 100 x 50 picture in a 200 x 200 area at the
    // origin gives 200 x 100 at (0, 50) for Uniform, but 400 x 200 at (-100, 0) for UniformToFill.
    // paintEvent clips what sticks out.
    return {area.center() - QPointF(size.width() / 2, size.height() / 2), size};
}

void Image::paintEvent(QPaintEvent*) {
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(rect());
    painter.drawPixmap(Fit(m_pixmap.deviceIndependentSize(), rect(), GetValue(StretchProperty)), m_pixmap,
                       QRectF(m_pixmap.rect()));
}

void Image::OnPropertyChanged(const PropertyChange& change) {
    // Replaced before the base class sees the change, so that a layout pass started there already
    // gets the new size hint.
    if (&change.property == &SourceProperty)
        m_pixmap = Load(change.newValue);
    FrameworkElement::OnPropertyChanged(change);
    update();
}

} // namespace ui
