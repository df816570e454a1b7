#pragma once

#include "include/formloom/formloom_export.h"
#include "platform/ui/binding.h"

#include <QObject>

namespace WpfGuiHelpers {

// A bar diameter (millimetres) in the source; the index of the nearest diameter of the host's bar
// catalogue in the target (-1 when none). The way back gives the catalogue's diameter at an index, null
// outside the list.
class FORMLOOM_EXPORT DiameterToKomentarIndexConverter : public QObject, public ui::IValueConverter {
    Q_OBJECT
public:
    Q_INVOKABLE DiameterToKomentarIndexConverter() = default;
    // See the class comment.
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QLocale& culture) const override;
    // See the class comment.
    QVariant ConvertBack(const QVariant& value, QMetaType sourceType, const QVariant& parameter,
                         const QLocale& culture) const override;
};

} // namespace WpfGuiHelpers
