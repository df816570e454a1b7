#pragma once

#include "controls/combos/korvane_face_style_tree_control_item.h"
#include "controls/combos/wpf_in_place_list.h"
#include "engine/windows/i_wpf_control_init_object_consumer.h"

#include "platform/ui/event.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace KorvaneWpfControls {

// The base of the tree combos: a document resource picked from a tree grouped by the resources' groups.
// The drop-down is a tree in a popup; groups cannot be chosen; a choice is applied when the popup closes.
// The combo's own entries are the tree's leaves, so values are set and read by id as in every id combo.
class FORMLOOM_EXPORT KorvaneTreeComboBase : public WPFInPlaceList, public IWpfControlInitObjectConsumer {
    Q_OBJECT
public:
    enum class InternalStates { Normal = 0, ApplySelChangeOnPopupClosed = 1 };

    // The chosen node's text.
    static const ui::Property<QString> SelectedItemDescriptionProperty;

    explicit KorvaneTreeComboBase(QWidget* parent = nullptr);
    ~KorvaneTreeComboBase() override;

    // The root of the tree; null before the first document context.
    KorvaneFaceStyleTreeControlItem* TreeControlItem() const;
    // Rebuilds the tree for the document and lists its leaves.
    void BuildTree(int documentId);
    // The popup's tree; null while closed.
    QTreeWidget* PopupTree() const;
    InternalStates State() const { return m_state; }

    // A leaf for `id` under the root (a value not in the tree yet); null without a document context while
    // the host runs.
    std::unique_ptr<KorvaneItemsControlItemBase> CreateItem(int id) override;
    void OnInitObjectChanged(const WpfControlInitObjectPtr& oldValue,
                             const WpfControlInitObjectPtr& newValue) override;
    QString GetText() const override;
    bool shouldNotifyOldMasksLogicOnSelectionChanged() const override;

    void showPopup() override;
    void hidePopup() override;

    // Raised when one chosen node replaces another (not for the first choice).
    ui::Event<> SelectionUpdated;

protected:
    // What a tree is made of; the subclasses fill these in.
    struct Kind {
        int resourceKind = 0;
        int groupIcon = 0;
        int leafIcon = 0;
    };
    virtual Kind TreeKind() const = 0;
    // The text of a leaf.
    virtual QString LeafText(int id, int documentId) const = 0;
    // Adds what comes before the resources (the "none" entry).
    virtual void AddLeadingEntries(KorvaneFaceStyleTreeControlItem& root) const;
    // Whether a resource of the parent resources is shown.
    virtual bool ShowsParentResources() const { return true; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ListLeaves();
    void OnTreeChoice(QTreeWidgetItem* item);
    void OnPopupClosed();
    void OnSelectionChanged(int row);

    std::unique_ptr<KorvaneFaceStyleTreeControlItem> m_root;
    std::optional<int> m_document;
    QTreeWidget* m_tree = nullptr;
    InternalStates m_state = InternalStates::Normal;
    std::optional<int> m_previousSelection;
};

} // namespace KorvaneWpfControls
