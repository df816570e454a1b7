/*
 * Exercises trace formatting, the trace sink, folder lookup and the callback centres through their
 * public functions. Formatting is tested directly and through a replaced sink that captures the
 * finished line. The sink, the C locale and the callback centres are shared by the whole process,
 * so tests put the first two back, while registered handlers stay.
 */
#include "include/tevkor/callback_center.h"
#include "include/tevkor/folder_access.h"
#include "include/tevkor/general_utils.h"
#include "include/tevkor/registry_access.h"
#include "include/tevkor/vpanes.h"
#include "tests/fixture/test_fixture.h"

#include <clocale>
#include <memory>
#include <string>
#include <vector>

namespace {

class TraceFormatTest : public formloom::test::FormloomTest {};

// Turns a variadic call into the va_list that QTR_FormatTrace takes; the text is complete before
// va_end.
std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = QTR_FormatTrace(format, args);
    va_end(args);
    return text;
}

TEST_F(TraceFormatTest, PrintfConversionsFormatLikeTheCLocaleWhateverTheLocale) {
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // may be missing; the result must not depend on it
    struct Case {
        std::string got, want;
    };
    // Formatting happens while this list is built, with the German locale still set; only the
    // comparison runs after the reset. The width counts the sign, so %05d turns -42 into -0042,
    // and the unknown %q comes out unchanged.
    const std::vector<Case> cases{
        {Format("%d|%5d|%-5d|%05d|%+d", 42, 42, 42, -42, 7), "42|   42|42   |-0042|+7"},
        {Format("%u %x %X %#x %o %lld", 3000000000u, 255u, 255u, 255u, 8u, -5LL),
         "3000000000 ff FF 0xff 10 -5"},
        {Format("%.1f %8.3f %e %g %g", 1.5, 3.14159, 12345.0, 0.0001, 100000.0),
         "1.5    3.142 1.234500e+04 0.0001 100000"},
        {Format("%s|%.3s|%-6s|%ls|%hs|%S", "text", "abcdef", "ab", L"Länge", "narrow", L"wide"),
         "text|abc|ab    |Länge|narrow|wide"},
        {Format("%c%c %% %q", 'o', 'k'), "ok % %q"},
        {Format("%s", static_cast<const char*>(nullptr)), "(null)"},
    };
    std::setlocale(LC_NUMERIC, "C");
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST_F(TraceFormatTest, OutsideTextIsNeverReadAsAFormat) {
    std::vector<std::string> lines;
    const QTR_TraceSink previous =
        QTR_SetTraceSink([&](int, int, std::string_view text) { lines.emplace_back(text); });
    int written = 0;
    QTR_traceModul(10, 15, "%s %n", "user says %s%n%x", &written);
    // Restored before the first ASSERT, which could leave the test while the sink still refers to
    // the local `lines`.
    QTR_SetTraceSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    // The argument's own percent signs stay as text. The trailing blank is the one between %s and
    // %n in the format.
    EXPECT_EQ(lines[0], "user says %s%n%x ");
    EXPECT_EQ(written, 0); // %n never writes
}

TEST_F(TraceFormatTest, FoldersByNumberAndTagAreHostPathsUnderTheDataFolder) {
    const std::wstring userLocal = lfinigC(8);
    ASSERT_FALSE(userLocal.empty());
    // Lookup by number ends with a backslash, lookup by tag does not; callers that append a file
    // name must know which one they have. Unknown numbers, unknown tags and a null tag give an
    // empty string.
    EXPECT_EQ(userLocal.back(), L'\\');
    EXPECT_NE(userLocal.find(L"UserLocal"), std::wstring::npos);
    EXPECT_NE(lfinigC(29), userLocal);
    EXPECT_TRUE(lfinigC(12345).empty());
    const std::wstring user = QSYST_GetKorvaneFolderByTag(L"USR");
    ASSERT_FALSE(user.empty());
    EXPECT_NE(user.back(), L'\\');
    EXPECT_FALSE(QSYST_GetKorvaneFolderByTag(L"STD").empty());
    EXPECT_FALSE(QSYST_GetKorvaneFolderByTag(L"ETC").empty());
    EXPECT_TRUE(QSYST_GetKorvaneFolderByTag(L"XYZ").empty());
    EXPECT_TRUE(QSYST_GetKorvaneFolderByTag(nullptr).empty());
}

TEST_F(TraceFormatTest, HostCallbackCentresCallTheirHandlersPerEvent) {
    // Handlers stay registered for the process, so they hold their record themselves.
    auto seen = std::make_shared<std::vector<int>>();
    auto& views = ViewPanes::VPanesCallbackCenter::Instance();
    views.Register<ViewPanes::ModalDialogStarts>([seen] { seen->push_back(14); });
    views.Register<ViewPanes::ModalDialogEnded>([seen] { seen->push_back(15); });
    views.FireEvent<ViewPanes::ModalDialogStarts>();
    views.FireEvent<ViewPanes::ModalDialogEnded>();
    auto& centre = TevKor_CallbackCenter::Instance();
    centre.Register<MainViewToolbarChanged>([seen](const int& change) { seen->push_back(change); });
    centre.FireEvent<MainViewToolbarChanged>(86);
    // No event loop runs between firing and this check, so the handlers have to run inside
    // FireEvent, in firing order.
    EXPECT_EQ(*seen, (std::vector<int>{14, 15, 86}));
}

} // namespace
