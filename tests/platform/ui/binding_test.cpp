/*
 * Ties properties of UI elements to a QObject model or to another element and checks which way
 * values flow, and when. A binding finds its source through the inherited data context, an
 * explicit source object or an element name; on the way, values may pass a converter or a format
 * string. Writing back depends on the mode and on the update trigger, so several tests set the
 * trigger to avoid needing focus. The later tests cover sources and targets that die, several
 * sources joined in one binding, and the format strings by themselves.
 */
#include "platform/ui/binding.h"
#include "platform/ui/stack_panel.h"
#include "platform/ui/standard_types.h"
#include "platform/ui/string_format.h"
#include "platform/ui/text_block.h"
#include "platform/ui/text_box.h"
#include "platform/ui/window.h"
#include "tests/fixture/test_fixture.h"

#include <QTest>

namespace {

using formloom::test::FormloomTest;

// A view model as module authors write them: Qt properties with change signals.
class WallModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ Name WRITE SetName NOTIFY NameChanged)
    Q_PROPERTY(double height READ Height WRITE SetHeight NOTIFY HeightChanged)
public:
    QString Name() const { return m_name; }
    void SetName(const QString& v) {
        // The signal is sent only for a real change. In a two-way binding the model's answer to a
        // write-back would otherwise set off another round.
        if (v != m_name) {
            m_name = v;
            Q_EMIT NameChanged();
        }
    }
    double Height() const { return m_height; }
    void SetHeight(double v) {
        // The comparison is exact, so even the smallest difference counts as a change and is
        // announced.
        if (v != m_height) {
            m_height = v;
            Q_EMIT HeightChanged();
        }
    }
Q_SIGNALS:
    void NameChanged();
    void HeightChanged();

private:
    QString m_name = QStringLiteral("North");
    double m_height = 2.5;
};

class BindingTest : public FormloomTest {
protected:
    // Runs before each test, and the base class goes first. The types have to be registered before
    // a test creates elements and binds them.
    void SetUp() override {
        FormloomTest::SetUp();
        ui::RegisterStandardTypes();
    }
    // A shared pointer lets a test keep the binding and adjust its fields before handing it to
    // SetBinding.
    static std::shared_ptr<ui::Binding> Bind(const QString& path) {
        return std::make_shared<ui::Binding>(path);
    }
};

// Millimetres shown for metres, back and forth.
class MetresToMillimetres : public ui::IValueConverter {
public:
    QVariant Convert(const QVariant& v, QMetaType, const QVariant&, const QLocale&) const override {
        // For example 2.5 becomes 2500 and is shown as "2500". QString::number gives six
        // significant digits by default.
        return QString::number(v.toDouble() * 1000);
    }
    QVariant ConvertBack(const QVariant& v, QMetaType, const QVariant&, const QLocale&) const override {
        bool ok = false;
        const double mm = v.toString().toDouble(&ok);
        // "3200" becomes 3.2. For "tall" the parse fails, and the invalid QVariant tells the
        // binding that there is nothing to write to the source.
        return ok ? QVariant(mm / 1000) : QVariant();
    }
};

TEST_F(BindingTest, TwoWayTextFollowsTheModelAndWritesBackWhenFocusLeaves) {
    WallModel model;
    ui::Window window;
    auto* panel = new ui::StackPanel;
    auto* box = new ui::TextBox;
    auto* other = new ui::TextBox;
    panel->AddChild(box);
    panel->AddChild(other);
    window.SetContent(panel);
    ui::BindingOperations::SetBinding(*box, ui::TextBox::TextProperty, Bind(QStringLiteral("name")));
    EXPECT_EQ(box->text(), QString()); // no data context yet
    // Set on the window and not on the box, so the value has to pass through the panel to reach
    // the binding, which was made earlier.
    window.SetValue(ui::FrameworkElement::DataContextProperty, QVariant::fromValue<QObject*>(&model));
    EXPECT_EQ(box->text(), QStringLiteral("North")); // inherited through two levels
    model.SetName(QStringLiteral("East"));
    EXPECT_EQ(box->text(), QStringLiteral("East"));

    window.Show();
    // Keyboard focus needs an active window, so the test waits for it before it asks for focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    ASSERT_TRUE(formloom::test::WaitFor([&] { return box->hasFocus(); }));
    // With everything selected, typing replaces "East"; otherwise the new letters would be added
    // to it.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("South"));
    EXPECT_EQ(model.Name(), QStringLiteral("East")); // Text updates its source on focus loss
    QTest::keyClick(box, Qt::Key_Tab);
    // Once the other box has the focus, the first one has lost it, and with that its write to the
    // model is due.
    ASSERT_TRUE(formloom::test::WaitFor([&] { return other->hasFocus(); }));
    EXPECT_EQ(model.Name(), QStringLiteral("South"));
    // The binding stays in force after the user's edit.
    model.SetName(QStringLiteral("West"));
    EXPECT_EQ(box->text(), QStringLiteral("West"));
    window.Close();
}

