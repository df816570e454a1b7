/*
 * Bridges owned list entries to Qt's views: a row is a position in the owning vector, and data and
 * flags are read from the entry on demand. Insert and Reset subscribe each entry through Watch, so
 * a later property change travels through OnItemChanged and RowOf to a dataChanged signal. Changes
 * to the rows run between Qt's begin and end calls and mark the pointer-to-row map stale before
 * the end call, because views may ask for rows again from there.
 */
#include "controls/lists/korvane_item_model.h"

#include "controls/pictures/i_korvane_image_drawer.h"

#include <QSize>

#include <algorithm>

namespace KorvaneWpfControls {

KorvaneItemModel::KorvaneItemModel(QObject* parent) : QAbstractListModel(parent) {}

KorvaneItemModel::~KorvaneItemModel() = default;

int KorvaneItemModel::rowCount(const QModelIndex& parent) const {
    // A flat list has no child rows, so a valid parent has to report zero.
    return parent.isValid() ? 0 : Count();
}

QVariant KorvaneItemModel::data(const QModelIndex& index, int role) const {
    const KorvaneItemsControlItemBase* item = ItemAt(index.row());
    if (!item || index.column() != 0)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return item->IsSeparator() ? QString() : item->ToString();
    case Qt::AccessibleDescriptionRole:
        // How QComboBox and its delegate recognise a separator.
        return item->IsSeparator() ? QStringLiteral("separator") : QVariant();
    case Qt::SizeHintRole:
        // A height of 24 gives QSize(0, 24); 0 or less gives an empty variant, which leaves the
        // row height to the delegate.
        return item->Height() > 0 ? QVariant(QSize(0, item->Height())) : QVariant();
    case ItemRole:
        return QVariant::fromValue(static_cast<void*>(const_cast<KorvaneItemsControlItemBase*>(item)));
    case IdRole:
        return item->ID();
    default:
        return QVariant();
    }
}

Qt::ItemFlags KorvaneItemModel::flags(const QModelIndex& index) const {
    const KorvaneItemsControlItemBase* item = ItemAt(index.row());
    if (!item)
        return Qt::NoItemFlags;
    if (item->IsSeparator() || !item->IsEnabled())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

KorvaneItemsControlItemBase* KorvaneItemModel::ItemAt(int row) const {
    if (row < 0 || row >= Count())
        return nullptr;
    return m_items[std::size_t(row)].get();
}

int KorvaneItemModel::RowOfId(int id) const {
    // Separators are skipped because their id defaults to 0: with a separator in row 0 and an
    // entry of id 0 in row 1, looking up 0 gives 1.
    for (int row = 0; row < Count(); ++row)
        if (!m_items[std::size_t(row)]->IsSeparator() && m_items[std::size_t(row)]->ID() == id)
            return row;
    return -1;
}

int KorvaneItemModel::RowOf(const KorvaneItemsControlItemBase* item) const {
    if (!m_rowsValid) {
        m_rows.clear();
        m_rows.reserve(m_items.size());
        for (std::size_t row = 0; row < m_items.size(); ++row)
            m_rows.emplace(m_items[row].get(), int(row));
        m_rowsValid = true;
    }
    const auto found = m_rows.find(item);
    return found == m_rows.end() ? -1 : found->second;
}

int KorvaneItemModel::Append(std::unique_ptr<KorvaneItemsControlItemBase> item) {
    return Insert(Count(), std::move(item));
}

int KorvaneItemModel::Insert(int row, std::unique_ptr<KorvaneItemsControlItemBase> item) {
    if (!item)
        return -1;
    // Clamped before beginInsertRows, which needs the final row: with three entries, 9 becomes 3
    // and -1 becomes 0.
    row = std::clamp(row, 0, Count());
    beginInsertRows(QModelIndex(), row, row);
    // Must come before the move below, which leaves `item` null.
    Watch(*item);
    m_items.insert(m_items.begin() + row, std::move(item));
    m_rowsValid = false;
    endInsertRows();
    return row;
}

void KorvaneItemModel::Reset(std::vector<std::unique_ptr<KorvaneItemsControlItemBase>> items) {
    beginResetModel();
    m_items.clear();
    m_rowsValid = false;
    m_items.reserve(items.size());
    for (auto& item : items) {
        // Null entries take up no row: an entry, a null and another entry end up as rows 0 and 1.
        if (!item)
            continue;
        Watch(*item);
        m_items.push_back(std::move(item));
    }
    m_rowsValid = false;
    endResetModel();
}

std::unique_ptr<KorvaneItemsControlItemBase> KorvaneItemModel::Take(int row) {
    if (row < 0 || row >= Count())
        return nullptr;
    beginRemoveRows(QModelIndex(), row, row);
    std::unique_ptr<KorvaneItemsControlItemBase> item = std::move(m_items[std::size_t(row)]);
    m_items.erase(m_items.begin() + row);
    m_rowsValid = false;
    endRemoveRows();
    // The handlers set by Watch capture this model, so they are removed before the caller owns the
    // entry and may outlive the model with it.
    item->PropertyChanged.Clear();
    if (auto* drawn = dynamic_cast<WpfGuiHelpers::IKorvaneImageDrawer*>(item.get()))
        drawn->VisualAspectsChanged.Clear();
    return item;
}

void KorvaneItemModel::Clear() {
    Reset({});
}

void KorvaneItemModel::Watch(KorvaneItemsControlItemBase& item) {
    // The entry lives only as long as this model holds it, so it may call back into it.
    item.PropertyChanged.Subscribe([this, entry = &item](const QString&) { OnItemChanged(entry); });
    if (auto* drawn = dynamic_cast<WpfGuiHelpers::IKorvaneImageDrawer*>(&item))
        drawn->VisualAspectsChanged.Subscribe([this, entry = &item] { OnItemChanged(entry); });
}

void KorvaneItemModel::OnItemChanged(const KorvaneItemsControlItemBase* item) {
    const int row = RowOf(item);
    if (row < 0)
        return;
    const QModelIndex changed = index(row);
    // Without a role list the signal covers all roles, so text, height and picture are all
    // refreshed.
    Q_EMIT dataChanged(changed, changed);
}

} // namespace KorvaneWpfControls
