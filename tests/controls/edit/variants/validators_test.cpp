/*
 * Feeds texts and typed values to the validators for distances, label formats, schemas and element
 * properties, and checks the verdict, the corrected text and the messages. Validate comes first,
 * and GetErrorType or GetErrorMessage then explains the failure, so the order of calls matters.
 * The fixture fixes the host length unit, because the distance texts are read in that unit. The
 * last test puts a distance validator into a real edit box and follows a refused list from the key
 * press to the message box and back to the earlier content.
 */
#include "controls/edit/korvane_edit_box.h"
#include "controls/edit/validators/distances_validator.h"
#include "controls/edit/validators/label_format_validator.h"
#include "controls/edit/validators/property_item_validator.h"
#include "controls/edit/validators/schema_validator.h"
#include "engine/startup/korvane_process_state.h"
#include "include/formloom/framework_startup.h"
#include "include/tevkor/element_properties.h"
#include "include/tevkor/general_utils.h"
#include "include/tevkor/unit_settings.h"
#include "tests/fixture/test_fixture.h"

#include "platform/ui/stack_panel.h"
#include "platform/ui/window.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvane::ExternalValidator {
namespace {

class ValidatorsTest : public formloom::test::FormloomTest {
protected:
    // The unit settings are saved before they are changed; in the other order TearDown would put
    // millimetres back instead of the host's earlier choice.
    void SetUp() override {
        FormloomTest::SetUp();
        m_units = GetHostUnitSettings();
        SetHostLengthUnits(0); // millimetres
    }
    // Host units outlive a single test, so they are put back here, which googletest also runs
    // after a failed assertion in the test body.
    void TearDown() override {
        SetHostUnitSettings(m_units);
        FormloomTest::TearDown();
    }
    // Joins count copies with semicolons and puts none at the end: "1000" three times gives
    // "1000;1000;1000", and a count of 0 gives an empty text.
    static QString Repeated(const QString& value, int count) {
        QStringList parts;
        for (int i = 0; i < count; ++i)
            parts << value;
        return parts.join(QLatin1Char(';'));
    }

private:
    HostUnitSettings m_units;
};

TEST_F(ValidatorsTest, DistancesKeepTheCountAndTheRangeAndNameTheReason) {
    DistancesValidator validator(100.0);
    struct Row {
        QString text;
        bool valid;
        // Valid rows carry eOutOfRangeDistances too, so the error type tells something only after
        // Validate has returned false.
        DistancesValidator::ErrorType error;
    };
    // With a lower limit of 100, the text 100 passes and 50 fails; 9999999 passes and 10000000
    // fails, so the lower limit is inclusive and the upper one is not. 99 distances pass and 100
    // fail with the axes error, although each distance is in range. Stray blanks, commas and
    // semicolons around the numbers do no harm, and an empty text is valid.
    const Row rows[] = {
        {Repeated(QStringLiteral("1000"), 99), true, DistancesValidator::eOutOfRangeDistances},
        {Repeated(QStringLiteral("1000"), 100), false, DistancesValidator::eOutOfRangeAxes},
        {QStringLiteral("1000;50"), false, DistancesValidator::eOutOfRangeDistances},
        {QStringLiteral("100"), true, DistancesValidator::eOutOfRangeDistances},
        {QStringLiteral("10000000"), false, DistancesValidator::eOutOfRangeDistances},
        {QStringLiteral("9999999"), true, DistancesValidator::eOutOfRangeDistances},
        {QStringLiteral(" ,,1200;2400, "), true, DistancesValidator::eOutOfRangeDistances},
        {QStringLiteral("12oo;x"), false, DistancesValidator::eIncorectInputString},
        {QStringLiteral(""), true, DistancesValidator::eOutOfRangeDistances},
    };
    for (const Row& r : rows) {
        // A new validator for each row keeps the error type of one row from showing up in the
        // next.
        DistancesValidator fresh(100.0);
        EXPECT_EQ(fresh.Validate(r.text), r.valid) << r.text.toStdString();
        EXPECT_EQ(fresh.GetErrorType(), r.error) << r.text.toStdString();
    }
    // 1200 lies within the limits, yet a number instead of a text is refused, and so is the text
    // when it comes in through ValidateItem.
    EXPECT_FALSE(validator.Validate(1200.0));
    EXPECT_FALSE(validator.ValidateItem(QStringLiteral("1200"), QUuid::createUuid()));
}

TEST_F(ValidatorsTest, DistancesAreWrittenAgainOrEmptyWhenUnreadable) {
    DistancesValidator validator(100.0);
    // The readable numbers are written again with single semicolons, without the blank and the
    // trailing comma; a text without numbers turns into an empty one.
    EXPECT_EQ(validator.GetCorrectText(QStringLiteral(" 1200;600,")), u"1200;600");
    EXPECT_EQ(validator.GetCorrectText(QStringLiteral("abc")), u"");
    ASSERT_TRUE(SetHostLengthUnits(3)); // metres: at least one decimal
    const QString metres = validator.GetCorrectText(QStringLiteral("2;1.25"));
    // The decimal sign may be a point or a comma, but the list separator stays a semicolon. "2"
    // gains a decimal, while 1.25 keeps both of its own.
    EXPECT_TRUE(metres == u"2.0;1.25" || metres == u"2,0;1,25") << metres.toStdString();
}

TEST_F(ValidatorsTest, DistanceMessagesNameTheLimits) {
    DistancesValidator validator(QStringLiteral("Distances"), true, 100.0);
    // Built with true, the validator adds the original content to the tooltip on a second line;
    // the one below, built with false and given no content, shows its title alone.
    validator.SetOriginalContent(QStringLiteral("1200;2400"));
    EXPECT_EQ(validator.GetTooltipText(), u"Distances\n1200;2400");
    EXPECT_EQ(DistancesValidator(QStringLiteral("Distances"), false, 1.0).GetTooltipText(), u"Distances");

    QString title, message;
    // The message describes the latest failed Validate, so a failing call has to come before each
    // GetErrorMessage. ASSERT stops the test here, as the message would otherwise belong to
    // something else.
    ASSERT_FALSE(validator.Validate(QStringLiteral("50")));
    EXPECT_TRUE(validator.GetErrorMessage(title, message));
    EXPECT_TRUE(message.contains(QStringLiteral("100"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("10000000"))) << message.toStdString();

    // One distance more than the 99 allowed: the message now speaks of the count, naming 1 and 99
    // on two lines.
    ASSERT_FALSE(validator.Validate(Repeated(QStringLiteral("1000"), 100)));
    validator.GetErrorMessage(title, message);
    EXPECT_FALSE(title.isEmpty());
    EXPECT_EQ(message.count(QLatin1Char('\n')), 1) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral(" 1 ")) && message.contains(QStringLiteral("99")))
        << message.toStdString();

