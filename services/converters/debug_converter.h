#pragma once

#include "include/formloom/formloom_export.h"
#include "platform/ui/binding.h"

#include <QObject>

namespace WpfGuiHelpers {

// Passes values through unchanged: a place to stop in a debugger while a binding runs.
class FORMLOOM_EXPORT DebugConverter : public QObject, public ui::IValueConverter {
    Q_OBJECT
public:
    Q_INVOKABLE DebugConverter() = default;
    // See the class comment.
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QLocale& culture) const override;
    // See the class comment.
    QVariant ConvertBack(const QVariant& value, QMetaType sourceType, const QVariant& parameter,
                         const QLocale& culture) const override;
};

} // namespace WpfGuiHelpers
