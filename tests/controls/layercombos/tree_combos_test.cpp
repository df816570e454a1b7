// The face-style and plan-display trees: how they are built from the host's grouped resources, and how
// their drop-down is used by mouse and keyboard.

#include "controls/combos/korvane_face_style_tree_control.h"
#include "controls/combos/korvane_plan_display_type_tree_control.h"
#include "engine/windows/korvane_dialog.h"
#include "tests/engine/test_framework.h"
#include "tests/fixture/test_fixture.h"

#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

using namespace KorvaneWpfControls;
using namespace formloom::test;

// Builds tree combos for the sample document and checks them at two levels. Some tests work on the
// node tree itself, reading it through Names and FlatIds, changing what is expanded and setting
// values. The last one opens the drop-down and uses its QTreeWidget by mouse and keyboard. Add
// supplies the document context, after which the tree can be read; the window is shown only where
// real input is needed.
constexpr int SampleDocument = 0;
const QString OffscreenLimits =
    QStringLiteral("does not support (raise|propagateSizeHints|grabbing the keyboard)");

class TreeCombosTest : public FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        StartedFramework();
        m_window = std::make_unique<QWidget>();
        new QVBoxLayout(m_window.get());
    }
    void TearDown() override {
        // Destroys the trees while the framework of the base class is still up.
        m_window.reset();
        FormloomTest::TearDown();
    }
    template <class Tree> Tree* Add(Tree* tree) {
        m_window->layout()->addWidget(tree);
        // Settings and arrays are null because these trees are built from the document number
        // alone.
        KorvaneDialog::SetWpfControlInitObject(
            *tree, std::make_shared<WpfControlInitObject>(SampleDocument, nullptr, nullptr));
        return tree;
    }
    static QStringList Names(const KorvaneFaceStyleTreeControlItem& node) {
        QStringList names;
        for (const auto& child : node.Items())
            names << child->NodeName();
        return names;
    }
    // ItemsFlatList leaves out the leaves of collapsed groups, so the result depends on what is
    // expanded at the moment of the call.
    static std::vector<int> FlatIds(const KorvaneFaceStyleTreeControlItem& root) {
        std::vector<int> ids;
        for (const KorvaneFaceStyleTreeControlItem* leaf : root.ItemsFlatList())
            ids.push_back(leaf->ID());
        return ids;
    }
    // Clicks the row of the popup's tree that shows `text`.
    static void ClickNode(QTreeWidget* tree, const QString& text) {
        // Searches below the top level too, as most leaves sit inside groups. If a text occurs
        // twice, like "Walls", the first node found is clicked.
        const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.front()).center());
    }

    std::unique_ptr<QWidget> m_window;
};

TEST_F(TreeCombosTest, GroupsFollowTheHostsOrderAndCollapsingHidesTheirLeaves) {
    auto* faces = Add(new KorvaneFaceStyleTreeControl);
    KorvaneFaceStyleTreeControlItem* root = faces->TreeControlItem();
    ASSERT_NE(root, nullptr);
    // Walls come back after the floors, so they get a second group node.
    EXPECT_EQ(Names(*root), (QStringList{"Walls", "Floors", "Walls", "Roofs", "30 Glass"}));
    EXPECT_FALSE(root->Items()[0]->Focusable());
    // Walls give 1 to 3, Floors 10 and 11, the second Walls 4, Roofs 20 and 21. The 30 is a leaf
    // directly under the root.
    EXPECT_EQ(FlatIds(*root), (std::vector<int>{1, 2, 3, 10, 11, 4, 20, 21, 30}));
    root->Items()[1]->SetIsExpanded(false);
    EXPECT_EQ(FlatIds(*root), (std::vector<int>{1, 2, 3, 4, 20, 21, 30}));
    root->Items()[1]->SetIsExpanded(true);
    EXPECT_EQ(FlatIds(*root), (std::vector<int>{1, 2, 3, 10, 11, 4, 20, 21, 30}));

    // Only the group with the selection stays open.
    faces->SetValue(WPFInPlaceList::SelectedValueProperty, QVariant(11));
    root->CollapseGroupsWithNoSelectionInside();
    // 11 lies in Floors, so that group stays open. 30 remains as well, because it has no group
    // that could hide it.
    EXPECT_EQ(FlatIds(*root), (std::vector<int>{10, 11, 30}));

    auto* plans = Add(new KorvanePlanDisplayTypeTreeControl);
    EXPECT_EQ(Names(*plans->TreeControlItem()),
              (QStringList{"none", "Plans", "Sections", "Details", "Presentation"}));
    EXPECT_EQ(FlatIds(*plans->TreeControlItem()), (std::vector<int>{0, 1, 2, 5, 6, 8, 15}));
    plans->SetWithItemId(true);
    plans->SetShowParentResources(true);
    // The two switches are followed by a rebuild before the names are read. They add the ids to
    // the texts and bring in 12, which was absent from the flat list above.
    plans->BuildTree(SampleDocument);
    EXPECT_EQ(Names(*plans->TreeControlItem()->Items()[1]),
              (QStringList{"1 Floor plan", "2 Ceiling plan", "12 Site plan"}));
}

