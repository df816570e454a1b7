/*
 * Exercises the small helpers for element trees, access to members by name, commands and wide
 * strings. Box and SpecialBox build a tree that is linked both by Qt parents and by logical
 * children, so the logical searches can run on real widgets, while plain Qt widgets serve the
 * visual searches. Sample supplies the properties and invokable methods that the reflection helper
 * finds through Qt's meta-object, which is why the moc output is included at the end. The command
 * test covers callables that receive the parameter and callables that must fetch it from the
 * command while they run.
 */
#include "platform/runtime/exceptions.h"
#include "platform/ui/framework_element.h"
#include "platform/ui/routed_command.h"
#include "services/utilities/common_utils.h"
#include "services/utilities/korvane_logical_descendants_helper.h"
#include "services/utilities/korvane_logical_tree_helper.h"
#include "services/utilities/reflection_helper.h"
#include "services/utilities/relay_command.h"
#include "tests/fixture/test_fixture.h"

#include <QFrame>
#include <QLabel>

namespace {

using formloom::test::FormloomTest;
using WpfGuiHelpers::KorvaneLogicalTreeHelper;
class UtilitiesTest : public FormloomTest {};

// QFrame must stay the first base: it is constructed before FrameworkElement receives the pointer
// to this object.
class Box : public QFrame, public ui::FrameworkElement {
public:
    // The parent is used twice, as Qt parent, which owns and deletes the child, and as logical
    // parent. The tests can therefore create children with new and never delete them. An empty
    // name leaves NameProperty unset.
    explicit Box(Box* parent = nullptr, const QString& name = {}) : QFrame(parent), FrameworkElement(this) {
        if (!name.isEmpty())
            SetValue(NameProperty, name);
        if (parent)
            parent->AddLogicalChild(*this);
    }
};
// Differs from Box in type only, so that searches by type have something to tell apart.
class SpecialBox : public Box {
public:
    using Box::Box;
};

class Sample : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Count MEMBER m_count)
public:
    Q_INVOKABLE int Twice(int value) const { return 2 * value; }
    // Throws on purpose, to show what a caller by name gets to see.
    Q_INVOKABLE void Fail() { throw runtime::InvalidOperationException("broken"); }
    int m_count = 4;
};

// The logical tree is root with left and right, then special below left and deep below special.
TEST_F(UtilitiesTest, TreeSearch) {
    Box root(nullptr, "root");
    auto* left = new Box(&root, "left");
    auto* special = new SpecialBox(left, "special");
    auto* deep = new Box(special, "deep");
    auto* right = new Box(&root, "right");
    EXPECT_EQ(KorvaneLogicalTreeHelper::FindParent<SpecialBox>(deep), special);
    EXPECT_EQ(KorvaneLogicalTreeHelper::FindParent<SpecialBox>(special), special); // the start itself
    // The only element above right is root, which is a plain Box, so the search runs out.
    EXPECT_EQ(KorvaneLogicalTreeHelper::FindParent<SpecialBox>(right), nullptr);
    EXPECT_EQ(KorvaneLogicalTreeHelper::FindTopMostParent(deep), &root);
    EXPECT_EQ(KorvaneLogicalTreeHelper::FindTopMostParent(nullptr), nullptr);
    EXPECT_EQ(KorvaneLogicalTreeHelper::FindChild<SpecialBox>(&root), special);
    EXPECT_EQ(KorvaneLogicalTreeHelper::FindChildByName(&root, "deep"), deep);
    // An empty name finds nothing.
    EXPECT_EQ(KorvaneLogicalTreeHelper::FindChildByName(&root, ""), nullptr);
    // Matches the exact type and leaves out the start element. The search still goes on below a
    // skipped element, since deep lies under special, and the result is depth first.
    const auto boxes = WpfGuiHelpers::KorvaneLogicalDescendantsHelper<Box>::ExtractAll(&root);
    EXPECT_EQ(boxes, (std::vector<Box*>{left, deep, right})); // the derived SpecialBox is left out

    QFrame panel;
    auto* a = new QLabel(&panel);
    auto* inner = new QFrame(&panel);
    auto* b = new QLabel(inner);
    auto* c = new QLabel(&panel);
    EXPECT_EQ(KorvaneLogicalTreeHelper::FindVisualChild<QLabel>(&panel), a);
    // The next match is sought in depth-first order: after a comes inner, which is no label but
    // contains b, and after b the search climbs back to c.
    EXPECT_EQ(KorvaneLogicalTreeHelper::FindNextVisualChild<QLabel>(&panel, a), b);
    EXPECT_EQ(KorvaneLogicalTreeHelper::FindNextVisualChild<QLabel>(&panel, b), c);
    EXPECT_EQ(KorvaneLogicalTreeHelper::FindNextVisualChild<QLabel>(&panel, c), nullptr);
    auto* plain = new QWidget(inner);
    EXPECT_EQ(KorvaneLogicalTreeHelper::FindVisualParent<QFrame>(plain), inner);
    // The widgets above plain are bare QFrame objects, so no QLabel is found.
    EXPECT_EQ(KorvaneLogicalTreeHelper::FindVisualParent<QLabel>(plain), nullptr);
}

