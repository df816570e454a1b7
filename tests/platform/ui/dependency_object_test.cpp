/*
 * Pins down how a dependency property resolves its value, driving one small owner type through its
 * public calls. The property descriptors are static and shared, while the stored layers, listeners
 * and recorded changes belong to each object. A written value is converted to the property's type
 * or refused, coerced, and then ranked against the other layers. Only a change in the effective
 * result reaches the typed callback or a listener. Inherited values travel along the tree that the
 * samples form through their parent pointers.
 */
#include "platform/runtime/exceptions.h"
#include "platform/ui/dependency_object.h"
#include "tests/fixture/test_fixture.h"

#include <QObject>

namespace {

using formloom::test::FormloomTest;

// A small owner with the kinds of declaration controls use: typed callback, coercion, inheritance.
class Sample : public QObject, public ui::DependencyObject {
    Q_OBJECT
public:
    // The parent link is only for value inheritance: the QObject base gets no parent, so nobody
    // here owns anybody. Nothing removes an entry from m_children, so a parent must not pass
    // values down after one of its children is gone.
    explicit Sample(Sample* parent = nullptr) : ui::DependencyObject(this), m_parent(parent) {
        if (parent)
            parent->m_children.push_back(this);
    }

    static const ui::Property<int> CountProperty;
    static const ui::Property<double> RatioProperty;
    static const ui::Property<QString> ContextProperty;
    static const ui::Property<QVariant> AnythingProperty;
    static const ui::Property<int> ReadOnlyProperty;

    std::vector<std::pair<int, int>> countChanges;

protected:
    // This and ForEachInheritanceChild must describe the same tree, one upwards and the other
    // downwards. The constructor keeps them in step by setting both ends of the link.
    DependencyObject* InheritanceParent() const override { return m_parent; }
    void ForEachInheritanceChild(const std::function<void(DependencyObject&)>& visit) const override {
        for (Sample* c : m_children)
            visit(*c);
    }

private:
    void OnCountChanged(const int& oldValue, const int& newValue) {
        // Receives effective values, not the values written to a layer, which is why the tests can
        // read it as a history of what GetValue returned.
        countChanges.emplace_back(oldValue, newValue);
    }
    // Brings any input into 0 to 1, so 4.0 becomes 1.0 and -3.0 becomes 0.0.
    double CoerceRatio(const double& v) { return std::clamp(v, 0.0, 1.0); }