TEST_F(BindingTest, ConverterRunsBothWaysAndAnInvalidInputLeavesTheSource) {
    WallModel model;
    ui::TextBox box;
    auto binding = Bind(QStringLiteral("height"));
    binding->source = QVariant::fromValue<QObject*>(&model);
    binding->converter = std::make_shared<MetresToMillimetres>();
    // Writes on each change of the text. The box is never shown here and so has no focus to lose.
    binding->updateSourceTrigger = ui::UpdateSourceTrigger::PropertyChanged;
    ui::BindingOperations::SetBinding(box, ui::TextBox::TextProperty, binding);
    EXPECT_EQ(box.text(), QStringLiteral("2500"));
    // SetCurrentValue changes the text but keeps the binding, much as typing would; SetText
    // further down sets a local value and ends it.
    box.SetCurrentValue(ui::TextBox::TextProperty, QStringLiteral("3200"));
    EXPECT_DOUBLE_EQ(model.Height(), 3.2);
    box.SetCurrentValue(ui::TextBox::TextProperty, QStringLiteral("tall"));
    // The rejected "tall" leaves the 3.2 of the previous write in the model.
    EXPECT_DOUBLE_EQ(model.Height(), 3.2);
    // A local value replaces the binding.
    box.SetText(QStringLiteral("1"));
    // A live binding would now show "1000". The "1" that stays proves the binding is gone, as does
    // the null expression.
    model.SetHeight(1.0);
    EXPECT_EQ(box.text(), QStringLiteral("1"));
    EXPECT_EQ(ui::BindingOperations::GetBindingExpression(box, ui::TextBox::TextProperty), nullptr);
}

TEST_F(BindingTest, ElementNameFollowsAnotherElementAndModesDecideTheDirection) {
    ui::StackPanel panel;
    auto* source = new ui::TextBox;
    // The name has to be there when the bindings below look for an element called "source".
    source->SetValue(ui::FrameworkElement::NameProperty, QStringLiteral("source"));
    auto* echo = new ui::TextBlock;
    auto* once = new ui::TextBlock;
    auto* toSource = new ui::TextBox;
    panel.AddChild(source);
    panel.AddChild(echo);
    panel.AddChild(once);
    panel.AddChild(toSource);
    // Set before any binding exists, so the one-time binding has an "a" to pick up.
    source->SetText(QStringLiteral("a"));
    // Builds a new binding for each call, since the mode differs between the targets. Only the
    // one-way binding gets the brackets, so its output can be told from a plain copy.
    auto named = [](ui::BindingMode mode) {
        auto b = std::make_shared<ui::Binding>(QStringLiteral("Text"));
        b->elementName = QStringLiteral("source");
        b->mode = mode;
        b->updateSourceTrigger = ui::UpdateSourceTrigger::PropertyChanged; // not the text box's LostFocus
        b->stringFormat = mode == ui::BindingMode::OneWay ? QStringLiteral("[{0}]") : QString();
        return b;
    };
    ui::BindingOperations::SetBinding(*echo, ui::TextBlock::TextProperty, named(ui::BindingMode::OneWay));
    ui::BindingOperations::SetBinding(*once, ui::TextBlock::TextProperty, named(ui::BindingMode::OneTime));
    // Has to be the last of the three: it empties the source at once, and the one-time binding
    // would then have copied the empty text.
    ui::BindingOperations::SetBinding(*toSource, ui::TextBox::TextProperty,
                                      named(ui::BindingMode::OneWayToSource));
    EXPECT_EQ(source->Text(), QString()); // one-way-to-source wrote the target's empty text at once
    source->SetText(QStringLiteral("b"));
    EXPECT_EQ(echo->Text(), QStringLiteral("[b]"));
    EXPECT_EQ(once->Text(), QStringLiteral("a"));
    // The "b" from the source does not reach this box, because its binding runs only towards the
    // source.
    EXPECT_EQ(toSource->Text(), QString());
    // The change travels through two bindings: from this box to the source, and from there to
    // echo, which shows "[c]".
    toSource->SetCurrentValue(ui::TextBox::TextProperty, QStringLiteral("c"));
    EXPECT_EQ(source->Text(), QStringLiteral("c"));
    EXPECT_EQ(echo->Text(), QStringLiteral("[c]"));
}

