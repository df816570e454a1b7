/*
 * Measures and paints list rows from templates, each a sequence of parts such as text, icon, check
 * box or picture laid out from left to right. Both sizing and painting fetch the entry from the
 * model, select its template and fall back to the standard Qt delegate if either is absent. They
 * share the same visibility and width helpers, so a part hidden for an entry takes no room in
 * either. Painting first settles the widths, then draws each part into its cell. Pictures are
 * drawn by the entry itself into a temporary GDI bitmap, which is copied into a QImage.
 */
#include "controls/lists/korvane_item_delegate.h"

#include "controls/lists/item_property_reader.h"
#include "controls/lists/item_template_catalogue.h"
#include "controls/lists/korvane_item_model.h"
#include "controls/lists/korvane_item_template_selector.h"
#include "controls/lists/korvane_items_control_item_base.h"
#include "controls/pictures/i_korvane_image_drawer.h"
#include "controls/pictures/key_colour_rule.h"

#include "include/tevkor/icon_store.h"
#include "platform/win/device_context.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QStyle>

#include <cstring>

namespace KorvaneWpfControls {

namespace {

using Kind = ItemTemplatePart::Kind;

// Two pixels wider than the 16-pixel indicator that is drawn, which leaves a small gap before the
// next part.
constexpr int CheckBoxWidth = 18;
constexpr int IconSize = 16;
constexpr int MinimumImageWidth = 30;
constexpr qreal DisabledIconOpacity = 0.4;

// The host icon names the templates use, drawn from the icon theme.
struct NamedIcon {
    const char* name;
    const char* themeIcon;
};
constexpr NamedIcon kNamedIcons[] = {
    {"TEV_IDB_LM_ABSTAND", "edit-delete"},
    {"TEV_IDB_KON_LOESCH", "edit-delete"},
    {"TEV_IDB_LM_DRHI", "image-missing"},
    {"TEV_IDB_BYLAYER", "layer-visible-on"},
};

// Names are compared exactly, and a name not in the table gives a null icon, which paints nothing.
QIcon IconFor(const QString& name) {
    for (const NamedIcon& icon : kNamedIcons)
        if (name == QLatin1String(icon.name))
            return QIcon::fromTheme(QLatin1String(icon.themeIcon));
    return QIcon();
}

// The part's margin, with a left margin taken from the entry where the template binds one.
QMargins MarginOf(const ItemTemplatePart& part, const KorvaneItemsControlItemBase& item) {
    if (part.marginBinding.isEmpty())
        return part.margin;
    // The bound number is added to the fixed margin and does not replace it: a left margin of 2
    // with a bound value of 10 gives 12. Negative values count as 0.
    return part.margin + QMargins(std::max(0, ItemPropertyReader::Number(item, part.marginBinding)), 0, 0, 0);
}

// A part without a condition is shown for every entry.
bool IsShown(const ItemTemplatePart& part, const KorvaneItemsControlItemBase& item) {
    return part.visibleWhen.isEmpty() || ItemPropertyReader::Flag(item, part.visibleWhen);
}

// The width a part takes before the flexible image shares out the rest; -1 for the flexible image.
int NaturalWidth(const ItemTemplatePart& part, const KorvaneItemsControlItemBase& item,
                 const QFontMetrics& metrics) {
    const QMargins margin = MarginOf(part, item);
    const int margins = margin.left() + margin.right();
    // An explicit width wins over the kind, so even a picture becomes a fixed part: width 50 with
    // margins of 2 and 3 takes 55.
    if (part.width > 0)
        return part.width + margins;
    switch (part.kind) {
    case Kind::Text:
        // The minimum applies to the text alone and the margins come on top. For flexible parts,
        // PaintItem applies the minimum to the whole part, margins included.
        return std::max(part.minWidth,
                        metrics.horizontalAdvance(ItemPropertyReader::Text(item, part.binding))) +
               margins;
    case Kind::Image:
        return -1;
    case Kind::Icon:
        return IconSize + margins;
    case Kind::CheckBox:
        return CheckBoxWidth + margins;
    // These kinds stretch just as a picture does, so they count among the flexible parts that
    // share the remaining width.
    case Kind::Rectangle:
    case Kind::Separator:
    case Kind::DoubleSeparator:
        return -1;
    }
    return 0;
}

} // namespace

KorvaneItemDelegate::KorvaneItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void KorvaneItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    // The role carries a void pointer, so the model has to store it as exactly a
    // KorvaneItemsControlItemBase pointer. Storing a pointer to a derived class could give a wrong
    // address after this cast.
    auto* item =
        static_cast<KorvaneItemsControlItemBase*>(index.data(KorvaneItemModel::ItemRole).value<void*>());
    const ItemTemplate* itemTemplate = KorvaneItemTemplateSelector::SelectTemplate(item);
    if (!item || !itemTemplate) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // Separator rows get no item panel, so they show no selection or hover background.
    if (!item->IsSeparator())
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &background, painter, widget);
    PaintItem(*painter, option.rect, option, *item, *itemTemplate);
}

