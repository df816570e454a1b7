/*
 * Translates view numbers from native code, toolbar and storage into directions and view types,
 * and hosted view settings to and from text. The functions keep no state, so a result depends on
 * the arguments alone. Formatting and parsing must agree on field order and separator: six point
 * values, render type, projection.
 */
#include "controls/preview/uni_data_view_rules.h"

#include <QLocale>
#include <QStringList>

#include <cmath>
#include <utility>

namespace KorvaneWpfControls::UniDataViewRules {

namespace {

constexpr std::array<std::pair<int, int>, 9> kWheelIcons{{
    {-3, 18035},
    {-2, 18029},
    {1, 18021},
    {2, 18023},
    {3, 18037},
    {5, 18027},
    {6, 18025},
    {7, 18031},
    {8, 18033},
}};

constexpr std::array<int, 10> kDirectionStatuses{-3, -2, 0, 1, 2, 3, 5, 6, 7, 8};
constexpr int PopupOpenedStatus = 10;
constexpr int PopupClosedStatus = 11;
constexpr int ZoomStatus = 12;
constexpr int ZoomAllType = 2;
constexpr int ViewTypeStatus = 14;
constexpr int SettingsFieldCount = 8;
constexpr QChar Separator = u'|';

bool IsViewNumber(int value) {
    return value == -3 || value == -2 || (value >= 0 && value <= ThreeDProjection);
}

} // namespace

std::optional<UniDataViewType> ViewTypeOf(long long value) {
    // The range test must precede the cast to int, which could otherwise cut a large number down
    // to a valid one.
    if (value < 0 || value > int(UniDataViewType::Animation))
        return std::nullopt;
    return UniDataViewType(int(value));
}

int getWheelProjectionIconID(int direction) {
    for (const auto& [d, icon] : kWheelIcons)
        if (d == direction)
            return icon;
    // Directions without a table entry, such as 0, get the initial icon.
    return InitialWheelIcon;
}

UniDataViewChoice ViewFromInt(int value) {
    // Examples: 4 gives direction 4 in the wire frame, -1 gives direction 0 in the wire frame, and
    // 9 keeps direction 9 but selects the animation view.
    const int direction = IsViewNumber(value) ? value : 0;
    return {direction,
            direction == ThreeDProjection ? UniDataViewType::Animation : UniDataViewType::WireFrame};
}

UniDataViewChoice ViewFromIProjType(int value, UniDataViewChoice current) {
    if (value == ThreeDProjection)
        return {ThreeDDirection, UniDataViewType::Animation};
    // The value is passed on unchecked, unlike in ViewFromInt.
    return {value, current.viewType};
}

int IProjTypeFromProjection(UniDataViewChoice current) {
    // Both 3D types give 9, so hidden and animation can't be told apart from the result. Direction
    // 5 gives 5 in the wire frame and 9 in either 3D view.
    return Is3D(current.viewType) ? ThreeDProjection : current.direction;
}

ToolbarStatusEffect ToolbarStatusOf(int status, int type) {
    for (int d : kDirectionStatuses)
        if (d == status)
            return ToolbarStatusEffect::Direction;
    switch (status) {
    case PopupOpenedStatus:
        return ToolbarStatusEffect::PopupOpened;
    case PopupClosedStatus:
        return ToolbarStatusEffect::PopupClosed;
    case ZoomStatus:
        return type == ZoomAllType ? ToolbarStatusEffect::ZoomAll : ToolbarStatusEffect::None;
    case ViewTypeStatus:
        return ToolbarStatusEffect::ViewType;
    default:
        return ToolbarStatusEffect::None;
    }
}

bool HostedViewSettings::AnyNonZero() const {
    for (double v : eyeAndViewPoint)
        if (v != 0)
            return true;
    return renderType != 0 || projection != 0;
}

QString FormatPersistenceSettings(const HostedViewSettings& settings) {
    const QLocale invariant = QLocale::c();
    QStringList fields;
    // Seventeen significant digits let every finite double come back from the text unchanged.
    for (double v : settings.eyeAndViewPoint)
        fields << invariant.toString(v, 'g', 17);
    fields << QString::number(settings.renderType) << QString::number(settings.projection);
    return fields.join(Separator);
}

std::optional<HostedViewSettings> ParsePersistenceSettings(const QString& text) {
    // Empty parts are kept and counted, so a text with seven separators passes the size check even
    // with blank fields; those then fail to parse as numbers.
    const QStringList fields = text.split(Separator);
    if (fields.size() != SettingsFieldCount)
        return std::nullopt;
    const QLocale invariant = QLocale::c();
    HostedViewSettings settings;
    bool ok = false;
    for (int i = 0; i < 6; ++i) {
        settings.eyeAndViewPoint[i] = invariant.toDouble(fields[i].trimmed(), &ok);
        // Text such as "inf" or "nan" can parse successfully, so finiteness needs its own test.
        if (!ok || !std::isfinite(settings.eyeAndViewPoint[i]))
            return std::nullopt;
    }
    settings.renderType = invariant.toULongLong(fields[6].trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    settings.projection = invariant.toInt(fields[7].trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return settings;
}

} // namespace KorvaneWpfControls::UniDataViewRules
