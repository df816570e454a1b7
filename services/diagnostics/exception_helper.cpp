/*
 * Walks an exception and its nested causes from the outside in, one recursive call per level,
 * printing each level and collecting type names in one list shared by all levels. After the walk
 * the outermost call may use that list to show the user a hint, through a replaceable handler or a
 * message box.
 */
#include "services/diagnostics/exception_helper.h"
#include "platform/markup/xaml_parse_exception.h"
#include "platform/runtime/exception_chain.h"

#include <boost/core/demangle.hpp>

#include <QMessageBox>
#include <QMutex>
#include <QMutexLocker>

#include <iostream>
#include <typeinfo>

namespace WpfGuiHelpers {

namespace {

constexpr int IndentPerLevel = 4;
// Guards against a chain that nests into itself.
constexpr int MaxChainDepth = 64;
const QString LanguageSettingsHint = QStringLiteral("Check language settings.");

// Guards g_notice, which may be replaced while another thread is about to report.
QMutex g_noticeMutex;
std::function<void(const QString&)> g_notice;

// The name the chain gives a XAML parse error, as it appears in the type list.
const QString& XamlParseExceptionName() {
    static const QString name =
        QString::fromStdString(boost::core::demangle(typeid(markup::XamlParseException).name()));
    return name;
}

void TellUser(const QString& text) {
    std::function<void(const QString&)> notice;
    {
        QMutexLocker lock(&g_noticeMutex);
        // Copied under the lock and called outside it: QMutex is not recursive, so a handler that
        // calls SetUserNotice would otherwise deadlock.
        notice = g_notice;
    }
    if (notice) {
        notice(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // Blocks until the user closes the box, and as a widget it must run on the GUI thread.
    box.exec();
}

} // namespace

void ExceptionHelper::IterateExceptions(const std::exception_ptr& ex, bool writeToConsole,
                                        bool msgForXamlParseEx, QStringList* exTypes, int level) {
    if (!ex || level >= MaxChainDepth)
        return;
    QStringList ownList;
    // The same list goes down to each deeper level, so the check at level 0 sees names from the
    // whole chain.
    QStringList& types = exTypes ? *exTypes : ownList;
    const QString indent(qsizetype(level) * IndentPerLevel, u' ');
    std::exception_ptr inner;
    try {
        // An exception_ptr can only be inspected by rethrowing it and catching the result.
        std::rethrow_exception(ex);
    } catch (const std::exception& e) {
        // The chain's description of this level alone gives the thrown class's name.
        const runtime::ExceptionLevel entry = runtime::ExceptionChain(e).front();
        if (writeToConsole) {
            std::cout << indent.toStdString() << entry.typeName.toStdString()
                      << " - msg: " << entry.message.toStdString() << '\n';
            const auto* parseError = dynamic_cast<const markup::XamlParseException*>(&e);
            if (parseError && !parseError->BaseUri().isEmpty())
                std::cout << indent.toStdString() << " - URI: " << parseError->BaseUri().toStdString()
                          << '\n';
        }
        if (!types.contains(entry.typeName))
            types.push_back(entry.typeName);
        // The pointer is kept in `inner` so that the recursion can run after this handler has
        // ended.
        if (const auto* nested = dynamic_cast<const std::nested_exception*>(&e))
            inner = nested->nested_ptr();
    } catch (...) {
        // Something not derived from std::exception has no readable message or cause here; `inner`
        // stays null and the walk ends.
        const QString unknown = QStringLiteral("unknown");
        if (writeToConsole)
            std::cout << indent.toStdString() << unknown.toStdString() << " - msg: \n";
        if (!types.contains(unknown))
            types.push_back(unknown);
    }
    // The hint is switched off for deeper levels, so it appears at most once.
    IterateExceptions(inner, writeToConsole, false, &types, level + 1);
    if (writeToConsole)
        std::cout.flush();
    if (level == 0 && msgForXamlParseEx && types.contains(XamlParseExceptionName()))
        TellUser(LanguageSettingsHint);
}

std::function<void(const QString&)>
ExceptionHelper::SetUserNotice(std::function<void(const QString&)> notice) {
    QMutexLocker lock(&g_noticeMutex);
    // After the swap `notice` holds the previous handler. Installing an empty function brings the
    // message box back.
    std::swap(g_notice, notice);
    return notice;
}

} // namespace WpfGuiHelpers
