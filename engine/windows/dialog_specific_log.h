#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

#include <memory>

namespace KorvaneWpfControls {

class CTevMaskeWpfWindow;

// "Korvane.WPFDialogLog.txt" in the temporary folder: one line per closed mask with its start-up time and
// memory use. Switched on by the registry value "WPFDialogLogEnabled", read when the first log is made.
class FORMLOOM_EXPORT DialogSpecificLog {
public:
    static constexpr char FileName[] = "Korvane.WPFDialogLog.txt";

    // Follows `window` until it closes; notes the memory in use now.
    explicit DialogSpecificLog(CTevMaskeWpfWindow& window);
    ~DialogSpecificLog();

    // Takes the start-up time when the window has loaded (once).
    void OnLoaded();
    // The line written when the window closed.
    static QString FormatLine(const QString& localTime, int tb, int folge, int startupMs,
                              long long memBeforeKb, long long memAfterKb);
    // Appends a line when the log is on; an error goes to the debug output.
    static void LogLine(const QString& line);
    static bool IsEnabled();
    // The process's working set in KB; 0 when unknown.
    static long long WorkingSetKb();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
