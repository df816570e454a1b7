#include "engine/dialogs/value_conversion.h"

#include "engine/dialogs/loosely_coupled_caller.h"
#include "engine/dialogs/marshaller_class_location_attribute.h"
#include "engine/dialogs/visible_to_native_handlers_attribute.h"
#include "include/formloom/dialog_controller_data_wrapper.h"
#include "include/formloom/event_handler_helper.h"
#include "include/tevkor/general_utils.h"
#include "include/tevkor/guid.h"
#include "platform/runtime/boxing.h"
#include "platform/runtime/exceptions.h"
#include "platform/runtime/members.h"
#include "services/utilities/guid_conversion.h"

#include <QMetaProperty>
#include <QUuid>

#include <boost/core/demangle.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace ValueConversion {

namespace {

// Traces of the framework go to the host trace function in this category.
constexpr int TraceCategory = 10;
// Unknown value types are traced at this level.
constexpr int UnknownTypeTraceLevel = 4;

template <class T> std::optional<T> Held(const boost::any& value) {
    if (const T* held = boost::any_cast<T>(&value))
        return *held;
    return std::nullopt;
}

QVariant GuidToUuid(const GUID& id) {
    return QVariant::fromValue(WpfGuiHelpers::ToUuid(id));
}

// Native to managed: one row per native type, in the order the types are tried.
struct ToManagedRow {
    std::type_index type;
    QVariant (*convert)(const boost::any& value, const Marshaller& fallback);
};

const std::vector<ToManagedRow>& ToManagedTable() {
    static const std::vector<ToManagedRow> table{
        {typeid(bool), [](const boost::any& v, const Marshaller&) { return QVariant(*Held<bool>(v)); }},
        {typeid(int), [](const boost::any& v, const Marshaller&) { return QVariant(*Held<int>(v)); }},
        {typeid(unsigned int),
         [](const boost::any& v, const Marshaller&) { return QVariant::fromValue(*Held<unsigned int>(v)); }},
        {typeid(float),
         [](const boost::any& v, const Marshaller&) { return QVariant::fromValue(*Held<float>(v)); }},
        {typeid(double), [](const boost::any& v, const Marshaller&) { return QVariant(*Held<double>(v)); }},
        {typeid(const char*),
         [](const boost::any& v, const Marshaller&) {
             return QVariant(QString::fromLocal8Bit(*Held<const char*>(v)));
         }},
        {typeid(const wchar_t*),
         [](const boost::any& v, const Marshaller&) {
             const wchar_t* text = *Held<const wchar_t*>(v);
             return QVariant(text ? QString::fromWCharArray(text) : QString());
         }},
        {typeid(void*),
         [](const boost::any& v, const Marshaller&) { return QVariant::fromValue(*Held<void*>(v)); }},
        {typeid(GUID), [](const boost::any& v, const Marshaller&) { return GuidToUuid(*Held<GUID>(v)); }},
        {typeid(DialogControllerDataWrapper),
         [](const boost::any& v, const Marshaller& fallback) {
             return convertFromNative(boost::any_cast<const DialogControllerDataWrapper&>(v).Get(), fallback);
         }},
    };
    return table;
}

// Exactly the held type's value; a box of another type is refused and the slot stays as it was.
template <class T> bool AssignExact(boost::any& target, const QVariant& value) {
    const std::optional<T> unboxed = runtime::Unbox<T>(value);
    if (!unboxed)
        return false;
    *boost::any_cast<T>(&target) = *unboxed;
    return true;
}

// Managed to native: one row per native type that can receive a managed value.
struct ToNativeRow {
    std::type_index type;
    bool (*assign)(boost::any& target, const QVariant& value, const Marshaller& fallback);
};

const std::vector<ToNativeRow>& ToNativeTable() {
    static const std::vector<ToNativeRow> table{
        {typeid(bool),
         [](boost::any& t, const QVariant& v, const Marshaller&) { return AssignExact<bool>(t, v); }},
        {typeid(int),
         [](boost::any& t, const QVariant& v, const Marshaller&) { return AssignExact<int>(t, v); }},
        {typeid(float),
         [](boost::any& t, const QVariant& v, const Marshaller&) { return AssignExact<float>(t, v); }},
        {typeid(double),
         [](boost::any& t, const QVariant& v, const Marshaller&) { return AssignExact<double>(t, v); }},
        {typeid(std::wstring),
         [](boost::any& t, const QVariant& v, const Marshaller&) {
             if (runtime::IsNull(v)) {
                 boost::any_cast<std::wstring&>(t).clear();
                 return true;
             }
             const std::optional<QString> text = runtime::Unbox<QString>(v);
             if (!text)
                 return false;
             boost::any_cast<std::wstring&>(t) = text->toStdWString();
             return true;
         }},
        {typeid(DialogControllerDataWrapper),
         [](boost::any& t, const QVariant& v, const Marshaller& fallback) {
             std::unique_ptr<IDialogControllerData> record(convertToNative(v, fallback));
             if (!record)
                 return false;
             boost::any_cast<DialogControllerDataWrapper&>(t) = DialogControllerDataWrapper(record.get());
             return true;
         }},
    };
    return table;
}

// A member of event arguments by name: a property of a value class, or a property of an object.
std::optional<QVariant> ReadMember(const QVariant& holder, const QString& name) {
    if (QObject* object = runtime::UnboxObject<QObject>(holder))
        return runtime::Members::Read(object, name);
    const QMetaObject* type = holder.metaType().metaObject();
    if (!type)
        return std::nullopt;
    const int index = type->indexOfProperty(name.toUtf8().constData());
    if (index < 0)
        return std::nullopt;
    return type->property(index).readOnGadget(holder.constData());
}

const QMetaObject* TypeOf(const QVariant& holder) {
    if (QObject* object = runtime::UnboxObject<QObject>(holder))
        return object->metaObject();
    return holder.metaType().metaObject();
}

} // namespace

