#include "platform/markup/xaml_loader.h"
#include "platform/runtime/exceptions.h"
#include "services/diagnostics/conversion_with_overflow_checking.h"
#include "services/diagnostics/exception_helper.h"
#include "services/diagnostics/fpu_control_scoped_bypass.h"
#include "services/diagnostics/perf_count_helper.h"
#include "tests/fixture/test_fixture.h"

#include <QFile>

#include <cfenv>
#include <iostream>
#include <sstream>
#include <thread>

namespace {

using formloom::test::FormloomTest;
using WpfGuiHelpers::PerfCountHelper;
class DiagnosticsTest : public FormloomTest {};

TEST_F(DiagnosticsTest, TimingFollowsTheFlag) {
    double now = 0;
    PerfCountHelper off([] { return false; }, [&now] { return now; }, 1000);
    off.Start("x");
    EXPECT_EQ(off.Stop("x"), nullptr);
    EXPECT_EQ(off.Duration("x"), 0.0);

    PerfCountHelper on([] { return true; }, [&now] { return now; }, 1000); // counts are milliseconds
    for (int i = 0; i < 3; ++i) {
        on.StartDistributed("load");
        now += 5;
        ASSERT_TRUE(on.StopDistributed("load"));
        now += 100; // time between intervals does not count
    }
    EXPECT_EQ(on.Duration("load"), 15.0);
    EXPECT_EQ(on.ExistingSections().front()->AccumulationsCount(), 3);
    on.Start("load"); // replaces the accumulated section
    now += 2;
    const auto single = on.Stop("load");
    EXPECT_FALSE(single->IsAccumulatedTime());
    EXPECT_EQ(single->Duration(), 2.0);
    single->SetUnitToUse(WpfGuiHelpers::TimeUnit::MicroSeconds);
    EXPECT_EQ(single->Duration(), 2000.0);
    EXPECT_EQ(on.Stop("unknown"), nullptr);
    on.ResetAll();
    EXPECT_TRUE(on.ExistingSections().empty());
}

TEST_F(DiagnosticsTest, FloatingPointBypassNestsAndUndoesOnce) {
    std::fesetround(FE_UPWARD);
    {
        WpfGuiHelpers::FPUControlScopedBypass outer;
        EXPECT_EQ(std::fegetround(), FE_TONEAREST);
        {
            WpfGuiHelpers::FPUControlScopedBypass inner;
            inner.UndoBypass();
            EXPECT_EQ(WpfGuiHelpers::FPUControlScopedBypass::NestingCount(), 1);
        } // the destructor does not undo a second time
        EXPECT_EQ(WpfGuiHelpers::FPUControlScopedBypass::NestingCount(), 1);
        EXPECT_EQ(std::fegetround(), FE_TONEAREST);
        WpfGuiHelpers::FPUControlScopedBypass never(false); // made no bypass: restores nothing
    }
    EXPECT_EQ(std::fegetround(), FE_UPWARD);

    // A scope ended on another thread restores nothing; the next undo here makes up for it.
    WpfGuiHelpers::FPUControlScopedBypass first;
    auto moved = std::make_unique<WpfGuiHelpers::FPUControlScopedBypass>();
    std::thread([&moved] { moved.reset(); }).join();
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    first.UndoBypass();
    EXPECT_EQ(WpfGuiHelpers::FPUControlScopedBypass::NestingCount(), 0);
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    std::fesetround(FE_TONEAREST);
}

TEST_F(DiagnosticsTest, OverflowCheckedConversion) {
    EXPECT_EQ((Korvane::Utilities::Convert<int, unsigned long long>(2147483647ULL, "f.cpp", 1)), 2147483647);
    try {
        Korvane::Utilities::Convert<int, unsigned long long>(2147483648ULL, "f.cpp", 12);
        FAIL();
    } catch (const std::overflow_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Converting type: unsigned long long with value: 2147483648, to type int. f.cpp(12)");
    }
    EXPECT_THROW((Korvane::Utilities::Convert<char, int>(128, "f.cpp", 2)), std::overflow_error);
}

TEST_F(DiagnosticsTest, ExceptionChainOnTheConsole) {
    std::exception_ptr chain;
    try {
        try {
            throw runtime::IOException("cannot write");
        } catch (...) {
            throw runtime::TargetInvocationException();
        }
    } catch (...) {
        chain = std::current_exception();
    }
    std::ostringstream captured;
    std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
    QStringList types;
    int notices = 0;
    auto previous = WpfGuiHelpers::ExceptionHelper::SetUserNotice([&notices](const QString&) { ++notices; });
    WpfGuiHelpers::ExceptionHelper::IterateExceptions(chain, true, true, &types);
    WpfGuiHelpers::ExceptionHelper::IterateExceptions(nullptr, true, true, &types);
    std::cout.rdbuf(old);
    WpfGuiHelpers::ExceptionHelper::SetUserNotice(previous);
    EXPECT_EQ(captured.str(),
              "runtime::TargetInvocationException - msg: Exception has been thrown by the target "
              "of an invocation.\n    runtime::IOException - msg: cannot write\n");
    EXPECT_EQ(types.size(), 2);
    EXPECT_EQ(notices, 0); // no XAML parse error in the chain
}

TEST_F(DiagnosticsTest, XamlParseErrorNamesItsDocumentAndTellsTheUser) {
    const QString path = TempPath("broken.xaml");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<Nothing xmlns=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\"/>");
    file.close();
    std::exception_ptr chain;
    try {
        try {
            delete markup::XamlLoader::LoadFile(path);
        } catch (...) {
            throw runtime::TargetInvocationException();
        }
    } catch (...) {
        chain = std::current_exception();
    }
    ASSERT_TRUE(chain);
    std::ostringstream captured;
    std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
    QStringList notices;
    auto previous =
        WpfGuiHelpers::ExceptionHelper::SetUserNotice([&notices](const QString& text) { notices << text; });
    WpfGuiHelpers::ExceptionHelper::IterateExceptions(chain, true, true);
    std::cout.rdbuf(old);
    WpfGuiHelpers::ExceptionHelper::SetUserNotice(previous);
    const QStringList lines = QString::fromStdString(captured.str()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << captured.str();
    EXPECT_TRUE(lines[1].startsWith("    markup::XamlParseException - msg: ")) << captured.str();
    EXPECT_EQ(lines[2], "     - URI: " + path);
    EXPECT_EQ(notices, QStringList{"Check language settings."});
}

} // namespace
