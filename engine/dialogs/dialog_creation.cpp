/*
 * Creates an object from module and class names and wraps it in a native controller.
 * createDialogFromNames runs the whole chain: it obtains the instance, has a controller built
 * around it with a strategy chosen by the type of the presenting element, then moves ownership
 * into the controller. Failure shows up either as null or as an ArgumentException from the
 * strategy choice, so a caller has to expect both.
 */
#include "engine/dialogs/dialog_creation.h"

#include "engine/dialogs/dialog_native_controller.h"
#include "engine/dialogs/dialog_strategy_for_native_controller.h"
#include "engine/dialogs/loosely_coupled_caller.h"
#include "engine/dialogs/palette_strategy_for_native_controller.h"
#include "engine/windows/i_korvane_wpf_dialog.h"
#include "platform/runtime/exceptions.h"
#include "platform/ui/user_control.h"
#include "platform/ui/window.h"

#include <QObject>
#include <QWidget>

using KorvaneWpfControls::IKorvaneWpfDialog;

std::unique_ptr<DialogNativeController> createDialogNativeController(QObject* object, bool weakController) {
    // Both casts give null for a null object, so a creation that failed earlier ends as a null
    // result here too.
    auto* functionality = dynamic_cast<IKorvaneWpfDialog*>(object);
    QWidget* presentation = qobject_cast<QWidget*>(object);
    if (!functionality && !presentation)
        return nullptr;
    // A framework dialog that is no element itself shows what its GetGUIObject() gives.
    QObject* shown = presentation ? presentation : functionality->GetGUIObject();
    std::unique_ptr<IDialogNativeControllerStrategy> strategy = createStrategyForNativeController(shown);
    if (!strategy)
        return nullptr;
    return std::make_unique<DialogNativeController>(functionality, presentation, std::move(strategy),
                                                    weakController);
}

std::unique_ptr<IDialogNativeControllerStrategy> createStrategyForNativeController(QObject* presentation) {
    if (!presentation || qobject_cast<ui::Window*>(presentation))
        return std::make_unique<DialogStrategyForNativeController>();
    // Palette contents are shown in the host's palette containers.
    if (qobject_cast<ui::UserControl*>(presentation))
        return std::make_unique<PaletteStrategyForNativeController>();
    // A null presentation took the first branch, so the class name can be read here.
    throw runtime::ArgumentException(
        QStringLiteral("Cannot create DialogController Strategy for unknown type of"),
        QString::fromUtf8(presentation->metaObject()->className()));
}

std::unique_ptr<QObject> createDotNetObjectThroughReflection(const QString& assemblyName,
                                                             const QString& className) {
    LooselyCoupledCaller caller(assemblyName, className);
    return caller.TakeInstanceCreated();
}

std::unique_ptr<DialogNativeController> createDialogFromNames(const QString& assemblyName,
                                                              const QString& className) {
    std::unique_ptr<QObject> object = createDotNetObjectThroughReflection(assemblyName, className);
    // The controller is built on the raw pointer while `object` still owns the instance, so a null
    // result or an exception deletes the instance here; ownership moves only once a controller
    // exists.
    std::unique_ptr<DialogNativeController> controller = createDialogNativeController(object.get(), false);
    if (controller)
        controller->AdoptObject(std::move(object));
    return controller;
}
