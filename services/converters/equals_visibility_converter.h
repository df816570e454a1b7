#pragma once

#include "include/formloom/formloom_export.h"
#include "platform/ui/binding.h"

#include <QObject>

namespace WpfGuiHelpers {

// Visible when the values are equal in pairs, else collapsed (see EqualInPairs).
class FORMLOOM_EXPORT EqualsVisibilityConverter : public QObject, public ui::IMultiValueConverter {
    Q_OBJECT
public:
    Q_INVOKABLE EqualsVisibilityConverter() = default;
    // See the class comment.
    QVariant Convert(const QVariantList& values, QMetaType targetType, const QVariant& parameter,
                     const QLocale& culture) const override;
    // Throws runtime::NotImplementedException.
    QVariantList ConvertBack(const QVariant& value, const std::vector<QMetaType>& sourceTypes,
                             const QVariant& parameter, const QLocale& culture) const override;
};

} // namespace WpfGuiHelpers
