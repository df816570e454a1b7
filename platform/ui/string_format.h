#pragma once

#include "platform/export.h"

#include <QLocale>
#include <QString>
#include <QVariantList>

namespace ui {

// Formats values as a binding's StringFormat says: "{0}", "{0:F2}", "{1:N0} mm" and "{0:D3}" place the
// values; a format without braces ("F2") formats the single value. Numbers follow `culture`. A placeholder
// whose index is out of range stays empty; "{{" and "}}" are literal braces.
PLATFORM_EXPORT QString FormatValues(QStringView format, const QVariantList& values, const QLocale& culture);

} // namespace ui
