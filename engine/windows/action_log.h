#pragma once

#include "include/formloom/formloom_export.h"
#include "include/formloom/korwen_transfer_action_data.h"

#include <QByteArray>
#include <QString>

#include <deque>

namespace KorvaneWpfControls {

// "Korvane.dropped.actions.txt" in the temporary folder: the whole action queue at every delivery, the
// delivered record marked. Switched on by the registry value "ActionsLogEnabled", read once per process.
class FORMLOOM_EXPORT ActionLog {
public:
    static constexpr char FileName[] = "Korvane.dropped.actions.txt";
    static constexpr char StartedLine[] = "==================== Korvane started ====================";

    // A local time as the log writes it; the date fields 0 and the time fields -1 when unknown.
    struct Stamp {
        int year = 0, month = 0, day = 0;
        int hour = -1, minute = -1, second = -1;
    };

    // The type name padded to 17 characters for types 1 to 38, "Undefined" otherwise.
    static QString TypeName(int controlType);
    // The action name padded to 25 characters for actions 0 to 17, "Undefined" otherwise.
    static QString ActionName(int action);
    // One line of the log, ending in a line feed. `delivered` marks the record taken now.
    static QByteArray FormatLine(const KORWEN_TransferActionData& record, bool delivered, const Stamp& stamp,
                                 int tb, int folge);
    // The lines for a queue (newest first, as held); the last is the delivered one.
    static QByteArray FormatQueue(const std::deque<KORWEN_TransferActionData>& queue, const Stamp& stamp,
                                  int tb, int folge);

    // Whether the log is on: the registry value read on the first call.
    static bool IsEnabled();
    // Writes the queue when the log is on and the queue not empty; the first write of the process starts
    // with the started line. Failures are silent.
    static void WriteQueue(const std::deque<KORWEN_TransferActionData>& queue, int tb, int folge);
    // Tests only: the switch as given, and the next write counts as the first again.
    static void ResetForTest(bool enabled);
};

} // namespace KorvaneWpfControls
