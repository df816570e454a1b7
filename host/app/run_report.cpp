#include "host/app/run_report.h"

#include <QFile>

#include <cstdio>

namespace host::RunReport {

namespace {
QString& ReportPath() {
    static QString path;
    return path;
}
} // namespace

void SetFile(const QString& path) {
    ReportPath() = path;
}

bool Append(const QString& line) {
    const QString& path = ReportPath();
    if (path.isEmpty())
        return true;
    // Opened for every line, so that a reader sees each line whole as soon as it is written.
    QFile file(path);
    QString text = line;
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text += QLatin1Char('\n');
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size() ||
        !file.flush()) {
        std::fprintf(stderr, "the run report %s could not be written: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return false;
    }
    return true;
}

} // namespace host::RunReport
