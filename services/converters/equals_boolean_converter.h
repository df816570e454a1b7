#pragma once

#include "include/formloom/formloom_export.h"
#include "platform/ui/binding.h"

#include <QObject>

namespace WpfGuiHelpers {

// True when the values are equal in pairs (nulls count as false); a parameter false inverts the result.
class FORMLOOM_EXPORT EqualsBooleanConverter : public QObject, public ui::IMultiValueConverter {
    Q_OBJECT
public:
    Q_INVOKABLE EqualsBooleanConverter() = default;
    // See the class comment.
    QVariant Convert(const QVariantList& values, QMetaType targetType, const QVariant& parameter,
                     const QLocale& culture) const override;
    // Throws runtime::NotImplementedException.
    QVariantList ConvertBack(const QVariant& value, const std::vector<QMetaType>& sourceTypes,
                             const QVariant& parameter, const QLocale& culture) const override;
};

} // namespace WpfGuiHelpers
