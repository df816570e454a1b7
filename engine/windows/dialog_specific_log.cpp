#include "engine/windows/dialog_specific_log.h"
#include "engine/windows/action_log.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/temp_log_file.h"

#include "engine/startup/zuvadu_settings.h"

#include "platform/ui/string_format.h"
#include "platform/win/debug_output.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>

#include <mutex>

namespace KorvaneWpfControls {

namespace {

// Lines of /proc/self/status carry kB figures.
constexpr char ResidentSetLabel[] = "VmRSS:";

} // namespace

struct DialogSpecificLog::Private {
    CTevMaskeWpfWindow* window = nullptr;
    long long MemUsageBefore = 0;
    long long MemUsageAfter = 0;
    int StartupTime = 0;
    bool loaded = false;
    bool closed = false;
};

bool DialogSpecificLog::IsEnabled() {
    static const bool enabled = [] {
        const bool on = getZuvaduVadovezerDebugIntValue(ZuvaduSetting::WPFDialogLogEnabled) != 0;
        if (on)
            TempLogFile::Append(TempLogFile::PathOf(QString::fromLatin1(FileName)),
                                QByteArray(ActionLog::StartedLine) + '\n');
        return on;
    }();
    return enabled;
}

DialogSpecificLog::DialogSpecificLog(CTevMaskeWpfWindow& window) : d(std::make_unique<Private>()) {
    // The working set is read only for a log that is written: reading it costs a file read at every
    // opening and closing.
    const bool enabled = IsEnabled();
    d->window = &window;
    d->MemUsageBefore = enabled ? WorkingSetKb() : 0;
    window.Closed.Subscribe([this, enabled] {
        if (d->closed || !d->window)
            return;
        d->closed = true;
        if (!enabled)
            return;
        d->MemUsageAfter = WorkingSetKb();
        LogLine(FormatLine(QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")),
                           d->window->GetTevMaskenTb(), d->window->GetTevMaskenFolge(), d->StartupTime,
                           d->MemUsageBefore, d->MemUsageAfter));
    });
}

DialogSpecificLog::~DialogSpecificLog() = default;

void DialogSpecificLog::OnLoaded() {
    if (d->loaded || !d->window)
        return;
    d->loaded = true;
    d->StartupTime = int(d->window->DialogLoadDuration());
}

QString DialogSpecificLog::FormatLine(const QString& localTime, int tb, int folge, int startupMs,
                                      long long before, long long after) {
    return ui::FormatValues(
        u"{0}\tDialog: {1}/{2}\tStartup Time: {3} msec\tMem Usage: {4} KB -> {5} KB (delta={6} KB)\t",
        {localTime, tb, folge, startupMs, before, after, after - before}, QLocale::c());
}

void DialogSpecificLog::LogLine(const QString& line) {
    if (!IsEnabled())
        return;
    static std::mutex writing;
    std::lock_guard lock(writing);
    const QString path = TempLogFile::PathOf(QString::fromLatin1(FileName));
    if (!TempLogFile::Append(path, (line + u'\n').toUtf8()))
        win::OutputDebugStringW(
            QStringLiteral("Cannot write the dialog log %1").arg(path).toStdWString().c_str());
}

long long DialogSpecificLog::WorkingSetKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The file reports a size of 0, so it is read whole rather than line by line to its end.
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(ResidentSetLabel))
            return line.mid(int(sizeof(ResidentSetLabel)) - 1).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

} // namespace KorvaneWpfControls
