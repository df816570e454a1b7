#include "services/diagnostics/exception_helper.h"
#include "platform/runtime/exception_chain.h"

#include <QMessageBox>
#include <QMutex>
#include <QMutexLocker>

#include <iostream>

namespace WpfGuiHelpers {

namespace {

constexpr int IndentPerLevel = 4;
const QString XamlParseExceptionName = QStringLiteral("XamlParseException");
const QString LanguageSettingsHint = QStringLiteral("Check language settings.");

QMutex g_noticeMutex;
std::function<void(const QString&)> g_notice;

bool IsXamlParseError(const QString& typeName) {
    return typeName == XamlParseExceptionName ||
           typeName.endsWith(QStringLiteral("::") + XamlParseExceptionName);
}

void TellUser(const QString& text) {
    std::function<void(const QString&)> notice;
    {
        QMutexLocker lock(&g_noticeMutex);
        notice = g_notice;
    }
    if (notice) {
        notice(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void ExceptionHelper::IterateExceptions(std::exception_ptr ex, bool writeToConsole, bool msgForXamlParseEx,
                                        QStringList* exTypes, int level) {
    if (!ex)
        return;
    QStringList ownList;
    QStringList& types = exTypes ? *exTypes : ownList;
    const std::vector<runtime::ExceptionLevel> chain = runtime::ExceptionChain(ex);
    for (const runtime::ExceptionLevel& entry : chain) {
        const int depth = level + entry.depth;
        if (writeToConsole)
            std::cout << QString(depth * IndentPerLevel, u' ').toStdString() << entry.typeName.toStdString()
                      << " - msg: " << entry.message.toStdString() << '\n';
        if (!types.contains(entry.typeName))
            types.push_back(entry.typeName);
    }
    if (writeToConsole)
        std::cout.flush();
    if (level == 0 && msgForXamlParseEx && std::any_of(types.begin(), types.end(), IsXamlParseError))
        TellUser(LanguageSettingsHint);
}

std::function<void(const QString&)>
ExceptionHelper::SetUserNotice(std::function<void(const QString&)> notice) {
    QMutexLocker lock(&g_noticeMutex);
    std::swap(g_notice, notice);
    return notice;
}

} // namespace WpfGuiHelpers