    ASSERT_FALSE(validator.Validate(QStringLiteral("a;b")));
    validator.GetErrorMessage(title, message);
    EXPECT_TRUE(message.endsWith(QLatin1Char('\n')));
    // The message ends with a line break, so a size above 1 proves that there is text in front of
    // it.
    EXPECT_GT(message.size(), 1);
}

TEST_F(ValidatorsTest, LabelFormatsAndSchemasFollowTheHostRules) {
    LabelFormatValidator labels(QStringLiteral("First label"));
    struct LabelRow {
        int format;
        const char* text;
        bool valid;
    };
    // Format 0 takes 12 but neither letters nor a leading zero. Format 1 takes the capitals AB but
    // not small letters, an empty text or the four letters ABCD. Format 2 lets small letters and
    // surrounding blanks through. An unlisted format number such as 7 still gives a verdict, and
    // accepts 3.
    const LabelRow labelRows[] = {{0, "12", true},  {0, "A", false},   {0, "012", false}, {1, "AB", true},
                                  {1, "ab", false}, {2, "ab", true},   {2, " c ", true},  {1, "", false},
                                  {7, "3", true},   {1, "ABCD", false}};
    for (const LabelRow& r : labelRows) {
        labels.SetFormatType(r.format);
        EXPECT_EQ(labels.Validate(QString::fromLatin1(r.text)), r.valid) << r.format << " " << r.text;
    }
    EXPECT_FALSE(labels.Validate(12));
    EXPECT_EQ(labels.GetTooltipText(), u"First label");
    // The leading blank survives: this validator hands the text back as it is, unlike the distance
    // validator, which rewrites it.
    EXPECT_EQ(labels.GetCorrectText(QStringLiteral(" a")), u" a");

    SchemaValidator schemas;
    // An empty schema is valid. Otherwise the rows want one unbroken run of # signs, with other
    // characters before or after it: "W-###" and "##a" pass, "W-#-#" has two runs and "W" has
    // none. The star is refused, and so is a run of seven.
    const std::pair<const char*, bool> schemaRows[] = {{"", true},        {"W-###", true}, {"##a", true},
                                                       {"W-#-#", false},  {"W*#", false},  {"W", false},
                                                       {"#######", false}};
    for (const auto& [text, valid] : schemaRows)
        EXPECT_EQ(schemas.Validate(QString::fromLatin1(text)), valid) << text;
    // A QVariant without a value is not the same as an empty text, which passes above.
    EXPECT_FALSE(schemas.Validate(QVariant()));
    EXPECT_TRUE(schemas.GetTooltipText().isNull());

    QString title, message;
    EXPECT_TRUE(labels.GetErrorMessage(title, message));
    EXPECT_FALSE(message.isEmpty());
    EXPECT_TRUE(schemas.GetErrorMessage(title, message));
    EXPECT_FALSE(message.isEmpty());
}

