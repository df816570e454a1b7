#pragma once

#include "include/formloom/formloom_export.h"
#include "platform/ui/binding.h"

#include <QObject>

namespace WpfGuiHelpers {

// A filling number 0 to 255 unchanged; anything else becomes the host's text for no filling.
class FORMLOOM_EXPORT FillingTextConverter : public QObject, public ui::IValueConverter {
    Q_OBJECT
public:
    Q_INVOKABLE FillingTextConverter() = default;
    // See the class comment.
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QLocale& culture) const override;
    // See the class comment.
    QVariant ConvertBack(const QVariant& value, QMetaType sourceType, const QVariant& parameter,
                         const QLocale& culture) const override;
};

} // namespace WpfGuiHelpers
