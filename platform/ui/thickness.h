#pragma once

#include "platform/export.h"

#include <QMetaType>
#include <QString>

#include <optional>

namespace ui {

// Four edge lengths in device-independent pixels: margins, paddings, border widths.
struct PLATFORM_EXPORT Thickness {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    Thickness() = default;
    explicit Thickness(double uniform) : left(uniform), top(uniform), right(uniform), bottom(uniform) {}
    Thickness(double horizontal, double vertical)
        : left(horizontal), top(vertical), right(horizontal), bottom(vertical) {}
    Thickness(double l, double t, double r, double b) : left(l), top(t), right(r), bottom(b) {}

    friend bool operator==(const Thickness&, const Thickness&) = default;

    // XAML's forms: "5", "5,2" and "1,2,3,4", separated by commas or spaces, in the invariant culture.
    static std::optional<Thickness> Parse(QStringView text);
    // The one-value or four-value form that Parse reads back.
    QString ToString() const;
};

} // namespace ui

Q_DECLARE_METATYPE(ui::Thickness)
