#include "fuzz/fuzz_support.h"

#include "tests/engine/test_framework.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace formloom::fuzz {

namespace {

void DropMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "fatal: %s\n", qPrintable(message));
        std::abort();
    }
}

} // namespace

void PrepareProcess(int*, char***) {
    static QTemporaryDir root(QDir::tempPath() + QStringLiteral("/formloom-fuzz-XXXXXX"));
    if (!root.isValid())
        std::abort();
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "TMPDIR"}) {
        const QString dir = root.filePath(QString::fromLatin1(name).toLower());
        QDir().mkpath(dir);
        qputenv(name, dir.toLocal8Bit());
    }
    qputenv("HOME", root.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qInstallMessageHandler(DropMessage);
    // The framework reports refused records on the console; libFuzzer speaks on the error stream.
    if (!std::freopen("/dev/null", "w", stdout))
        std::abort();
    // The fuzzer's own arguments are not Qt's: the application gets none. Kept for the process's life.
    static int argc = 1;
    static char name[] = "formloom-fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
}

void EnsureFramework() {
    formloom::test::StartedFramework();
}

QuietMessages::QuietMessages() : m_previous(qInstallMessageHandler(DropMessage)) {}

QuietMessages::~QuietMessages() {
    qInstallMessageHandler(m_previous);
}

} // namespace formloom::fuzz
