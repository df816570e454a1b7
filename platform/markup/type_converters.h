#pragma once

#include "platform/export.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace markup {

// What a converter may need besides the text: where relative paths of images are found.
struct ConversionContext {
    // Maps a path written in XAML to a file or resource path; empty: the path is used as it stands.
    std::function<QString(const QString&)> resolvePath;
};

using TextToValue =
    std::function<std::optional<QVariant>(QStringView text, const ConversionContext& context)>;
using ValueToText = std::function<std::optional<QString>(const QVariant& value)>;

// The table that turns XAML attribute text into values of a type and back. Numbers are read and written
// in the invariant culture; enumerations registered with Q_ENUM convert by key without an entry. Other
// rooms register their own value types.
class PLATFORM_EXPORT TypeConverters {
public:
    // Registers (or replaces) the converters of `type`. `toText` may be empty for types that cannot be
    // written back.
    static void Register(QMetaType type, TextToValue fromText, ValueToText toText = {});

    // The value of `type` that `text` stands for; nullopt when the text does not convert. A property of
    // any type (QVariant) takes the text itself.
    static std::optional<QVariant> FromText(QMetaType type, QStringView text,
                                            const ConversionContext& context = {});
    // The XAML text of a value, which FromText reads back to an equal value; nullopt when the type has no
    // text form. `nanAsAuto` writes a NaN double as "Auto" (lengths where NaN means "sized by content").
    static std::optional<QString> ToText(const QVariant& value, bool nanAsAuto = false);

    // The invariant, round-tripping text of a double: 15 significant digits, "NaN", "Infinity".
    static QString FormatDouble(double value);
};

} // namespace markup
