#pragma once

#include "include/formloom/formloom_export.h"
#include "platform/ui/binding.h"

#include <QObject>

namespace WpfGuiHelpers {

// Visible for true, collapsed for false; a non-zero parameter inverts the bool first.
class FORMLOOM_EXPORT IsConvertedIDVisibilityConverter : public QObject, public ui::IValueConverter {
    Q_OBJECT
public:
    Q_INVOKABLE IsConvertedIDVisibilityConverter() = default;
    // See the class comment.
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QLocale& culture) const override;
    // See the class comment.
    QVariant ConvertBack(const QVariant& value, QMetaType sourceType, const QVariant& parameter,
                         const QLocale& culture) const override;
};

} // namespace WpfGuiHelpers