Marshaller createMarshallerInstance(const QString& location) {
    if (location.isEmpty())
        return nullptr;
    const qsizetype bang = location.indexOf(QLatin1Char('!'));
    if (bang < 0)
        throw runtime::ArgumentException(
            QStringLiteral("The marshaller location '%1' names no assembly.").arg(location),
            QStringLiteral("location"));
    LooselyCoupledCaller caller(location.left(bang), location.mid(bang + 1));
    std::shared_ptr<QObject> object(caller.TakeInstanceCreated());
    if (!object)
        return nullptr;
    auto* marshaller = qobject_cast<ITevNativeDataMarshaller*>(object.get());
    if (!marshaller)
        throw runtime::InvalidCastException(
            QStringLiteral("'%1' is no ITevNativeDataMarshaller.").arg(location.mid(bang + 1)));
    return Marshaller(object, marshaller);
}

Marshaller getAssociatedMarshaller(const IDialogControllerData* record, const Marshaller& fallback) {
    if (!record)
        return nullptr;
    const wchar_t* location = record->GetMarshallerClassLocation();
    if (!location)
        return fallback;
    Marshaller marshaller = createMarshallerInstance(QString::fromWCharArray(location));
    return marshaller ? marshaller : fallback;
}

Marshaller getAssociatedMarshaller(const QVariant& holder, const Marshaller& fallback) {
    if (runtime::IsNull(holder))
        return nullptr;
    const std::optional<MarshallerClassLocationAttribute> attribute =
        MarshallerClassLocationAttribute::Of(TypeOf(holder));
    if (!attribute)
        return fallback;
    Marshaller marshaller = createMarshallerInstance(attribute->GetClassLocationString());
    return marshaller ? marshaller : fallback;
}

QVariant convertFromNative(const IDialogControllerData* record, const Marshaller& fallback) {
    if (!record)
        return {};
    const Marshaller marshaller = getAssociatedMarshaller(record, fallback);
    return marshaller ? marshaller->ConvertFromNative(record) : QVariant();
}

IDialogControllerData* convertToNative(const QVariant& holder, const Marshaller& fallback) {
    if (runtime::IsNull(holder))
        return nullptr;
    const Marshaller marshaller = getAssociatedMarshaller(holder, fallback);
    return marshaller ? static_cast<IDialogControllerData*>(marshaller->ConvertToNative(holder)) : nullptr;
}

QVariant getDotNetObjectForBoostAny(const boost::any& value, const Marshaller& fallback) {
    try {
        const std::type_index held(value.type());
        for (const ToManagedRow& row : ToManagedTable()) {
            if (row.type == held)
                return row.convert(value, fallback);
        }
        const std::string name = boost::core::demangle(value.type().name());
        // The host's trace function reads "%hs" as a narrow text; the compiler's printf check does not.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
        QTR_traceModul(TraceCategory, UnknownTypeTraceLevel, "DialogNativeController: Unknown type:%hs\n",
                       name.c_str());
#pragma GCC diagnostic pop
    } catch (const boost::bad_any_cast&) {
    }
    return {};
}

bool setBoostAnyFromDotNetObject(boost::any& target, const QVariant& value, const Marshaller& fallback) {
    try {
        const std::type_index held(target.type());
        for (const ToNativeRow& row : ToNativeTable()) {
            if (row.type == held)
                return row.assign(target, value, fallback);
        }
        return true;
    } catch (const boost::bad_any_cast&) {
        return false;
    }
}

std::optional<QVariantList> extractMembersVisibleToNativeHandlers(const QString& eventName,
                                                                  const QVariant& eventArgs) {
    if (runtime::IsNull(eventArgs))
        return std::nullopt;
    std::map<int, QVariant> byOrdinal;
    for (const auto& [member, attribute] : VisibleToNativeHandlersAttribute::MembersOf(TypeOf(eventArgs)))
        byOrdinal[attribute.GetOrdinal()] = ReadMember(eventArgs, member).value_or(QVariant());
    QVariantList values;
    values.reserve(qsizetype(byOrdinal.size()) + 1);
    values.append(eventName);
    for (int ordinal = 1; ordinal <= int(byOrdinal.size()); ++ordinal) {
        const auto it = byOrdinal.find(ordinal);
        values.append(it == byOrdinal.end() ? QVariant() : it->second);
    }
    return values;
}

void callNativeEventHandler(IEventHandlerHelper* handler, const QVariantList& values,
                            const Marshaller& fallback) {
    if (!handler)
        return;
    // A handler with fewer slots than the event has values gets the values its slots can take.
    const int slots = std::min(int(values.size()), std::max(handler->GetArgumentCount(), 0));
    for (int i = 0; i < slots; ++i)
        setBoostAnyFromDotNetObject(handler->GetArgument(i), values.at(i), fallback);
    handler->Run();
}

} // namespace ValueConversion
