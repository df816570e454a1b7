#pragma once

#include "include/formloom/formloom_export.h"
#include "platform/ui/binding.h"

#include <QBrush>
#include <QObject>

#include <optional>
#include <utility>

namespace WpfGuiHelpers {

// A bool as one of two brushes given by the parameter "Black|#FFAABBCC": the first for true.
class FORMLOOM_EXPORT BooleanToBrushConverter : public QObject, public ui::IValueConverter {
    Q_OBJECT
public:
    Q_INVOKABLE BooleanToBrushConverter() = default;
    // A QBrush, or null when there is no parameter or a brush text is invalid. Throws
    // runtime::FormatException for a parameter that is not two parts.
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QLocale& culture) const override;
    // Throws runtime::NotImplementedException.
    QVariant ConvertBack(const QVariant& value, QMetaType sourceType, const QVariant& parameter,
                         const QLocale& culture) const override;

    // The two brushes of a parameter; nullopt when either text is no brush.
    static std::optional<std::pair<QBrush, QBrush>> ParseBrushes(const QVariant& parameter);
};

} // namespace WpfGuiHelpers
