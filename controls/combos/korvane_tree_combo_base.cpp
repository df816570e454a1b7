/*
 * Keeps a tree of resource nodes under m_root and mirrors its leaves into the combo's item list,
 * so that a node and a row meet through their id. A new document context rebuilds both; showPopup
 * then fills a QTreeWidget from the nodes each time it opens. A choice in the popup only sets
 * m_state and hides the tree; the hide event reaches OnPopupClosed, which turns the chosen node
 * into a row. The index change then runs OnSelectionChanged, which updates the node marks, the
 * description and the event.
 */
#include "controls/combos/korvane_tree_combo_base.h"

#include "controls/lists/korvane_items_control_text_item.h"
#include "engine/startup/korvane_process_state.h"

#include "include/tevkor/grouped_resources.h"
#include "include/tevkor/icon_store.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTreeWidget>

#include <functional>

namespace KorvaneWpfControls {

namespace {

constexpr int IconSize = 16;
constexpr int PopupRows = 12;
// Holds the address of the node behind a popup row. The node belongs to m_root, so the address is
// good only until the root is replaced.
constexpr int NodeRole = Qt::UserRole + 10;

// Every leaf of the tree, collapsed groups included, in tree order.
void AllLeaves(const KorvaneFaceStyleTreeControlItem& node,
               std::vector<const KorvaneFaceStyleTreeControlItem*>& leaves) {
    // A node without children counts as a leaf. BuildTree creates a group only when it has a leaf
    // to put in it, so its groups are not listed here.
    for (const auto& child : node.Items()) {
        if (child->Items().empty())
            leaves.push_back(child.get());
        else
            AllLeaves(*child, leaves);
    }
}

} // namespace

const ui::Property<QString> KorvaneTreeComboBase::SelectedItemDescriptionProperty{
    "SelectedItemDescription", &KorvaneTreeComboBase::staticMetaObject, QString()};

KorvaneTreeComboBase::KorvaneTreeComboBase(QWidget* parent) : WPFInPlaceList(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, &KorvaneTreeComboBase::OnSelectionChanged);
}

KorvaneTreeComboBase::~KorvaneTreeComboBase() {
    // The popup's last events must not reach a combo that is going.
    if (m_tree) {
        m_tree->removeEventFilter(this);
        m_tree->viewport()->removeEventFilter(this);
        delete m_tree;
    }
}

KorvaneFaceStyleTreeControlItem* KorvaneTreeComboBase::TreeControlItem() const {
    return m_root.get();
}

QTreeWidget* KorvaneTreeComboBase::PopupTree() const {
    return m_tree && m_tree->isVisible() ? m_tree : nullptr;
}

void KorvaneTreeComboBase::AddLeadingEntries(KorvaneFaceStyleTreeControlItem&) const {}

void KorvaneTreeComboBase::BuildTree(int documentId) {
    const Kind kind = TreeKind();
    m_root = std::make_unique<KorvaneFaceStyleTreeControlItem>();
    // The leading entries go in before the resources, which puts them first in both the tree and
    // the combo's list.
    AddLeadingEntries(*m_root);
    KorvaneFaceStyleTreeControlItem* group = nullptr;
    int previousGroup = 0;
    // Groups follow the order of the resources, which is not sorted here. Group ids 0, 5, 5, 7
    // give a leaf under the root, a node for 5 with two leaves and a node for 7 with one. An
    // ungrouped resource also ends a group: 5, 0, 5 gives two nodes for 5.
    for (const GroupedResource& resource :
         VQ_ResourcesWithGroups_GetListOfResourcesForUI(kind.resourceKind, documentId)) {
        if (resource.fromParentResources && !ShowsParentResources())
            continue;
        // A group that comes back after another one gets a node of its own again.
        if (resource.groupId != 0 && resource.groupId != previousGroup) {
            auto node = std::make_unique<KorvaneFaceStyleTreeControlItem>(
                0,
                QString::fromStdWString(
                    VQ_ResourcesWithGroups_GetGroupName(kind.resourceKind, resource.groupId)),
                kind.groupIcon);
            node->SetFocusable(false);
            node->SetIsExpanded(true);
            group = m_root->Add(std::move(node));
        }
        previousGroup = resource.groupId;
        auto leaf = std::make_unique<KorvaneFaceStyleTreeControlItem>(
            resource.id, LeafText(resource.id, documentId), kind.leafIcon);
        (resource.groupId != 0 && group ? group : m_root.get())->Add(std::move(leaf));
    }
    ListLeaves();
}

