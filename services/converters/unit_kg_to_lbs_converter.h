#pragma once

#include "include/formloom/formloom_export.h"
#include "platform/ui/binding.h"

#include <QObject>

namespace WpfGuiHelpers {

// The unit text of a weight: pounds for true, kilograms for false.
class FORMLOOM_EXPORT UnitKgToLbsConverter : public QObject, public ui::IValueConverter {
    Q_OBJECT
public:
    Q_INVOKABLE UnitKgToLbsConverter() = default;
    // See the class comment.
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QLocale& culture) const override;
    // See the class comment.
    QVariant ConvertBack(const QVariant& value, QMetaType sourceType, const QVariant& parameter,
                         const QLocale& culture) const override;
};

} // namespace WpfGuiHelpers
