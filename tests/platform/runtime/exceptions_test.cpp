/*
 * Builds nested exceptions in two ways, through TargetInvocationException and through
 * std::throw_with_nested, and checks that ExceptionChain flattens each into a list that runs from
 * the outermost level inwards. Error number and context travel with the level they were attached
 * to, and DescribeExceptionChain turns the list into indented text. The argument exceptions are
 * checked apart from this, for how a parameter name ends up in the message.
 */
#include "platform/runtime/error_info.h"
#include "platform/runtime/exception_chain.h"
#include "platform/runtime/exceptions.h"
#include "tests/fixture/test_fixture.h"

namespace {

using formloom::test::FormloomTest;

class ExceptionsTest : public FormloomTest {};

std::exception_ptr Nested() {
    try {
        try {
            // The 5 and the path are attached to this exception alone, so they show up in chain[1]
            // and in the last line of the description.
            runtime::ThrowWithErrorInfo(runtime::IOException(QStringLiteral("cannot write")), 5,
                                        QStringLiteral("GuiPersistence/Main.xml"));
        } catch (...) {
            // No inner exception is passed here. The link comes from the IOException being handled
            // at this moment, so the throw has to stay inside the handler.
            throw runtime::TargetInvocationException();
        }
    } catch (...) {
        return std::current_exception();
    }
    return {};
}

TEST_F(ExceptionsTest, ChainListsNestedExceptionsWithTheirDetails) {
    const auto chain = runtime::ExceptionChain(Nested());
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0].typeName, QStringLiteral("runtime::TargetInvocationException"));
    EXPECT_EQ(chain[1].typeName, QStringLiteral("runtime::IOException"));
    EXPECT_EQ(chain[1].errorNumber, 5);
    EXPECT_EQ(chain[1].context, QStringLiteral("GuiPersistence/Main.xml"));
    EXPECT_EQ(runtime::DescribeExceptionChain(chain),
              QStringLiteral(
                  "runtime::TargetInvocationException: Exception has been thrown by the target of an "
                  "invocation.\n  runtime::IOException: cannot write (error 5, GuiPersistence/Main.xml)"));

    // std::throw_with_nested chains, and what is no std::exception, are walked too.
    std::exception_ptr mixed;
    try {
        try {
            // An int carries no std::exception interface, so its level is expected as "unknown"
            // instead of being dropped from the list.
            throw 42;
        } catch (...) {
            std::throw_with_nested(runtime::FormatException(QStringLiteral("bad text")));
        }
    } catch (...) {
        mixed = std::current_exception();
    }
    const auto levels = runtime::ExceptionChain(mixed);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].typeName, QStringLiteral("runtime::FormatException"));
    // Nothing attached an error number to this level; the empty optional keeps that apart from an
    // error number of 0.
    EXPECT_EQ(levels[0].errorNumber, std::nullopt);
    EXPECT_EQ(levels[1].typeName, QStringLiteral("unknown"));
    EXPECT_TRUE(runtime::ExceptionChain(std::exception_ptr()).empty());
}

TEST_F(ExceptionsTest, ArgumentExceptionsNameTheParameter) {
    const runtime::ArgumentNullException null(QStringLiteral("execute"));
    EXPECT_EQ(null.ParamName(), QStringLiteral("execute"));
    EXPECT_EQ(null.Message(), QStringLiteral("Value cannot be null.\nParameter name: execute"));
    const runtime::ArgumentException plain(QStringLiteral("bad"));
    EXPECT_TRUE(plain.ParamName().isEmpty());
    EXPECT_EQ(plain.Message(), QStringLiteral("bad"));
}

} // namespace
