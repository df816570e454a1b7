#pragma once

#include "engine/dialogs/i_dialog_native_controller_strategy.h"
#include "include/formloom/formloom_export.h"

#include <QString>

#include <memory>

class DialogNativeController;
class QObject;

// How the dialog factory turns a created managed object into a native controller. GUI thread.

// A new controller of `object`, or null when the object is neither a framework dialog nor an element. A
// framework dialog that is no element is presented by its GetGUIObject(). Throws ArgumentException for an
// element that is neither a window nor a palette content. The controller does not adopt the object.
FORMLOOM_EXPORT std::unique_ptr<DialogNativeController> createDialogNativeController(QObject* object,
                                                                                     bool weakController);
// The strategy for what presents a dialog: the window strategy for a window and for nothing (the
// presentation may come only at Init), the palette strategy for a palette content (a user control). Throws
// ArgumentException "Cannot create DialogController Strategy for unknown type of" with the type's name for
// anything else.
std::unique_ptr<IDialogNativeControllerStrategy> createStrategyForNativeController(QObject* presentation);
// The instance a new LooselyCoupledCaller creates for the module and class; null when none was created.
std::unique_ptr<QObject> createDotNetObjectThroughReflection(const QString& assemblyName,
                                                             const QString& className);
// Creates the class and wraps it in a controller that owns it (not weak); null when either step fails.
std::unique_ptr<DialogNativeController> createDialogFromNames(const QString& assemblyName,
                                                              const QString& className);
