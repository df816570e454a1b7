/*
 * Numbers are parsed and formatted with an explicit culture, and the current culture is set, read
 * and reset. The parsing and formatting tests use German and invariant side by side, since the two
 * swap the meaning of point and comma. Another test puts the C library into a German locale to
 * show that results don't depend on it. The last one shows that a culture set on one thread is not
 * seen by another.
 */
#include "platform/runtime/culture.h"
#include "tests/fixture/test_fixture.h"

#include <QDir>
#include <QProcess>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using formloom::test::FormloomTest;
using runtime::Culture;

class CultureTest : public FormloomTest {
protected:
    // Tests in one process normally share a thread, so a culture left set would carry over into
    // the next test.
    void TearDown() override {
        Culture::ResetCurrent();
        FormloomTest::TearDown();
    }
};

// If the culture is not found, value() throws, and the test fails at that point.
QLocale German() {
    return Culture::FromName(u"de").value();
}

TEST_F(CultureTest, ParsesNumbersOfTheCulture) {
    // "1,5" is refused in the invariant culture instead of being read as 15, although "1,234.5"
    // shows that correct grouping is accepted. Surrounding spaces and a trailing minus are
    // allowed. "1e999" is too large for a double and gives no value, not infinity.
    const struct {
        const char16_t* text;
        bool german;
        std::optional<double> value;
    } cases[] = {
        {u"1,5", true, 1.5},          {u"1.5", false, 1.5},          {u" -2,25 ", true, -2.25},
        {u"2,5-", true, -2.5},        {u"1.234,5", true, 1234.5},    {u"1,234.5", false, 1234.5},
        {u"1e3", false, 1000.0},      {u"1,5", false, std::nullopt}, {u"", false, std::nullopt},
        {u"abc", true, std::nullopt}, {u"nan", false, std::nullopt}, {u"1e999", false, std::nullopt},
    };
    for (const auto& c : cases) {
        const QLocale culture = c.german ? German() : Culture::Invariant();
        EXPECT_EQ(Culture::ParseDouble(QStringView(c.text), culture), c.value)
            << QString::fromUtf16(c.text).toStdString() << (c.german ? " (de)" : " (invariant)");
    }
    EXPECT_EQ(Culture::ParseInt32(u" 12 ", Culture::Invariant()), 12);
    EXPECT_EQ(Culture::ParseInt32(u"1,5", Culture::Invariant()), std::nullopt);
}

TEST_F(CultureTest, FormatsNumbersOfTheCulture) {
    EXPECT_EQ(Culture::FormatDouble(1.5, German()), QStringLiteral("1,5"));
    EXPECT_EQ(Culture::FormatDouble(-2.25, Culture::Invariant()), QStringLiteral("-2.25"));
    EXPECT_EQ(Culture::FormatDouble(0.1, Culture::Invariant()), QStringLiteral("0.1"));
    EXPECT_EQ(Culture::FormatDouble(1e20, Culture::Invariant()), QStringLiteral("1E+20"));
    EXPECT_EQ(Culture::FormatDouble(std::nan(""), Culture::Invariant()), QStringLiteral("NaN"));
    EXPECT_EQ(Culture::FormatDouble(-INFINITY, German()), QStringLiteral("-Infinity"));
    // The last argument turns on digit grouping; the third call leaves it out and gets 1234,5
    // without a separator.
    EXPECT_EQ(Culture::FormatFixed(1234.5, 2, Culture::Invariant(), true), QStringLiteral("1,234.50"));
    EXPECT_EQ(Culture::FormatFixed(1234.5, 2, German(), true), QStringLiteral("1.234,50"));
    EXPECT_EQ(Culture::FormatFixed(1234.5, 1, German()), QStringLiteral("1234,5"));
    // What is written reads back as the same number.
    for (double v : {0.1, 1.0 / 3.0, -1e-7, 123456789.125})
        EXPECT_EQ(Culture::ParseDouble(Culture::FormatDouble(v, German()), German()), v);
}

TEST_F(CultureTest, IgnoresTheCLocale) {
    // A German C locale, as QApplication sets it in a German session; built here because test machines
    // rarely have one installed.
    const QString folder = TempPath(QStringLiteral("locales"));
    QDir().mkpath(folder);
    // A negative result means localedef could not start or crashed. Any other exit code is let
    // through, as setlocale below decides whether the locale is usable.
    const int built = QProcess::execute(QStringLiteral("localedef"),
                                        {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                                         QStringLiteral("UTF-8"), folder + QStringLiteral("/de_DE.UTF-8")});
    // Must be set before setlocale, which searches this folder for the locale just built.
    qputenv("LOCPATH", folder.toLocal8Bit());
    const bool german = built >= 0 && std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    if (german) {
        char printed[16];
        // printf formatting follows the C locale, so the comma proves that the German locale is
        // really in force for the checks below.
        std::snprintf(printed, sizeof printed, "%.1f", 1.5);
        EXPECT_STREQ(printed, "1,5"); // the trap is armed
    }
    EXPECT_EQ(Culture::ParseDouble(u"1.5", Culture::Invariant()), 1.5);
    EXPECT_EQ(Culture::FormatDouble(1.5, Culture::Invariant()), QStringLiteral("1.5"));
    EXPECT_EQ(Culture::FormatFixed(1.5, 1, Culture::Invariant()), QStringLiteral("1.5"));
    EXPECT_EQ(Culture::ParseDouble(u"1,5", German()), 1.5);
    // The C locale and the environment belong to the whole process and are restored before the
    // skip, because GTEST_SKIP returns from the test.
    std::setlocale(LC_ALL, "C");
    qunsetenv("LOCPATH");
    if (!german)
        GTEST_SKIP() << "no German C locale could be built; only the formatting itself was checked";
}

TEST_F(CultureTest, CurrentCultureBelongsToTheThread) {
    // An empty or unknown language is refused and leaves the current culture at the default
    // locale.
    EXPECT_FALSE(Culture::SetCurrentFromLanguage(u""));
    EXPECT_FALSE(Culture::SetCurrentFromLanguage(u"zz"));
    EXPECT_EQ(Culture::Current(), QLocale());

    ASSERT_TRUE(Culture::SetCurrentFromLanguage(u"de"));
    EXPECT_EQ(Culture::Current().language(), QLocale::German);
    EXPECT_EQ(Culture::CurrentUi().language(), QLocale::German);
    EXPECT_EQ(Culture::ParseDouble(u"1,5", Culture::Current()), 1.5);

    QLocale other;
    // The lambda writes to `other` by reference; join() finishes that write before it is read
    // below. The new thread sees the default, not the German set on this one.
    std::thread([&] { other = Culture::Current(); }).join();
    EXPECT_EQ(other, QLocale());

    Culture::ResetCurrent();
    EXPECT_EQ(Culture::Current(), QLocale());
}

} // namespace