    Sample* m_parent;
    std::vector<Sample*> m_children;
};

// No meta object is passed here: the member callback is the only thing that ties the property to
// Sample. The declarations without callbacks pass staticMetaObject instead.
const ui::Property<int> Sample::CountProperty{"Count", 7, &Sample::OnCountChanged};
const ui::Property<double> Sample::RatioProperty{"Ratio", 0.5, nullptr, ui::PropertyOption::None,
                                                 &Sample::CoerceRatio};
const ui::Property<QString> Sample::ContextProperty{"Context", &Sample::staticMetaObject, QString(),
                                                    ui::PropertyOption::Inherits};
const ui::Property<QVariant> Sample::AnythingProperty{"Anything", &Sample::staticMetaObject, QVariant()};
const ui::Property<int> Sample::ReadOnlyProperty{"Fixed", &Sample::staticMetaObject, 1,
                                                 ui::PropertyOption::ReadOnly};

class DependencyObjectTest : public FormloomTest {};

TEST_F(DependencyObjectTest, LayersResolveInPrecedenceOrderAndClearingShowsTheNext) {
    Sample s;
    EXPECT_EQ(s.GetValue(Sample::CountProperty), 7);
    EXPECT_EQ(s.GetValueSource(Sample::CountProperty), ui::ValueSource::Default);
    s.SetLayerValue(Sample::CountProperty, ui::ValueSource::Style, QVariant(10));
    s.SetLayerValue(Sample::CountProperty, ui::ValueSource::Trigger, QVariant(20));
    EXPECT_EQ(s.GetValue(Sample::CountProperty), 20);
    s.SetValue(Sample::CountProperty, 30);
    EXPECT_EQ(s.GetValue(Sample::CountProperty), 30);
    EXPECT_TRUE(s.HasLocalValue(Sample::CountProperty));
    s.ClearValue(Sample::CountProperty);
    EXPECT_EQ(s.GetValue(Sample::CountProperty), 20);
    // An invalid QVariant takes the layer away. SetValue treats the same argument differently:
    // there it is stored as a null.
    s.SetLayerValue(Sample::CountProperty, ui::ValueSource::Trigger, QVariant());
    EXPECT_EQ(s.GetValue(Sample::CountProperty), 10);
    s.SetLayerValue(Sample::CountProperty, ui::ValueSource::Style, QVariant());
    EXPECT_EQ(s.GetValue(Sample::CountProperty), 7);
    // Each write or removal adds exactly one pair, and each pair starts where the one before
    // ended. Clearing the local 30 goes to the trigger's 20, not to the default 7.
    const std::vector<std::pair<int, int>> expected{{7, 10}, {10, 20}, {20, 30}, {30, 20}, {20, 10}, {10, 7}};
    EXPECT_EQ(s.countChanges, expected);
    EXPECT_TRUE(s.LocalProperties().empty());
}

TEST_F(DependencyObjectTest, EqualValueRaisesNoChangeAndCoercionAppliesToEveryLayer) {
    Sample s;
    // 7 is already the default, so the effective value does not move and the callback stays
    // silent.
    s.SetValue(Sample::CountProperty, 7);
    EXPECT_TRUE(s.countChanges.empty());
    s.SetValue(Sample::RatioProperty, 4.0);
    EXPECT_DOUBLE_EQ(s.GetValue(Sample::RatioProperty), 1.0);
    // The local value still wins at this point. Once it is cleared the style's -3.0 shows, coerced
    // to 0.0; the default 0.5 would mean that the style layer was lost.
    s.SetLayerValue(Sample::RatioProperty, ui::ValueSource::Style, QVariant(-3.0));
    s.ClearValue(Sample::RatioProperty);
    EXPECT_DOUBLE_EQ(s.GetValue(Sample::RatioProperty), 0.0);
}

TEST_F(DependencyObjectTest, ValuesAreConvertedOrRefused) {
    Sample s;
    s.SetValue(Sample::CountProperty, QVariant(QStringLiteral("42")));
    EXPECT_EQ(s.GetValue(Sample::CountProperty), 42);
    // A refused value must leave the stored one alone, hence the second check for 42.
    EXPECT_THROW(s.SetValue(Sample::CountProperty, QVariant(QStringLiteral("forty"))),
                 runtime::ArgumentException);
    EXPECT_EQ(s.GetValue(Sample::CountProperty), 42);
    EXPECT_THROW(s.SetValue(Sample::ReadOnlyProperty, 2), runtime::ArgumentException);
    s.SetReadOnlyValue(Sample::ReadOnlyProperty, 2);
    EXPECT_EQ(s.GetValue(Sample::ReadOnlyProperty), 2);
    // Any type is stored as given, and an explicit null hides the default.
    s.SetValue(Sample::AnythingProperty, QVariant(QStringLiteral("x")));
    EXPECT_EQ(s.GetValue(Sample::AnythingProperty).toString(), QStringLiteral("x"));
    // The null counts as a local value: it reads back as 0, the int default, and not as the
    // property's default 7.
    s.SetValue(Sample::CountProperty, QVariant());
    EXPECT_EQ(s.GetValue(Sample::CountProperty), 0);
    EXPECT_EQ(s.GetValueSource(Sample::CountProperty), ui::ValueSource::Local);
}

TEST_F(DependencyObjectTest, InheritedValuesFollowTheParentUntilSetLocally) {
    Sample root;
    Sample child(&root);
    Sample grandChild(&child);
    int heard = 0;
    // The listener sits on an object that never gets a value of its own, so every count comes from
    // a change further up.
    grandChild.AddListener(Sample::ContextProperty, [&] { ++heard; });
    root.SetValue(Sample::ContextProperty, QStringLiteral("doc"));
    EXPECT_EQ(grandChild.GetValue(Sample::ContextProperty), QStringLiteral("doc"));
    EXPECT_EQ(grandChild.GetValueSource(Sample::ContextProperty), ui::ValueSource::Inherited);
    EXPECT_EQ(heard, 1);
    child.SetValue(Sample::ContextProperty, QStringLiteral("own"));
    EXPECT_EQ(heard, 2);
    // The local value of child shields everything below it. The effective value of grandChild
    // stays "own", so heard does not go up.
    root.SetValue(Sample::ContextProperty, QStringLiteral("other"));
    EXPECT_EQ(grandChild.GetValue(Sample::ContextProperty), QStringLiteral("own"));
    EXPECT_EQ(heard, 2);
}

TEST_F(DependencyObjectTest, LookupByNameWalksBaseTypesAndListenersMayRemoveThemselves) {
    EXPECT_EQ(ui::DependencyProperty::Find(&Sample::staticMetaObject, u"Count"), &Sample::CountProperty);
    EXPECT_EQ(ui::DependencyProperty::Find(&Sample::staticMetaObject, u"Missing"), nullptr);
    EXPECT_EQ(ui::DependencyProperty::FromIndex(-1), nullptr);
    Sample s;
    int calls = 0;
    // Declared before the lambda because the listener needs the id that AddListener returns only
    // afterwards. The capture by reference makes the assigned id visible when the call comes.
    ui::ListenerId id = 0;
    id = s.AddListener(Sample::CountProperty, [&] {
        ++calls;
        s.RemoveListener(id);
    });
    s.SetValue(Sample::CountProperty, 1);
    // A real change from 1 to 2, so calls would be 2 if the listener had survived removing itself
    // during the first notification.
    s.SetValue(Sample::CountProperty, 2);
    EXPECT_EQ(calls, 1);
}

} // namespace

#include "dependency_object_test.moc"
