#pragma once

#include "include/formloom/formloom_export.h"

#include <QStyledItemDelegate>

namespace KorvaneWpfControls {

class KorvaneItemsControlItemBase;
struct ItemTemplate;

// The one delegate of the framework's lists: it stamps each visible row with the parts of the entry's
// data template (texts, the owner-drawn preview, icons, check boxes, separators). Entries without a
// template get the default presentation.
class FORMLOOM_EXPORT KorvaneItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The natural row height of drawn entries.
    static constexpr int DefaultRowHeight = 20;

    explicit KorvaneItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Paints one entry with a template into `rect`; used for the rows and for the closed combo.
    static void PaintItem(QPainter& painter, const QRect& rect, const QStyleOptionViewItem& option,
                          const KorvaneItemsControlItemBase& item, const ItemTemplate& itemTemplate);
    // The entry's preview as its owner draw paints it, `size` device pixels; null when it draws none.
    static QImage DrawnPreview(const KorvaneItemsControlItemBase& item, const QSize& size);
};

} // namespace KorvaneWpfControls