TEST_F(ValidatorsTest, PropertyValuesAreCheckedByTheirProperty) {
    PropertyItemValidator validator;
    // Property ids are declared as GUID while ValidateItem takes a QUuid, so the eleven parts are
    // copied over in order.
    const auto id = [](const GUID& g) {
        return QUuid(g.Data1, g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4],
                     g.Data4[5], g.Data4[6], g.Data4[7]);
    };
    const QUuid height = id(PROPERTYID_ElementHeight);
    // The type of the value counts as well as its size: 3000.0 is a height, while the int 3000 and
    // a bool are refused. Zero is refused as a height, and a null id matches no property.
    EXPECT_TRUE(validator.ValidateItem(3000.0, height));
    EXPECT_FALSE(validator.ValidateItem(0.0, height));
    EXPECT_FALSE(validator.ValidateItem(3000, height)); // an int is no height
    EXPECT_FALSE(validator.ValidateItem(true, height));
    EXPECT_FALSE(validator.ValidateItem(3000.0, QUuid()));
    EXPECT_TRUE(validator.ValidateItem(QStringLiteral("Wall 1"), id(PROPERTYID_ElementName)));
    EXPECT_FALSE(validator.ValidateItem(QString(), id(PROPERTYID_ElementName)));
    // Here the int is right, since a storey count is a whole number.
    EXPECT_TRUE(validator.ValidateItem(12, id(PROPERTYID_StoreyCount)));
    // The same text passes above as an element name; without an id there is no property to check
    // it against.
    EXPECT_FALSE(validator.Validate(QStringLiteral("Wall 1")));

    std::vector<std::string> errors;
    // The sink writes into the local vector by reference, so it must not stay installed after this
    // test has returned.
    const QTR_TraceSink previous =
        QTR_SetTraceSink([&](int, int, std::string_view text) { errors.emplace_back(text); });
    EXPECT_FALSE(validator.ValidateItem(1.0, QUuid::createUuid()));
    // The earlier sink goes back before the ASSERT below, which could leave the function at once.
    QTR_SetTraceSink(previous);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "\n PropertyItemValidator: ValidateItem() - failed");

    // This switch is shared host state. EXPECT rather than ASSERT is used while it is off, so the
    // line that turns it on again is reached even when the check fails.
    SetElementPropertyDataAvailable(false);
    EXPECT_FALSE(validator.ValidateItem(3000.0, height));
    SetElementPropertyDataAvailable(true);

    QString title, message;
    EXPECT_TRUE(validator.GetErrorMessage(title, message));
    EXPECT_FALSE(message.isEmpty());
    EXPECT_TRUE(validator.GetTooltipText().isEmpty());
}

TEST_F(ValidatorsTest, AnEditBoxShowsTheValidatorsMessageOnceAndKeepsTheLastList) {
    using KorvaneWpfControls::KorvaneEditBox;
    // Initialises the framework when it is not running yet, so an earlier start in the same
    // process is not repeated.
    if (!KorvaneProcessState::IsKorvaneRunning())
        ZuvaduVadovezer_InitFrameworkForApplTest();
    ui::Window window;
    auto* panel = new ui::StackPanel;
    window.SetContent(panel);
    auto* box = new KorvaneEditBox;
    panel->AddChild(box);
    window.Show();
    ASSERT_TRUE(formloom::test::WaitFor([&] { return window.isVisible(); }));
    box->InitKorvaneEditBoxForString(200, QString(), QString(), QString(), false);
    // The pointer is converted to the validator interface before it is stored, so the property
    // holds the interface type and not DistancesValidator.
    box->SetValue(
        KorvaneEditBox::EditBoxValidatorProperty,
        std::shared_ptr<KorvaneWpfControls::IEditBoxValidator>(std::make_shared<DistancesValidator>(100.0)));
    box->SetValue(KorvaneEditBox::ExternalValidationTypeProperty,
                  KorvaneEditBox::ExternalValidationTypeEnum::BasicExternal);
    // This valid list is what the box has to return to after the refused input.
    box->SetStringValue(QStringLiteral("1200;2400"));
    window.activateWindow();
    box->setFocus();
    ASSERT_TRUE(formloom::test::WaitFor([&] { return box->hasFocus(); }));
    // The answer must be in place before Return is pressed, because the message box comes up while
    // that key is handled.
    formloom::test::MessageBoxAnswer answer(win::IDOK);
    box->selectAll();
    // 50 is below the lower limit of 100, so the whole list is refused, including the valid 1200.
    QTest::keyClicks(box, QStringLiteral("1200;50"));
    QTest::keyClick(box, Qt::Key_Return);
    // Exactly one request: Return must not bring the same message up twice.
    ASSERT_EQ(answer.Requests().size(), 1u);
    EXPECT_TRUE(answer.Requests()[0].text.contains(QStringLiteral("10000000")))
        << answer.Requests()[0].text.toStdString();
    EXPECT_EQ(box->GetContentAsString(), u"1200;2400");
}

} // namespace
} // namespace Korvane::ExternalValidator