// Adds up the widths of the shown parts. The height set on the entry wins if it is above 0, also
// in the fallback; otherwise the font height plus 4 is used, but not less than the default row
// height.
QSize KorvaneItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    auto* item =
        static_cast<KorvaneItemsControlItemBase*>(index.data(KorvaneItemModel::ItemRole).value<void*>());
    const ItemTemplate* itemTemplate = KorvaneItemTemplateSelector::SelectTemplate(item);
    if (!item || !itemTemplate) {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (item && item->Height() > 0)
            size.setHeight(item->Height());
        return size;
    }
    int width = 0;
    for (const ItemTemplatePart& part : itemTemplate->parts) {
        if (!IsShown(part, *item))
            continue;
        const int natural = NaturalWidth(part, *item, QFontMetrics(option.font));
        // The row width is not known yet, so a flexible part counts with its minimum, or with 30
        // if that is larger.
        width += natural >= 0 ? natural : std::max(part.minWidth, MinimumImageWidth);
    }
    const int height =
        item->Height() > 0 ? item->Height() : std::max(DefaultRowHeight, option.fontMetrics.height() + 4);
    return QSize(width, height);
}

// Works in two passes, because the share of a flexible part is known only after all fixed parts
// have been measured. The widths list has one element per template part, hidden ones included, so
// both passes can use the same index.
void KorvaneItemDelegate::PaintItem(QPainter& painter, const QRect& rect, const QStyleOptionViewItem& option,
                                    const KorvaneItemsControlItemBase& item,
                                    const ItemTemplate& itemTemplate) {
    // Measured and drawn in one font, so that a text given its own width is never cut.
    const QFontMetrics metrics(option.font);
    const bool highlighted = option.state.testFlag(QStyle::State_Selected);
    const QColor textColor = option.palette.color(item.IsEnabled() ? QPalette::Normal : QPalette::Disabled,
                                                  highlighted ? QPalette::HighlightedText : QPalette::Text);

    // Fixed parts first; the flexible ones share what is left.
    std::vector<int> widths;
    int fixed = 0;
    int flexible = 0;
    for (const ItemTemplatePart& part : itemTemplate.parts) {
        const int natural = IsShown(part, item) ? NaturalWidth(part, item, metrics) : 0;
        widths.push_back(natural);
        if (natural >= 0)
            fixed += natural;
        else
            ++flexible;
    }
    // In a row 200 wide with 78 taken by fixed parts, one flexible part gets 122 and two get 61
    // each. If the fixed parts already exceed the row, the share is 0.
    const int share = flexible > 0 ? std::max(0, rect.width() - fixed) / flexible : 0;
    // Without a picture to stretch, the last text takes the rest of the row.
    if (flexible == 0) {
        for (std::size_t i = itemTemplate.parts.size(); i-- > 0;) {
            // Hidden parts have width 0 and are passed over, so the space goes to the last text
            // that is really shown.
            if (itemTemplate.parts[i].kind == Kind::Text && widths[i] > 0) {
                widths[i] += std::max(0, rect.width() - fixed);
                break;
            }
        }
    }

    painter.save();
    painter.setFont(option.font);
    // Minimum widths can push the parts beyond the row's right edge; the clip keeps them from
    // painting outside the row.
    painter.setClipRect(rect);
    int x = rect.left();
    for (std::size_t i = 0; i < itemTemplate.parts.size(); ++i) {
        const ItemTemplatePart& part = itemTemplate.parts[i];
        int width = widths[i];
        if (width < 0) {
            // The maximum is applied last and so wins over the minimum. With a share of 122 and a
            // maximum of 100 the part takes 100, and the other 22 are not handed to another part.
            width = std::max(share, part.minWidth);
            if (part.maxWidth > 0)
                width = std::min(width, part.maxWidth);
        }
        if (width == 0 || !IsShown(part, item)) {
            x += std::max(width, 0);
            continue;
        }
        // Margins are taken off the cell only, while x advances by the full width, so they remain
        // as gaps between parts.
        const QRect cell = QRect(x, rect.top(), width, rect.height()).marginsRemoved(MarginOf(part, item));
        x += width;
        switch (part.kind) {
        case Kind::Text: {
            painter.setPen(textColor);
            const Qt::Alignment align = Qt::AlignVCenter | (part.alignRight ? Qt::AlignRight : Qt::AlignLeft);
            painter.drawText(cell, int(align),
                             metrics.elidedText(ItemPropertyReader::Text(item, part.binding), Qt::ElideRight,
                                                cell.width()));
            break;
        }
        case Kind::Image: {
            const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
            // The picture is requested in device pixels: a 40 by 20 cell at a ratio of 1.5 asks
            // for 60 by 30. Setting the ratio on the image afterwards brings it back to 40 by 20
            // when drawn.
            QImage picture = DrawnPreview(item, (QSizeF(cell.size()) * ratio).toSize());
            if (!picture.isNull()) {
                picture.setDevicePixelRatio(ratio);
                painter.drawImage(cell.topLeft(), picture);
            }
            break;
        }
        case Kind::Icon: {
            // Centred vertically in the cell: in a row 20 high starting at 0 the centre is 9, so
            // the icon covers 1 to 16.
            const QRect square(cell.left(), cell.center().y() - IconSize / 2, IconSize, IconSize);
            const bool enabled =
                item.IsEnabled() && ItemPropertyReader::Flag(item, QStringLiteral("IsIconEnabled"));
            if (part.binding.isEmpty()) {
                IconFor(part.iconName)
                    .paint(&painter, square, Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
            } else if (const int number = ItemPropertyReader::Number(item, part.binding); number > 0) {
                // A host icon by number.
                const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
                QImage icon = IconStore_GetIcon(number, IconSize, ratio);
                if (!icon.isNull()) {
                    // A numbered icon is a plain image without a disabled mode of its own, so it
                    // is faded through the painter. The opacity has to go back to 1.0, or the
                    // parts after it would be faded too.
                    painter.setOpacity(enabled ? 1.0 : DisabledIconOpacity);
                    painter.drawImage(square, icon);
                    painter.setOpacity(1.0);
                }
            }
            break;
        }
        case Kind::CheckBox: {
            QStyleOptionButton check;
            check.rect = QRect(cell.left(), cell.center().y() - IconSize / 2, IconSize, IconSize);
            check.state =
                (ItemPropertyReader::Flag(item, part.binding) ? QStyle::State_On : QStyle::State_Off) |
                (item.IsEnabled() ? QStyle::State_Enabled : QStyle::State_None);
            const QWidget* widget = option.widget;
            (widget ? widget->style() : QApplication::style())
                ->drawPrimitive(QStyle::PE_IndicatorCheckBox, &check, &painter, widget);
            break;
        }
        case Kind::Rectangle:
            painter.fillRect(cell, ItemPropertyReader::Color(item, part.binding));
            break;
        case Kind::Separator:
            painter.setPen(option.palette.color(QPalette::Mid));
            painter.drawLine(cell.left(), cell.center().y(), cell.right(), cell.center().y());
            break;
        case Kind::DoubleSeparator:
            painter.setPen(option.palette.color(QPalette::Text));
            painter.drawLine(cell.left(), cell.center().y() - 1, cell.right(), cell.center().y() - 1);
            painter.drawLine(cell.left(), cell.center().y() + 1, cell.right(), cell.center().y() + 1);
            break;
        }
    }
    painter.restore();
}

// Returns a null image if the entry cannot draw itself, the size is empty, the bitmap cannot be
// created or the drawing reports failure; PaintItem then leaves the cell blank.
QImage KorvaneItemDelegate::DrawnPreview(const KorvaneItemsControlItemBase& item, const QSize& size) {
    // A cross-cast: it succeeds only if the entry's actual class also implements the drawer
    // interface. The const is removed because DrawItem is called through a non-const pointer.
    auto* drawer =
        dynamic_cast<WpfGuiHelpers::IKorvaneImageDrawer*>(const_cast<KorvaneItemsControlItemBase*>(&item));
    if (!drawer || size.width() <= 0 || size.height() <= 0)
        return QImage();
    win::HDC dc = win::CreateCompatibleDC(nullptr);
    win::BITMAPINFO info;
    info.bmiHeader.biWidth = size.width();
    info.bmiHeader.biHeight = size.height();
    info.bmiHeader.biSizeImage = win::DWORD(size.width()) * win::DWORD(size.height()) * 4;
    void* bits = nullptr;
    win::HBITMAP bitmap = win::CreateDIBSection(dc, &info, 0, &bits, nullptr, 0);
    if (!bitmap || !bits) {
        win::DeleteDC(dc);
        return QImage();
    }
    win::HGDIOBJ previous = win::SelectObject(dc, bitmap);
    win::HBRUSH key = win::CreateSolidBrush(KorvaneKeyColour);
    const win::RECT all{0, 0, size.width(), size.height()};
    // The fill must come before DrawItem, so that pixels the entry leaves untouched still hold the
    // key colour when the rule is applied.
    win::FillRect(dc, &all, key);
    win::DeleteObject(key);
    const bool painted = drawer->DrawItem(dc, size.width(), size.height(), nullptr);
    // GDI does not delete a bitmap that is still selected into a device context, so the previous
    // one is put back first.
    win::SelectObject(dc, previous);
    QImage picture;
    if (painted) {
        picture = QImage(size, QImage::Format_ARGB32);
        // Four bytes per pixel leave no padding at the row ends, so one copy covers the whole
        // image. It has to happen before the bitmap is deleted, because that frees the bits.
        const std::size_t bytes = std::size_t(size.width()) * std::size_t(size.height()) * 4;
        std::memcpy(picture.bits(), bits, bytes);
        ApplyKeyColourRule(picture.bits(), bytes);
    }
    win::DeleteObject(bitmap);
    win::DeleteDC(dc);
    return picture;
}

} // namespace KorvaneWpfControls