void KorvaneTreeComboBase::ListLeaves() {
    std::vector<const KorvaneFaceStyleTreeControlItem*> leaves;
    if (m_root)
        AllLeaves(*m_root, leaves);
    std::vector<std::unique_ptr<KorvaneItemsControlItemBase>> items;
    for (const KorvaneFaceStyleTreeControlItem* leaf : leaves) {
        auto item = std::make_unique<KorvaneItemsControlTextItem>(leaf->ID(), leaf->NodeName());
        if (ItemHeight() > 0)
            item->SetHeight(ItemHeight());
        items.push_back(std::move(item));
    }
    SetItems(std::move(items));
}

std::unique_ptr<KorvaneItemsControlItemBase> KorvaneTreeComboBase::CreateItem(int id) {
    const bool running = KorvaneProcessState::IsKorvaneRunning();
    // LeafText needs a document id, so a running host without one gets no item. When the host is
    // not running, the item is made with an empty text.
    if (running && !m_document)
        return nullptr;
    const QString text = running ? LeafText(id, *m_document) : QString();
    if (!m_root)
        m_root = std::make_unique<KorvaneFaceStyleTreeControlItem>();
    // The tree and the caller get separate objects with the same id and text. The leaf added here
    // lasts until the next BuildTree, which starts from a new root.
    m_root->Add(std::make_unique<KorvaneFaceStyleTreeControlItem>(id, text, TreeKind().leafIcon));
    return std::make_unique<KorvaneItemsControlTextItem>(id, text);
}

void KorvaneTreeComboBase::OnInitObjectChanged(const WpfControlInitObjectPtr&,
                                               const WpfControlInitObjectPtr& newValue) {
    // A null context keeps the present tree, and a context for the same document does not rebuild
    // it, so leaves added by CreateItem survive.
    if (!newValue || (m_document && *m_document == newValue->KorvaneDocID))
        return;
    m_document = newValue->KorvaneDocID;
    BuildTree(*m_document);
}

QString KorvaneTreeComboBase::GetText() const {
    return QStringLiteral("KorvaneComboTreeView");
}

bool KorvaneTreeComboBase::shouldNotifyOldMasksLogicOnSelectionChanged() const {
    return ComboBoxReportingRule();
}

void KorvaneTreeComboBase::showPopup() {
    if (!m_root)
        return;
    // The widget is created once and kept; only its rows are made anew at each opening.
    if (!m_tree) {
        m_tree = new QTreeWidget(this);
        m_tree->setWindowFlags(Qt::Popup);
        m_tree->setHeaderHidden(true);
        m_tree->setObjectName(QStringLiteral("PART_TreeView"));
        m_tree->installEventFilter(this);
        // Mouse events arrive at the viewport, while key and hide events arrive at the tree
        // itself, so both need the filter.
        m_tree->viewport()->installEventFilter(this);
        // The expansion is stored in the node because the rows are thrown away at the next
        // opening. The setExpanded call below may also end up here, and then writes back the value
        // it has just read.
        connect(m_tree, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* item) {
            if (auto* node =
                    static_cast<KorvaneFaceStyleTreeControlItem*>(item->data(0, NodeRole).value<void*>()))
                node->SetIsExpanded(true);
        });
        connect(m_tree, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* item) {
            if (auto* node =
                    static_cast<KorvaneFaceStyleTreeControlItem*>(item->data(0, NodeRole).value<void*>()))
                node->SetIsExpanded(false);
        });
    }
    m_tree->clear();
    const std::optional<int> current = SelectedID();
    QTreeWidgetItem* currentItem = nullptr;
    const double scale = devicePixelRatioF();
    std::function<void(const KorvaneFaceStyleTreeControlItem&, QTreeWidgetItem*)> add =
        [&](const KorvaneFaceStyleTreeControlItem& node, QTreeWidgetItem* parent) {
            for (const auto& child : node.Items()) {
                auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
                item->setText(0, child->NodeName());
                item->setData(0, NodeRole, QVariant::fromValue<void*>(child.get()));
                const QImage icon = IconStore_GetIcon(child->IconId(), IconSize, scale);
                if (!icon.isNull())
                    item->setIcon(0, QIcon(QPixmap::fromImage(icon)));
                // Only leaves are compared with the selected id. Group nodes carry id 0 and would
                // otherwise match a selected entry whose id is 0.
                if (!child->Items().empty()) {
                    add(*child, item);
                    item->setExpanded(child->IsExpanded());
                } else if (current && child->ID() == *current && !currentItem) {
                    currentItem = item;
                }
            }
        };
    add(*m_root, nullptr);
    // Each opening starts without a pending choice, so closing the popup without choosing keeps
    // the selection.
    m_state = InternalStates::Normal;
    if (currentItem)
        m_tree->setCurrentItem(currentItem);
    const QPoint at = mapToGlobal(QPoint(0, height()));
    // The popup is at least 200 wide and has a fixed height in rows: at 18 pixels a row it is 18 *
    // 12 + 4 = 220 high.
    m_tree->setGeometry(at.x(), at.y(), std::max(width(), 200), m_tree->sizeHintForRow(0) * PopupRows + 4);
    m_tree->show();
    m_tree->setFocus(Qt::PopupFocusReason);
}

