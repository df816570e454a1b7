#include "engine/dialogs/marshaller_factory.h"

#include "engine/dialogs/dialog_creation.h"

#include <QObject>

std::shared_ptr<ITevNativeDataMarshaller>
MarshallerFactory::CreateMarshaller(const QString& assemblyName, const QString& marshallerTypeName) {
    std::shared_ptr<QObject> object(createDotNetObjectThroughReflection(assemblyName, marshallerTypeName));
    auto* marshaller = qobject_cast<ITevNativeDataMarshaller*>(object.get());
    return marshaller ? std::shared_ptr<ITevNativeDataMarshaller>(object, marshaller) : nullptr;
}
