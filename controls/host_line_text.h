#pragma once

#include <QString>

namespace KorvaneWpfControls {

// The first line of a host text in the current language, as the language library's ll_get_text gives it
// (at most 255 characters); empty when the id has no text.
QString HostLineText(unsigned textId);

} // namespace KorvaneWpfControls
