#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

class QObject;

namespace WpfGuiHelpers {

// Reads, writes and calls public members by name. An invalid QVariant stands for null.
class FORMLOOM_EXPORT ReflectionHelper {
public:
    // The property's value; null for a null target, an empty name or a missing property.
    static QVariant Read(QObject* target, const QString& name);
    // Sets the property; false for a null target, an empty name, a null value or a missing property.
    // A value of the wrong type throws runtime::ArgumentException.
    static bool Write(QObject* target, const QString& name, const QVariant& value);
    // Calls the method (or reads the property) `name`; null when missing. An exception inside the member
    // reaches the caller as runtime::TargetInvocationException.
    static QVariant CallMemberFunction(QObject* target, const QString& name,
                                       const QVariantList& parameters = {});
    // The same as CallMemberFunction.
    static QVariant CallMemberFunctionWithPackedParams(QObject* target, const QString& name,
                                                       const QVariantList& parameters = {});
};

} // namespace WpfGuiHelpers