TEST_F(TreeCombosTest, TheValueZeroFindsTheLeafWithIdZeroAndIsNotAddedAgain) {
    auto* plans = Add(new KorvanePlanDisplayTypeTreeControl);
    const int before = plans->ItemModel().Count();
    // Going back and forth between 0 and 5 makes each 0 a real change; if 0 were taken for "not
    // found", the list would grow with every round.
    for (int binding = 0; binding < 3; ++binding) {
        plans->SetValue(WPFInPlaceList::SelectedValueProperty, QVariant(0));
        plans->SetValue(WPFInPlaceList::SelectedValueProperty, QVariant(5));
    }
    plans->SetValue(WPFInPlaceList::SelectedValueProperty, QVariant(0));
    EXPECT_EQ(plans->ItemModel().Count(), before);
    EXPECT_EQ(plans->TreeControlItem()->Items().size(), 5u);
    EXPECT_EQ(plans->SelectedID(), 0);
    ASSERT_NE(plans->TreeControlItem()->Find(0), nullptr);
    EXPECT_TRUE(plans->TreeControlItem()->Find(0)->Items().empty());
    EXPECT_EQ(plans->TreeControlItem()->Find(6)->NodeName(), QStringLiteral("Elevation"));
    // A lookup that fails gives null and does not add a leaf, unlike setting the value.
    EXPECT_EQ(plans->TreeControlItem()->Find(99), nullptr);
    // A value the tree lacks gets a leaf under the root, once.
    plans->SetValue(WPFInPlaceList::SelectedValueProperty, QVariant(12));
    // 12 is missing at first because parent resources are not shown here. The first call adds its
    // leaf and this one has to find it, so the count rises by one, not two.
    plans->SetValue(WPFInPlaceList::SelectedValueProperty, QVariant(12));
    EXPECT_EQ(plans->ItemModel().Count(), before + 1);
}

TEST_F(TreeCombosTest, AGroupKeepsTheDropDownOpenALeafIsChosenAndEscapeKeepsThePreviousChoice) {
    ExpectWarning(OffscreenLimits);
    auto* faces = Add(new KorvaneFaceStyleTreeControl);
    faces->SetValue(WPFInPlaceList::SelectedValueProperty, QVariant(2));
    int updates = 0;
    // Subscribed after the starting value is set, so that only the user's choices are counted.
    faces->SelectionUpdated.Subscribe([&] { ++updates; });
    m_window->show();
    ASSERT_TRUE(WaitFor([&] { return faces->isVisible(); }));

    faces->showPopup();
    // The same tree object is used for all three openings below, so it has to outlive the closing
    // of the drop-down.
    QTreeWidget* tree = faces->PopupTree();
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(WaitFor([&] { return tree->isVisible(); }));
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("2 Concrete"));
    ClickNode(tree, QStringLiteral("Floors"));
    EXPECT_TRUE(tree->isVisible());
    ClickNode(tree, QStringLiteral("11 Tiles"));
    EXPECT_FALSE(tree->isVisible());
    EXPECT_EQ(faces->SelectedID(), 11);
    EXPECT_EQ(faces->GetValue(KorvaneTreeComboBase::SelectedItemDescriptionProperty),
              QStringLiteral("11 Tiles"));
    // One update for the chosen leaf: neither opening the drop-down nor clicking the group counts
    // as a choice.
    EXPECT_EQ(updates, 1);

    // Keyboard: moving in the tree and leaving with Escape keeps the choice; Enter on a group keeps the
    // drop-down open, on a leaf it chooses.
    faces->showPopup();
    ASSERT_TRUE(WaitFor([&] { return tree->isVisible(); }));
    // Moves the current row inside the drop-down only; without Enter it must not become the
    // selection.
    QTest::keyClick(tree, Qt::Key_Down);
    QTest::keyClick(tree, Qt::Key_Escape);
    EXPECT_FALSE(tree->isVisible());
    EXPECT_EQ(faces->SelectedID(), 11);
    faces->showPopup();
    ASSERT_TRUE(WaitFor([&] { return tree->isVisible(); }));
    // Index 3 counts top-level nodes: Walls, Floors, the second Walls, Roofs.
    tree->setCurrentItem(tree->topLevelItem(3)); // Roofs
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_TRUE(tree->isVisible());
    // From the group Roofs, one step down reaches its first leaf, 20, which Enter then chooses.
    QTest::keyClick(tree, Qt::Key_Down);
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_FALSE(tree->isVisible());
    EXPECT_EQ(faces->SelectedID(), 20);
}

} // namespace
