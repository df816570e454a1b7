#include "engine/dialogs/dialog_callback_helper.h"

#include "engine/startup/gui_thread_task.h"
#include "include/formloom/event_handler_helper.h"
#include "platform/runtime/boxing.h"
#include "platform/runtime/members.h"

#include <QObject>
#include <QPointer>

#include <exception>
#include <string>

namespace {
// Cookies of the process; only touched on the GUI thread.
int m_InstancesCount = 0;
int g_deliveriesInProgress = 0;
} // namespace

struct DialogCallbackHelper::Private {
    QString m_pEventName;
    EventCallbackFunction m_pEventCallbackFunction = nullptr;
    IEventHandlerHelper* m_pEventHandlerHelper = nullptr;
    ValueConversion::Marshaller m_pMarshaller;
    int m_InstanceId = 0;
    runtime::EventSubscription subscription;
    int deliveries = 0; // deliveries of this helper on the stack
    bool disposed = false;
};

DialogCallbackHelper::DialogCallbackHelper(QString eventName, IEventHandlerHelper* handler,
                                           ValueConversion::Marshaller marshaller)
    : d(std::make_unique<Private>()) {
    d->m_pEventName = std::move(eventName);
    d->m_pEventHandlerHelper = handler;
    d->m_pMarshaller = std::move(marshaller);
    d->m_InstanceId = ++m_InstancesCount;
}

DialogCallbackHelper::DialogCallbackHelper(QString eventName, EventCallbackFunction function,
                                           ValueConversion::Marshaller marshaller)
    : d(std::make_unique<Private>()) {
    d->m_pEventName = std::move(eventName);
    d->m_pEventCallbackFunction = function;
    d->m_pMarshaller = std::move(marshaller);
    d->m_InstanceId = ++m_InstancesCount;
}

DialogCallbackHelper::~DialogCallbackHelper() {
    Dispose();
}

const QString& DialogCallbackHelper::GetEventName() const {
    return d->m_pEventName;
}

int DialogCallbackHelper::InstanceId() const {
    return d->m_InstanceId;
}

bool DialogCallbackHelper::Attach(QObject* source) {
    if (!source || d->m_pEventName.isEmpty())
        return false;
    // The subscription holds the helper weakly: a helper that is gone receives nothing.
    std::weak_ptr<DialogCallbackHelper> self = weak_from_this();
    QPointer<QObject> sender(source);
    d->subscription =
        runtime::Members::Subscribe(source, d->m_pEventName, [self, sender](const QVariantList& arguments) {
            const std::shared_ptr<DialogCallbackHelper> helper = self.lock();
            if (!helper)
                return;
            // A signal without arguments stands for an event with empty arguments; otherwise the last
            // argument is the event's arguments object, and a null one delivers nothing.
            std::optional<QVariant> args;
            if (arguments.isEmpty())
                args = QVariant();
            else {
                // A signal parameter of type QVariant arrives boxed once more.
                QVariant last = arguments.back();
                while (last.metaType() == QMetaType::fromType<QVariant>())
                    last = last.value<QVariant>();
                if (!runtime::IsNull(last))
                    args = last;
            }
            helper->basicEventHandler(sender.data(), args);
        });
    return d->subscription.IsConnected();
}

void DialogCallbackHelper::ReleaseHandler() {
    d->m_pEventHandlerHelper = nullptr;
}

void DialogCallbackHelper::Dispose() {
    d->subscription.Disconnect();
    d->disposed = true;
    if (d->deliveries > 0)
        return; // the delivery in progress deletes the handler when it returns
    delete d->m_pEventHandlerHelper;
    d->m_pEventHandlerHelper = nullptr;
}

bool DialogCallbackHelper::IsAnyDeliveryInProgress() {
    return g_deliveriesInProgress > 0;
}

void DialogCallbackHelper::basicEventHandler(QObject* /*sender*/, const std::optional<QVariant>& args) {
    if (d->m_pEventName.isEmpty() || !args || d->disposed)
        return;
    // Keeps the helper alive, and its handler undeleted, until the native handler has returned.
    const std::shared_ptr<DialogCallbackHelper> keep = shared_from_this();
    ++d->deliveries;
    ++g_deliveriesInProgress;
    try {
        if (d->m_pEventCallbackFunction) {
            const std::wstring name = d->m_pEventName.toStdWString();
            d->m_pEventCallbackFunction(name.c_str());
        } else if (d->m_pEventHandlerHelper) {
            QVariantList values{d->m_pEventName};
            if (!args->isNull()) {
                if (const std::optional<QVariantList> marked =
                        ValueConversion::extractMembersVisibleToNativeHandlers(d->m_pEventName, *args))
                    values = *marked;
            }
            ValueConversion::callNativeEventHandler(d->m_pEventHandlerHelper, values, d->m_pMarshaller);
        }
    } catch (...) {
        // A native handler's exception must not unwind through the dialog's event.
        gui_channel::ReportTaskException("native event handler", std::current_exception());
    }
    --g_deliveriesInProgress;
    if (--d->deliveries == 0 && d->disposed) {
        delete d->m_pEventHandlerHelper;
        d->m_pEventHandlerHelper = nullptr;
    }
}
