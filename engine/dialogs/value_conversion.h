#pragma once

#include "engine/dialogs/tev_native_data_marshaller.h"
#include "include/formloom/formloom_export.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <boost/any.hpp>

#include <memory>

class IDialogControllerData;
class IEventHandlerHelper;

// The conversions between the values native callers pass (boost::any and dialog-data records) and the
// boxed values of managed dialogs. Records are converted by marshallers found through their location
// strings; the dialog's own marshaller is the fallback. None of these keeps state between calls.
namespace ValueConversion {

using Marshaller = std::shared_ptr<ITevNativeDataMarshaller>;

// A new marshaller created from "Assembly!Namespace.Class"; null for an empty location or when nothing
// could be created. Throws ArgumentException for a location without "!", and InvalidCastException when the
// created object is no marshaller.
FORMLOOM_EXPORT Marshaller createMarshallerInstance(const QString& location);
// The marshaller a record names, else `fallback`; null for a null record.
FORMLOOM_EXPORT Marshaller getAssociatedMarshaller(const IDialogControllerData* record,
                                                   const Marshaller& fallback);
// The marshaller a holder's own class names, else `fallback`; null for a null holder.
FORMLOOM_EXPORT Marshaller getAssociatedMarshaller(const QVariant& holder, const Marshaller& fallback);

// A new holder made from the record by its marshaller; null without record or marshaller.
FORMLOOM_EXPORT QVariant convertFromNative(const IDialogControllerData* record, const Marshaller& fallback);
// A new record, owned by the caller, made from the holder by its marshaller; null without one.
FORMLOOM_EXPORT IDialogControllerData* convertToNative(const QVariant& holder, const Marshaller& fallback);

// The boxed value of what the any holds, by the conversion table; null (with a trace) for a type the
// table does not know, std::wstring and an empty any included.
FORMLOOM_EXPORT QVariant getDotNetObjectForBoostAny(const boost::any& value, const Marshaller& fallback);
// Replaces the value the any already holds with `value`, keeping its type. True also for a held type the
// table does not know (nothing changes then); false when a record cannot be made from the holder or the
// value does not have the held type's exact type, which then stays as it was.
FORMLOOM_EXPORT bool setBoostAnyFromDotNetObject(boost::any& target, const QVariant& value,
                                                 const Marshaller& fallback);

// The values a native handler of `eventName` receives from `eventArgs`: element 0 is the event name,
// element i the member marked with ordinal i (null when no member has it). Null for null arguments.
std::optional<QVariantList> extractMembersVisibleToNativeHandlers(const QString& eventName,
                                                                  const QVariant& eventArgs);
// Stores the values into the handler's argument slots in order and runs it.
void callNativeEventHandler(IEventHandlerHelper* handler, const QVariantList& values,
                            const Marshaller& fallback);

} // namespace ValueConversion
