/*
 * Teaches the markup converters to turn window positioning modes into text and back, using one
 * name table for both directions so that a written name can be read again. Registration happens
 * during static initialisation, before any function here is called.
 */
#include "services/persistence/window_positioning_modes.h"

#include "platform/markup/type_converters.h"

#include <QMetaType>
#include <QVariant>

#include <array>
#include <optional>
#include <utility>

namespace WpfGuiPersistence {

namespace {

// A new enum value needs a row here and a larger array size; without a row it converts in neither
// direction.
const std::array<std::pair<WindowPositioningModes, const char*>, 5> ModeNames{{
    {WindowPositioningModes::NoAutoPositioning, "NoAutoPositioning"},
    {WindowPositioningModes::CenterScreen, "CenterScreen"},
    {WindowPositioningModes::PointerBased, "PointerBased"},
    {WindowPositioningModes::Persistent, "Persistent"},
    {WindowPositioningModes::CenterOrPersistent, "CenterOrPersistent"},
}};

// XAML names the mode of a window, WindowPositioningMode="Persistent", and an exported mask writes it so.
const bool g_registered = [] {
    markup::TypeConverters::Register(
        QMetaType::fromType<WindowPositioningModes>(),
        [](QStringView text, const markup::ConversionContext&) -> std::optional<QVariant> {
            for (const auto& [mode, name] : ModeNames) {
                // The match is exact, including case: "Persistent" is found, "persistent" yields
                // nullopt.
                if (text == QLatin1String(name))
                    return QVariant::fromValue(mode);
            }
            return std::nullopt;
        },
        [](const QVariant& value) -> std::optional<QString> {
            const auto mode = value.value<WindowPositioningModes>();
            for (const auto& [m, name] : ModeNames) {
                if (m == mode)
                    return QString::fromLatin1(name);
            }
            return std::nullopt;
        });
    // The value only gives the static initialiser something to store; the work is the call above.
    return true;
}();

} // namespace

} // namespace WpfGuiPersistence