void KorvaneTreeComboBase::hidePopup() {
    if (m_tree && m_tree->isVisible())
        m_tree->hide(); // the hide event applies or drops the choice
    WPFInPlaceList::hidePopup();
}

bool KorvaneTreeComboBase::eventFilter(QObject* watched, QEvent* event) {
    if (m_tree && (watched == m_tree || watched == m_tree->viewport())) {
        if (event->type() == QEvent::Hide && watched == m_tree) {
            OnPopupClosed();
        } else if (event->type() == QEvent::MouseButtonRelease && watched == m_tree->viewport()) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (QTreeWidgetItem* item = m_tree->itemAt(mouse->position().toPoint())) {
                m_tree->setCurrentItem(item);
                OnTreeChoice(item);
                return true;
            }
        } else if (event->type() == QEvent::KeyPress && watched == m_tree) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                OnTreeChoice(m_tree->currentItem());
                return true; // swallowed for a group, which keeps the popup open
            }
            if (key == Qt::Key_Escape) {
                // The state is still Normal here, so OnPopupClosed drops the highlighted row.
                m_tree->hide();
                return true;
            }
        }
    }
    return WPFInPlaceList::eventFilter(watched, event);
}

void KorvaneTreeComboBase::OnTreeChoice(QTreeWidgetItem* item) {
    if (!item || item->childCount() > 0)
        return; // a group: the popup stays open
    // The state has to be set before hide(), which delivers the hide event at once; OnPopupClosed
    // reads the state during that call.
    m_state = InternalStates::ApplySelChangeOnPopupClosed;
    m_tree->hide();
}

void KorvaneTreeComboBase::OnPopupClosed() {
    const InternalStates state = m_state;
    // The choice is used up before anything else happens, so the early returns below leave no
    // pending state behind.
    m_state = InternalStates::Normal;
    QTreeWidgetItem* chosen = m_tree ? m_tree->currentItem() : nullptr;
    if (state != InternalStates::ApplySelChangeOnPopupClosed || !chosen)
        return; // the previous selection stays
    const auto* node =
        static_cast<const KorvaneFaceStyleTreeControlItem*>(chosen->data(0, NodeRole).value<void*>());
    if (!node)
        return;
    const int row = ItemModel().RowOfId(node->ID());
    // Choosing the current row again changes nothing and sends no signal.
    if (row >= 0 && row != currentIndex()) {
        setCurrentIndex(row);
        // QComboBox does not emit activated for an index set by code, so it is emitted by hand,
        // after OnSelectionChanged has run for the new row.
        Q_EMIT activated(row);
    }
}

void KorvaneTreeComboBase::OnSelectionChanged(int row) {
    const KorvaneItemsControlItemBase* item = ItemModel().ItemAt(row);
    if (m_root) {
        std::function<void(KorvaneFaceStyleTreeControlItem&)> mark =
            [&](KorvaneFaceStyleTreeControlItem& node) {
                for (const auto& child : node.Items()) {
                    // Without an item every mark is cleared. If the same id has leaves in two
                    // groups, both are marked.
                    child->SetIsSelected(item && child->Items().empty() && child->ID() == item->ID());
                    mark(*child);
                }
            };
        mark(*m_root);
    }
    SetCurrentValue(SelectedItemDescriptionProperty, item ? item->ToString() : QString());
    const std::optional<int> now = item ? std::optional<int>(item->ID()) : std::nullopt;
    // Going from nothing to A raises no event, A to B does, and B to nothing does not; a choice
    // after that counts as a first one again.
    const bool replaced = m_previousSelection.has_value() && now && now != m_previousSelection;
    // Stored before the event is raised, so a handler that changes the selection is compared with
    // the new id.
    m_previousSelection = now;
    if (replaced)
        SelectionUpdated.Raise();
}

} // namespace KorvaneWpfControls
