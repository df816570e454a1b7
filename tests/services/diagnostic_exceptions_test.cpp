#include "include/tevkor/diagnostics.h"
#include "include/tevkor/general_utils.h"
#include "services/diagnostics/asserter.h"
#include "services/diagnostics/base_exception.h"
#include "services/diagnostics/w_string_stream.h"
#include "tests/fixture/test_fixture.h"

#include <boost/exception/info.hpp>

#include <optional>
#include <string>
#include <vector>

namespace {

using formloom::test::FormloomTest;
using namespace Korvane::Diagnostic;

struct TraceLine {
    int category;
    int level;
    std::string text;
};

class DiagnosticExceptionsTest : public FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        m_previous = QTR_SetTraceSink([this](int category, int level, std::string_view text) {
            m_lines.push_back({category, level, std::string(text)});
        });
    }
    void TearDown() override {
        QTR_SetTraceSink(m_previous);
        FormloomTest::TearDown();
    }
    std::vector<TraceLine> m_lines;

private:
    QTR_TraceSink m_previous;
};

using ErrorCode = boost::error_info<struct ErrorCodeTag, int>;

TEST_F(DiagnosticExceptionsTest, StackLabelsGrowWithEveryPlace) {
    BaseException e("PlanError");
    e.AddContext({"plan.cpp", "Load", 12}).AddContext({"main.cpp", "Run", 3});
    EXPECT_EQ(e.GetExceptionStack(), "\nException stack:\n"
                                     "\n    File: plan.cpp\n    Function: Load\n    Line: 12\n"
                                     "\n        File: main.cpp\n        Function: Run\n        Line: 3\n");
    e.DumpException(true); // dumped on purpose: nothing more when it goes
}

TEST_F(DiagnosticExceptionsTest, DumpsOnceWhetherCaughtOrCopied) {
    const std::size_t liveBefore = ExceptionsManager().LiveExceptions();
    {
        BaseException original("CopyError", BaseException::SeverityInformation);
        original << ErrorCode(42);
        // The copy is the point: it takes over the dump.
        const BaseException copy(original); // NOLINT(performance-unnecessary-copy-initialization)
        EXPECT_FALSE(original.DumpsOnDestruction());
        EXPECT_TRUE(copy.DumpsOnDestruction());
        EXPECT_EQ(ExceptionsManager().LiveExceptions(), liveBefore + 2);
    }
    EXPECT_EQ(ExceptionsManager().LiveExceptions(), liveBefore);
    std::string dump;
    for (const TraceLine& line : m_lines) {
        EXPECT_EQ(line.category, catTraceException);
        EXPECT_EQ(line.level, traceInfo); // severity 1
        dump += line.text + '\n';
    }
    const std::string rule(77, '-');
    EXPECT_EQ(dump.find("\n" + rule + "\nDUMPING CONTENT OF CopyError: \n"), 0u) << dump;
    EXPECT_NE(dump.find("42"), std::string::npos) << dump; // the error information
    EXPECT_EQ(dump.find("DUMPING CONTENT OF", dump.find("DUMPING CONTENT OF") + 1), std::string::npos);
    EXPECT_EQ(dump.find(" caught."), std::string::npos);

    m_lines.clear();
    {
        BaseException caught("CaughtError");
        caught.DumpException(true);
    }
    ASSERT_FALSE(m_lines.empty());
    EXPECT_EQ(m_lines.front().text, "Exception CaughtError caught.");
    EXPECT_EQ(m_lines.front().level, traceError);
    EXPECT_EQ(m_lines.back().text, "");
}

TEST_F(DiagnosticExceptionsTest, AsserterCollectsOnlyWhenFailedAndStreams) {
    Asserter failed(true);
    failed.Msg(L"width ").Msg(L"< 0");
    EXPECT_EQ(failed.Message(), L"width < 0");
    Asserter passed(false);
    passed.Msg(L"never");
    EXPECT_TRUE(passed.Message().empty());

    Korvane::UtilityGeneral::WStringStream stream;
    stream << L"Layer " << 3;
    EXPECT_EQ(stream.str(), L"Layer 3");
}

} // namespace
