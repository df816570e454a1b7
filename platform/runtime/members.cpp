/*
 * Looks up member names in an object's meta-object and reads, writes, calls or subscribes through
 * what it finds. Read, Write and Subscribe can fall back to the registered providers, List appends
 * their members, and Invoke uses the meta-object only. Fits decides whether a value is acceptable,
 * then Exact boxes it as precisely the declared type, because meta-calls treat their arguments as
 * raw memory of that type. Guarded wraps what meta-object members throw, but not what providers
 * throw. Each meta-object subscription lives in its own EventSink. The provider list is shared
 * between threads, so it is copied under a lock before use.
 */
#include "platform/runtime/members.h"

#include "platform/runtime/boxing.h"
#include "platform/runtime/exception_chain.h"
#include "platform/runtime/exceptions.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QReadWriteLock>

namespace runtime {

namespace {

struct Providers {
    QReadWriteLock lock;
    std::vector<std::shared_ptr<const MemberProvider>> list;
};

Providers& TheProviders() {
    // Built on first use, with initialization that is thread-safe, so providers can also be
    // registered during static initialization.
    static Providers providers;
    return providers;
}

// A copy, so that no lock is held while a provider runs (it may call Members itself).
std::vector<std::shared_ptr<const MemberProvider>> ProviderSnapshot() {
    auto& p = TheProviders();
    QReadLocker lock(&p.lock);
    // The copied shared pointers keep a provider alive for this caller even if RemoveProvider runs
    // meanwhile.
    return p.list;
}

bool IsObjectPointer(QMetaType type) {
    return (type.flags() & QMetaType::PointerToQObject) != 0;
}

QObject* HeldObject(const QVariant& value) {
    // Reading the stored pointer as QObject* relies on QObject being the first base class, which
    // moc requires. Values that are not object pointers give null.
    return IsObjectPointer(value.metaType()) ? *static_cast<QObject* const*>(value.constData()) : nullptr;
}

// A box of exactly `type` for a value that Fits it (a derived object pointer becomes the base pointer).
QVariant Exact(QMetaType type, const QVariant& value) {
    if (type == QMetaType::fromType<QVariant>() || value.metaType() == type)
        return value;
    // Call this only after Fits has accepted the value: a mismatched non-pointer value would be
    // dropped and the type's default returned. A null value for a pointer type ends up as a null
    // pointer.
    QVariant exact(type);
    if (IsObjectPointer(type))
        *static_cast<QObject**>(exact.data()) = HeldObject(value);
    return exact;
}

// Runs a member; whatever it throws arrives nested in TargetInvocationException.
template <class F> auto Guarded(F&& call) {
    try {
        return call();
    } catch (...) {
        // This must be thrown inside the catch block, because the new exception picks up the
        // current one as its nested exception while it is constructed.
        throw TargetInvocationException();
    }
}

// Signals are left out, so Invoke cannot emit an event by name.
bool IsCallable(const QMetaMethod& m) {
    return m.access() == QMetaMethod::Public &&
           (m.methodType() == QMetaMethod::Method || m.methodType() == QMetaMethod::Slot);
}

// Carries one event handler. It is not a Q_OBJECT: like a signal spy it answers the one slot index past
// QObject's own methods, which is where the connection points.
class EventSink final : public QObject {
public:
    EventSink(QMetaMethod signal, std::function<void(const QVariantList&)> handler)
        : m_signal(signal),
          m_handler(std::make_shared<std::function<void(const QVariantList&)>>(std::move(handler))) {}

    static int SlotIndex() { return QObject::staticMetaObject.methodCount(); }

    int qt_metacall(QMetaObject::Call call, int id, void** argv) override {
        // The base class subtracts its own method count from the id, so a call to SlotIndex()
        // arrives here as 0. Returning -1 then tells Qt that the call was handled.
        id = QObject::qt_metacall(call, id, argv);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        if (id == 0)
            Deliver(argv);
        return id - 1;
    }

private:
    void Deliver(void** argv) {
        QVariantList arguments;
        // argv[0] is reserved for a return value, so parameter i is found at i + 1.
        for (int i = 0; i < m_signal.parameterCount(); ++i)
            arguments << QVariant(m_signal.parameterMetaType(i), argv[i + 1]);
        // The handler may disconnect, which deletes this sink; the copy keeps the handler alive.
        const auto handler = m_handler;
        try {
            (*handler)(arguments);
        } catch (const std::exception& e) {
            // Nothing may cross the emitter's call unreported.
            qWarning("event handler for %s threw: %s", m_signal.name().constData(),
                     qPrintable(DescribeExceptionChain(ExceptionChain(e))));
        } catch (...) {
            qWarning("event handler for %s threw an unknown exception", m_signal.name().constData());
        }
    }

