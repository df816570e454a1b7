/*
 * Flattens an exception and everything nested in it into a list of levels, and renders such a list
 * as indented text. Both ExceptionChain overloads use Describe for a level and WalkNested for the
 * step inward. Walk and WalkNested then call each other until nothing is nested, a non-standard
 * exception ends the chain or the depth limit is reached.
 */
#include "platform/runtime/exception_chain.h"

#include "platform/runtime/error_info.h"

#include <QStringList>

#include <boost/core/demangle.hpp>

#include <typeinfo>

namespace runtime {

namespace {

// Guards against a chain that nests into itself; real chains are a handful of levels.
constexpr int MaxChainDepth = 64;

// The wrappers that boost::enable_error_info and std::throw_with_nested put around an exception name the
// thrown class as their template argument; reports show that class.
QString ThrownTypeName(const std::exception& e) {
    QString name = QString::fromStdString(boost::core::demangle(typeid(e).name()));
    const bool wrapper =
        name.startsWith(QLatin1String("boost::")) || name.startsWith(QLatin1String("std::_Nested"));
    const qsizetype open = name.indexOf(QLatin1Char('<'));
    const qsizetype close = name.lastIndexOf(QLatin1Char('>'));
    // Taking the first "<" and the last ">" keeps the class's own template arguments:
    // "boost::X<ns::E<int>>" becomes "ns::E<int>". Only the outermost wrapper is removed.
    if (wrapper && open > 0 && close > open)
        name = name.mid(open + 1, close - open - 1).trimmed();
    return name;
}

ExceptionLevel Describe(const std::exception& e, int depth) {
    ExceptionLevel level;
    level.depth = depth;
    level.typeName = ThrownTypeName(e);
    level.message = QString::fromUtf8(e.what());
    level.errorNumber = ErrorNumberOf(e);
    level.context = ErrorContextOf(e);
    return level;
}

void Walk(const std::exception_ptr& error, int depth, std::vector<ExceptionLevel>& out);

void WalkNested(const std::exception& e, int depth, std::vector<ExceptionLevel>& out) {
    // The nested pointer is null when the wrapper was built outside a handler; Walk stops on that.
    if (const auto* nested = dynamic_cast<const std::nested_exception*>(&e))
        Walk(nested->nested_ptr(), depth + 1, out);
}

void Walk(const std::exception_ptr& error, int depth, std::vector<ExceptionLevel>& out) {
    if (!error || depth >= MaxChainDepth)
        return;
    try {
        // An exception_ptr gives no direct access to its object, so rethrowing is the way to reach
        // it.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        out.push_back(Describe(e, depth));
        WalkNested(e, depth, out);
    } catch (...) {
        // Without a std::exception base there is no message or nested pointer to read, so the
        // chain ends here.
        ExceptionLevel level;
        level.depth = depth;
        level.typeName = QStringLiteral("unknown");
        out.push_back(level);
    }
}

} // namespace

std::vector<ExceptionLevel> ExceptionChain(const std::exception_ptr& error) {
    std::vector<ExceptionLevel> out;
    Walk(error, 0, out);
    return out;
}

std::vector<ExceptionLevel> ExceptionChain(const std::exception& error) {
    std::vector<ExceptionLevel> out;
    out.push_back(Describe(error, 0));
    WalkNested(error, 0, out);
    return out;
}

QString DescribeExceptionChain(const std::vector<ExceptionLevel>& chain) {
    QStringList lines;
    for (const ExceptionLevel& level : chain) {
        QString line = QString(qsizetype(level.depth) * 2, QLatin1Char(' ')) + level.typeName;
        if (!level.message.isEmpty())
            line += QStringLiteral(": ") + level.message;
        QStringList details;
        // Tests presence, not value, so an attached number 0 is still printed as "error 0".
        if (level.errorNumber)
            details << QStringLiteral("error %1").arg(*level.errorNumber);
        if (!level.context.isEmpty())
            details << level.context;
        if (!details.isEmpty())
            line += QStringLiteral(" (") + details.join(QStringLiteral(", ")) + QLatin1Char(')');
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace runtime
