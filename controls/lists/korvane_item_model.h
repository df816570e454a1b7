#pragma once

#include "controls/lists/korvane_items_control_item_base.h"
#include "include/formloom/formloom_export.h"

#include <QAbstractListModel>

#include <memory>
#include <unordered_map>
#include <vector>

namespace KorvaneWpfControls {

// The one item model of the framework's lists and combo boxes: it owns entries of the item family and
// shows them to Qt's views. A separator is marked the way QComboBox marks its own, so the combo's
// separator handling and the separator-free indices work unchanged; a disabled entry cannot be chosen.
class FORMLOOM_EXPORT KorvaneItemModel : public QAbstractListModel {
    Q_OBJECT
public:
    // The entry behind an index, as a pointer in a QVariant.
    static constexpr int ItemRole = Qt::UserRole + 1;
    // The entry's ID.
    static constexpr int IdRole = Qt::UserRole + 2;

    explicit KorvaneItemModel(QObject* parent = nullptr);
    ~KorvaneItemModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The entry at `row`; null outside.
    KorvaneItemsControlItemBase* ItemAt(int row) const;
    // The first row whose entry has `id`; -1 when none.
    int RowOfId(int id) const;
    // The row of `item`; -1 when it is not here.
    int RowOf(const KorvaneItemsControlItemBase* item) const;
    int Count() const { return int(m_items.size()); }

    // Appends an entry (a null one is ignored) and returns its row, or -1.
    int Append(std::unique_ptr<KorvaneItemsControlItemBase> item);
    // Inserts at `row`, clamped into 0 .. Count(); returns the row, or -1 for a null entry.
    int Insert(int row, std::unique_ptr<KorvaneItemsControlItemBase> item);
    // Replaces every entry at once (one reset, however many entries).
    void Reset(std::vector<std::unique_ptr<KorvaneItemsControlItemBase>> items);
    // Removes the entry at `row` and returns it; null outside.
    std::unique_ptr<KorvaneItemsControlItemBase> Take(int row);
    void Clear();

private:
    void Watch(KorvaneItemsControlItemBase& item);
    void OnItemChanged(const KorvaneItemsControlItemBase* item);

    std::vector<std::unique_ptr<KorvaneItemsControlItemBase>> m_items;
    // Rows by entry, rebuilt on the first look-up after the rows moved, so that a change of every entry
    // (a by-layer push) costs one pass, not one pass per entry.
    mutable std::unordered_map<const KorvaneItemsControlItemBase*, int> m_rows;
    mutable bool m_rowsValid = false;
};

} // namespace KorvaneWpfControls
