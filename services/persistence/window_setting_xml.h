#pragma once

#include "include/formloom/formloom_export.h"
#include "services/persistence/window_setting.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace WpfGuiPersistence {

// The file form of a window container's state, as the store has always written it: the root element
// `WindowSetting` with the schema-instance declarations, attributes for the window's place, one
// `ControlSetting` per control and one `PropertySetting` per property, values typed with `xsi:type`.
class FORMLOOM_EXPORT WindowSettingXml {
public:
    // Coordinates beyond this many device-independent units are as unusable as NaN.
    static constexpr double MaxCoordinate = 1.0e6;

    // Reads a file's bytes; UTF-8 with or without a byte-order mark and UTF-16 are all accepted. Returns
    // none, with the reason in `error`, for an empty, truncated or malformed file, a document type
    // declaration or a value of a type the form does not know. Non-finite or huge coordinates read as
    // NaN. Unknown elements and attributes are skipped and reported to the debug output.
    static std::optional<WindowSetting> Read(const QByteArray& bytes, QString* error = nullptr);

    // Writes the setting as UTF-8 without a byte-order mark. Returns none, with the reason in `error`, when
    // a text holds a character that XML cannot carry or a value has a type the form does not know.
    static std::optional<QByteArray> Write(const WindowSetting& setting, QString* error = nullptr);

    // The lexical form of a double in the file: shortest round-trip digits, "NaN", "INF", "-INF".
    static QString FormatDouble(double value);
    // Parses that form; none when the text is no double.
    static std::optional<double> ParseDouble(QStringView text);
};

} // namespace WpfGuiPersistence