    QMetaMethod m_signal;
    std::shared_ptr<std::function<void(const QVariantList&)>> m_handler;
};

// Deletes the sink when `owner` is destroyed, unless it went before.
void DeleteWith(QObject* owner, QObject* sink) {
    // The guard becomes null once the sink is gone, so with both a source and a context the second
    // destruction deletes nothing.
    QObject::connect(owner, &QObject::destroyed, [guard = QPointer<QObject>(sink)] { delete guard.data(); });
}

} // namespace

bool Members::Fits(QMetaType type, const QVariant& value) {
    // The validity check keeps an invalid type from matching an empty QVariant, whose type is
    // invalid too.
    if (type == QMetaType::fromType<QVariant>() || (type.isValid() && value.metaType() == type))
        return true;
    if (!IsObjectPointer(type))
        return false;
    if (IsNull(value))
        return true;
    // The object's run-time class counts, not the pointer type in the box: a QObject* that points
    // to a QPushButton fits a QWidget* parameter.
    const QObject* object = HeldObject(value);
    return object && type.metaObject() && object->metaObject()->inherits(type.metaObject());
}

std::optional<QVariant> Members::Read(const QObject* target, QStringView name) {
    if (!target || name.isEmpty())
        return std::nullopt;
    const QMetaObject* type = target->metaObject();
    const int index = type->indexOfProperty(name.toUtf8().constData());
    if (index >= 0) {
        const QMetaProperty property = type->property(index);
        // A declared property that cannot be read falls through to the providers, whereas in Write
        // a read-only one ends the search.
        if (property.isReadable())
            return Guarded([&] { return property.read(target); });
    }
    for (const auto& provider : ProviderSnapshot()) {
        if (std::optional<QVariant> value = provider->Read(*target, name))
            return value;
    }
    return std::nullopt;
}

bool Members::Write(QObject* target, QStringView name, const QVariant& value) {
    if (!target || name.isEmpty())
        return false;
    const QMetaObject* type = target->metaObject();
    const int index = type->indexOfProperty(name.toUtf8().constData());
    if (index >= 0) {
        const QMetaProperty property = type->property(index);
        if (!property.isWritable())
            return false;
        const QMetaType propertyType = property.metaType();
        QVariant exact;
        // This test comes before the null test so that a QVariant property receives a null value
        // unchanged. For an int property null becomes 0, while for object pointers Exact produces
        // the null pointer.
        if (propertyType == QMetaType::fromType<QVariant>())
            exact = value;
        else if (IsNull(value) && !IsObjectPointer(propertyType))
            exact = QVariant(propertyType);
        else if (Fits(propertyType, value))
            exact = Exact(propertyType, value);
        else
            throw ArgumentException(QStringLiteral("Object of type '%1' cannot be converted to type '%2'.")
                                        .arg(BoxedTypeName(value), TypeNameOf(propertyType)),
                                    name.toString());
        // Only the setter runs guarded, so the ArgumentException above reaches the caller without
        // a wrapper.
        return Guarded([&] { return property.write(target, exact); });
    }
    for (const auto& provider : ProviderSnapshot()) {
        if (provider->Write(*target, name, value))
            return true;
    }
    return false;
}

bool Members::Invoke(QObject* target, QStringView name, const QVariantList& arguments, QVariant* result) {
    if (!target || name.isEmpty())
        return false;
    const QByteArray wanted = name.toUtf8();
    const QMetaObject* type = target->metaObject();
    // Inherited methods have the lower indexes, so counting down tries the most derived class
    // first. Among fitting overloads of one class the highest index wins.
    for (int i = type->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = type->method(i);
        if (!IsCallable(method) || method.name() != wanted || method.parameterCount() != arguments.size())
            continue;
        bool fits = true;
        for (int k = 0; k < arguments.size() && fits; ++k)
            fits = Fits(method.parameterMetaType(k), arguments[k]);
        if (!fits)
            continue;

        // Slot 0 of the argument array receives the return value; the others point at exact boxes.
        std::vector<QVariant> boxes;
        // argv points into these elements, so the vector must not reallocate while it is being
        // filled.
        boxes.reserve(size_t(arguments.size()));
        std::vector<void*> argv(size_t(arguments.size()) + 1, nullptr);
        const QMetaType returnType = method.returnMetaType();
        QVariant returned;
        // For void argv[0] stays null, and moc's generated code then skips storing a result.
        if (returnType.isValid() && returnType.id() != QMetaType::Void) {
            returned = QVariant(returnType);
            argv[0] = returned.data();
        }
        for (int k = 0; k < arguments.size(); ++k) {
            const QMetaType parameterType = method.parameterMetaType(k);
            boxes.push_back(Exact(parameterType, arguments[k]));
            // A QVariant parameter needs the address of the box itself, other types the address of
            // the value inside it.
            argv[size_t(k) + 1] =
                parameterType == QMetaType::fromType<QVariant>() ? &boxes.back() : boxes.back().data();
        }
        // Runs synchronously on the calling thread, whichever thread the target lives in; `i` is
        // the absolute method index.
        Guarded([&] { return QMetaObject::metacall(target, QMetaObject::InvokeMetaMethod, i, argv.data()); });
        // For a QVariant return type, `returned` is a QVariant holding another one, so the inner
        // one is handed out.
        if (result)
            *result = returnType == QMetaType::fromType<QVariant>() ? *static_cast<QVariant*>(returned.data())
                                                                    : returned;
        return true;
    }
    return false;
}

EventSubscription Members::Subscribe(QObject* source, QStringView name,
                                     std::function<void(const QVariantList&)> handler, QObject* context) {
    if (!source || name.isEmpty() || !handler)
        return {};
    const QByteArray wanted = name.toUtf8();
    const QMetaObject* type = source->metaObject();
    // Of overloads (and the shortened copies moc makes for default arguments) the fullest one.
    QMetaMethod signal;
    // With valueChanged(int) and valueChanged(int, QString), the two-parameter signal is chosen.
    for (int i = type->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod m = type->method(i);
        if (m.methodType() == QMetaMethod::Signal && m.name() == wanted &&
            (!signal.isValid() || m.parameterCount() > signal.parameterCount()))
            signal = m;
    }
    if (!signal.isValid()) {
        // Providers get the handler by const reference, so it is still intact when the next one is
        // asked.
        for (const auto& provider : ProviderSnapshot()) {
            if (EventSubscription s = provider->Subscribe(*source, name, handler))
                return s;
        }
        return {};
    }
    auto* sink = new EventSink(signal, std::move(handler));
    if (sink->thread() != source->thread())
        sink->moveToThread(source->thread());
    // The direct connection runs the handler during the emit, while the argument pointers in argv
    // are still valid.
    if (!QMetaObject::connect(source, signal.methodIndex(), sink, EventSink::SlotIndex(),
                              Qt::DirectConnection)) {
        delete sink;
        return {};
    }
    // The sink has no parent, so from here on it is freed by these connections or by Disconnect.
    DeleteWith(source, sink);
    if (context)
        DeleteWith(context, sink);
    return EventSubscription(sink);
}

std::vector<MemberInfo> Members::List(const QMetaObject* type) {
    std::vector<MemberInfo> members;
    if (!type)
        return members;
    for (int i = 0; i < type->propertyCount(); ++i) {
        const QMetaProperty p = type->property(i);
        members.push_back(
            {QString::fromLatin1(p.name()), MemberKind::Property, p.metaType(), 0, p.isWritable()});
    }
    // Starting at 0 includes inherited methods, and each overload gets an entry of its own.
    for (int i = 0; i < type->methodCount(); ++i) {
        const QMetaMethod m = type->method(i);
        if (m.methodType() == QMetaMethod::Signal)
            members.push_back(
                {QString::fromLatin1(m.name()), MemberKind::Event, {}, m.parameterCount(), false});
        else if (IsCallable(m))
            members.push_back({QString::fromLatin1(m.name()), MemberKind::Method, m.returnMetaType(),
                               m.parameterCount(), false});
    }
    for (const auto& provider : ProviderSnapshot())
        provider->List(*type, members);
    return members;
}

void Members::AddProvider(std::shared_ptr<const MemberProvider> provider) {
    if (!provider)
        return;
    auto& p = TheProviders();
    QWriteLocker lock(&p.lock);
    // Duplicates are not filtered: a provider added twice is listed twice.
    p.list.push_back(std::move(provider));
}

void Members::RemoveProvider(const MemberProvider* provider) {
    auto& p = TheProviders();
    QWriteLocker lock(&p.lock);
    // Matches by address and removes every entry for that provider; an unknown pointer changes
    // nothing. Calls that already hold a snapshot may still use the provider after this returns.
    std::erase_if(p.list, [provider](const auto& entry) { return entry.get() == provider; });
}

} // namespace runtime
