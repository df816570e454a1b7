#pragma once

#include "platform/export.h"

#include <QMetaType>
#include <QString>

#include <optional>

namespace ui {

// The size of a grid row or column: automatic (its content), fixed pixels, or a share of what is left.
struct PLATFORM_EXPORT GridLength {
    enum class Unit { Auto, Pixel, Star };
    double value = 1;
    Unit unit = Unit::Star;

    GridLength() = default;
    GridLength(double v, Unit u) : value(v), unit(u) {}
    static GridLength Auto() { return {1, Unit::Auto}; }
    static GridLength Pixels(double v) { return {v, Unit::Pixel}; }
    static GridLength Stars(double v = 1) { return {v, Unit::Star}; }
    friend bool operator==(const GridLength&, const GridLength&) = default;

    // XAML's forms: "Auto", "*", "2.5*" and "120", in the invariant culture. Negative or non-finite
    // numbers are refused.
    static std::optional<GridLength> Parse(QStringView text);
    // The form Parse reads back.
    QString ToString() const;
};

} // namespace ui

Q_DECLARE_METATYPE(ui::GridLength)
