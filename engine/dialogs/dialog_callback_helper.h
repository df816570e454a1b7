#pragma once

#include "engine/dialogs/value_conversion.h"
#include "include/formloom/formloom_export.h"

#include <QString>
#include <QVariant>

#include <memory>

class IEventHandlerHelper;
class QObject;

// One native handler attached to one managed event of a dialog: a function called with the event's name, or
// a handler object that receives the event's marked values. Lives on the GUI thread, in its controller's
// list from registration to unregistration. Always held by shared_ptr: a delivery keeps its helper alive,
// so a handler may unregister itself, or delete its controller, while it runs.
class DialogCallbackHelper : public std::enable_shared_from_this<DialogCallbackHelper> {
public:
    using EventCallbackFunction = void (*)(const wchar_t* eventName);

    // Takes the next instance id; the handler object is deleted by Dispose.
    DialogCallbackHelper(QString eventName, IEventHandlerHelper* handler,
                         ValueConversion::Marshaller marshaller);
    DialogCallbackHelper(QString eventName, EventCallbackFunction function,
                         ValueConversion::Marshaller marshaller);
    // Disposes.
    ~DialogCallbackHelper();
    DialogCallbackHelper(const DialogCallbackHelper&) = delete;
    DialogCallbackHelper& operator=(const DialogCallbackHelper&) = delete;

    const QString& GetEventName() const;
    // The cookie the controller hands out: 1 for the first helper of the process, then rising.
    int InstanceId() const;

    // Attaches to the public event of that name on `source`; false when it publishes none.
    bool Attach(QObject* source);
    // Gives the handler object back to the caller: Dispose will not delete it.
    void ReleaseHandler();
    // Detaches from the event and deletes the handler object. During a delivery the deletion waits until the
    // handler has returned.
    void Dispose();

    // True while any helper delivers an event (GUI thread).
    static bool IsAnyDeliveryInProgress();

private:
    void basicEventHandler(QObject* sender, const std::optional<QVariant>& args);

    struct Private;
    std::unique_ptr<Private> d;
};