TEST_F(BindingTest, ASourceThatDiesGivesTheFallbackAndNoCrash) {
    // Held by a unique_ptr so that the test can destroy the model while the binding is still in
    // force.
    auto model = std::make_unique<WallModel>();
    ui::TextBlock block;
    block.SetValue(ui::FrameworkElement::DataContextProperty, QVariant::fromValue<QObject*>(model.get()));
    auto binding = Bind(QStringLiteral("name"));
    binding->fallbackValue = QStringLiteral("(none)");
    ui::BindingOperations::SetBinding(block, ui::TextBlock::TextProperty, binding);
    EXPECT_EQ(block.Text(), QStringLiteral("North"));
    model.reset();
    // The test waits instead of reading at once, so the fallback may also arrive later through the
    // event loop.
    EXPECT_TRUE(formloom::test::WaitFor([&] { return block.Text() == QStringLiteral("(none)"); }));
    // A dying target element detaches its binding from a source that lives on.
    auto shared = std::make_shared<WallModel>();
    {
        ui::TextBlock gone;
        auto b = Bind(QStringLiteral("name"));
        // The cast makes the variant hold a shared pointer to QObject and not one to WallModel,
        // because a QVariant records the exact type.
        b->source = QVariant::fromValue(std::static_pointer_cast<QObject>(shared));
        ui::BindingOperations::SetBinding(gone, ui::TextBlock::TextProperty, b);
        EXPECT_EQ(gone.Text(), QStringLiteral("North"));
    }
    // There is nothing to compare here. The signal is sent after the bound element has been
    // destroyed, and a connection left behind would reach into it.
    shared->SetName(QStringLiteral("after"));
    // A missing path gives the fallback; a null source value the target-null value.
    auto missing = Bind(QStringLiteral("nothing"));
    missing->source = QVariant::fromValue(std::static_pointer_cast<QObject>(shared));
    missing->fallbackValue = QStringLiteral("?");
    // Replaces the binding block still had from the first part. Its source exists but has no
    // property "nothing", so "?" appears.
    ui::BindingOperations::SetBinding(block, ui::TextBlock::TextProperty, missing);
    EXPECT_EQ(block.Text(), QStringLiteral("?"));
}

class JoinConverter : public ui::IMultiValueConverter {
public:
    // Joins the values in the order they arrive, with the parameter as separator: "North" and 2.5
    // with " / " give "North / 2.5".
    QVariant Convert(const QVariantList& values, QMetaType, const QVariant& parameter,
                     const QLocale&) const override {
        QStringList parts;
        for (const QVariant& v : values)
            parts << v.toString();
        return parts.join(parameter.toString());
    }
};

TEST_F(BindingTest, MultiBindingCombinesItsSourcesWithAConverterOrAFormat) {
    WallModel model;
    ui::TextBlock block;
    block.SetValue(ui::FrameworkElement::DataContextProperty, QVariant::fromValue<QObject*>(&model));
    auto multi = std::make_shared<ui::MultiBinding>();
    // The order counts: the name is value 0 and the height value 1, for the converter as well as
    // for {0} and {1} in a format.
    multi->bindings = {Bind(QStringLiteral("name")), Bind(QStringLiteral("height"))};
    multi->converter = std::make_shared<JoinConverter>();
    multi->converterParameter = QStringLiteral(" / ");
    ui::BindingOperations::SetBinding(block, ui::TextBlock::TextProperty, multi);
    EXPECT_EQ(block.Text(), QStringLiteral("North / 2.5"));
    // A change in just one source runs the converter again over both values.
    model.SetHeight(3);
    EXPECT_EQ(block.Text(), QStringLiteral("North / 3"));
    multi->converter.reset();
    multi->stringFormat = QStringLiteral("{0}: {1:F2} m");
    // The binding is set anew after its fields were changed. Without a converter the format does
    // the joining, and F2 turns 3 into "3.00".
    ui::BindingOperations::SetBinding(block, ui::TextBlock::TextProperty, multi);
    EXPECT_EQ(block.Text(), QStringLiteral("North: 3.00 m"));
}

TEST_F(BindingTest, StringFormatsPlaceAndFormatValues) {
    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German);
    // The culture decides the separators: German gives "1,3" for 1.25 with one decimal and
    // "12.345" for 12345 with N0. A bare "F3" is applied to the first value. Doubled braces stand
    // for literal ones, so "{{{0}}}" gives "{5}". An index without a value leaves nothing behind,
    // and text with an unclosed brace comes back unchanged.
    struct Case {
        const char* format;
        QVariantList values;
        QLocale culture;
        const char* expected;
    } cases[] = {
        {"{0}", {42}, c, "42"},
        {"{0:F2} mm", {1.5}, c, "1.50 mm"},
        {"{0:F1}", {1.25}, german, "1,3"},
        {"{0:N0}", {12345.0}, german, "12.345"},
        {"{0:D3}", {7}, c, "007"},
        {"F3", {2.0}, c, "2.000"},
        {"{1} of {0}", {3, 1}, c, "1 of 3"},
        {"{{{0}}}", {5}, c, "{5}"},
        {"{2}!", {1}, c, "!"},
        {"{0", {1}, c, "{0"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(ui::FormatValues(QString::fromLatin1(k.format), k.values, k.culture),
                  QString::fromUtf8(k.expected))
            << k.format;
}

} // namespace

#include "binding_test.moc"