TEST_F(UtilitiesTest, ReflectionByName) {
    using WpfGuiHelpers::ReflectionHelper;
    Sample sample;
    EXPECT_EQ(ReflectionHelper::Read(&sample, "Count"), 4);
    // An unknown name and a null target both give an invalid QVariant instead of an exception.
    EXPECT_FALSE(ReflectionHelper::Read(&sample, "Missing").isValid());
    EXPECT_FALSE(ReflectionHelper::Read(nullptr, "Count").isValid());
    EXPECT_TRUE(ReflectionHelper::Write(&sample, "Count", 7));
    EXPECT_EQ(sample.m_count, 7);
    EXPECT_FALSE(ReflectionHelper::Write(&sample, "Count", QVariant())); // null value: target untouched
    EXPECT_EQ(sample.m_count, 7);
    EXPECT_FALSE(ReflectionHelper::Write(&sample, "Missing", 1));
    EXPECT_EQ(ReflectionHelper::CallMemberFunction(&sample, "Twice", {21}), 42);
    EXPECT_FALSE(ReflectionHelper::CallMemberFunction(&sample, "Missing", {1}).isValid());
    // An exception thrown inside the called method reaches the caller as
    // TargetInvocationException.
    EXPECT_THROW(ReflectionHelper::CallMemberFunction(&sample, "Fail"), runtime::TargetInvocationException);
}

TEST_F(UtilitiesTest, RelayCommands) {
    int last = 0;
    WpfGuiHelpers::RelayCommand<int> managed([&last](int v) { last = v; }, [](int v) { return v > 0; });
    EXPECT_TRUE(managed.CanExecute(3));
    EXPECT_FALSE(managed.CanExecute(-1));
    managed.Execute(5);
    EXPECT_EQ(last, 5);
    EXPECT_THROW(WpfGuiHelpers::RelayCommand<int>(nullptr), runtime::ArgumentNullException);

    // The callables below take no argument and ask the command for its parameter. They capture
    // this pointer by reference, as the command does not exist yet, so it must be set before the
    // first call.
    WpfGuiHelpers::RelayCommand<int>* self = nullptr;
    QVariant seen;
    const std::function<void()> execute = [&] { seen = self->CurrentParameter(); };
    const std::function<bool()> canExecute = [&] { return self->CurrentParameter() == 9; };
    WpfGuiHelpers::RelayCommand<int> native(&execute, &canExecute);
    self = &native;
    EXPECT_TRUE(native.CanExecute(9));
    EXPECT_FALSE(native.CanExecute(8));
    native.Execute(11);
    EXPECT_EQ(seen, 11);
    EXPECT_FALSE(native.CurrentParameter().isValid()); // only while the callback runs
    // The cast selects the constructor that takes a pointer to a callable; a null one is refused
    // like the null callable above.
    EXPECT_THROW(WpfGuiHelpers::RelayCommand<int>(static_cast<const std::function<void()>*>(nullptr)),
                 runtime::ArgumentNullException);

    // Through the platform's command interface, and told when the application asks sources to re-ask.
    ui::ICommand& command = managed;
    int changes = 0;
    command.CanExecuteChanged.Subscribe([&changes] { ++changes; });
    ui::RoutedCommand::InvalidateRequerySuggested();
    EXPECT_EQ(changes, 1);
    command.Execute(8);
    EXPECT_EQ(last, 8);
    native.Dispose();
    native.Execute(12); // the native callables are gone: nothing runs
    EXPECT_EQ(seen, 11);
}

TEST_F(UtilitiesTest, BackslashAndWideCopiesRespectCapacity) {
    using WpfGuiHelpers::CommonUtils;
    // The capacity counts the terminator: "abc" fills 4 places, and a backslash needs a fifth.
    wchar_t full[4] = L"abc"; // no room for a backslash
    EXPECT_FALSE(CommonUtils::AddBackslash(full, 4));
    EXPECT_EQ(std::wstring(full), L"abc");
    wchar_t room[5] = L"abc";
    EXPECT_TRUE(CommonUtils::AddBackslash(room, 5));
    EXPECT_EQ(std::wstring(room), L"abc\\");
    EXPECT_TRUE(CommonUtils::AddBackslash(room, 5)); // already ends with one
    EXPECT_EQ(std::wstring(room), L"abc\\");
    wchar_t empty[2] = L"";
    // An empty string stays empty and still counts as success, so no path turns into the root by
    // accident.
    EXPECT_TRUE(CommonUtils::AddBackslash(empty, 2));
    EXPECT_EQ(std::wstring(empty), L"");
    QString path = "C:\\data";
    CommonUtils::AddBackslash(path);
    EXPECT_EQ(path, "C:\\data\\");

    wchar_t target[4] = L"xyz";
    // With the terminator "abcd" needs 5 places. The old "xyz" is cleared, not kept, and the text
    // is not cut short.
    CommonUtils::SystemString2Wchar(target, "abcd", 4); // does not fit: empty
    EXPECT_EQ(std::wstring(target), L"");
    // Three characters and the terminator fill the 4 places exactly.
    CommonUtils::SystemString2Wchar(target, "abc", 4);
    EXPECT_EQ(std::wstring(target), L"abc");
}

} // namespace

#include "utilities_test.moc"
