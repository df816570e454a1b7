#pragma once

#include <QString>

namespace host {

// What the host heard from its command modules and views during a run, one line each ("wall accepted
// length=2800 ..."), appended to the file the host was started with (--report FILE). Whoever drives the
// host from outside reads the file to see what the modules received. Without a file nothing is written.
namespace RunReport {

// Appends to `path` from now on (an empty path ends the report); the file is created when missing.
void SetFile(const QString& path);
// Appends one line; false when a report is kept and the line could not be written.
bool Append(const QString& line);

} // namespace RunReport

} // namespace host
