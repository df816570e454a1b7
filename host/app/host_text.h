#pragma once

#include <QString>

namespace host {

// The first line of text `id` in the host's text table, in the current host language; empty when the
// table has no such text.
QString HostText(unsigned id);

} // namespace host
