/*
 * Lets native callers read, write and call members of a dialog by name, and show, hide or close it
 * through a strategy object. Nearly every public method wraps its work in a lambda, hands it to
 * the GUI thread through the dispatcher and returns a local result which keeps its default if the
 * lambda did not run or stopped early. The private struct holds the state those lambdas share: the
 * functionality, the presentation, the strategy and the registered callbacks. The strategy gets
 * its window only through InitOnGui, which Init, ShowModal and Show call. Teardown goes in a fixed
 * order: handlers first, then the strategy, then the adopted object.
 */
#include "engine/dialogs/dialog_native_controller.h"

#include "bars/palettes/palette_key_down_registration.h"
#include "engine/dialogs/dialog_callback_helper.h"
#include "engine/dialogs/value_conversion.h"
#include "engine/manager/c_wpf_dialogs_manager.h"
#include "engine/startup/korvane_process_state.h"
#include "engine/windows/i_korvane_wpf_dialog.h"
#include "include/formloom/dialog_controller_data.h"
#include "include/formloom/event_handler_helper.h"
#include "include/formloom/zuvadu_vadovezer_function_args.h"
#include "include/formloom/zuvadu_vadovezer_return_value.h"
#include "include/tevkor/document_core.h"
#include "include/tevkor/general_utils.h"
#include "include/tevkor/gui_dispatch.h"
#include "platform/runtime/boxing.h"
#include "platform/runtime/exceptions.h"
#include "platform/ui/framework_element.h"
#include "platform/win/threads.h"
#include "platform/win/window_handles.h"
#include "services/diagnostics/conversion_with_overflow_checking.h"
#include "services/diagnostics/fpu_control_scoped_bypass.h"
#include "services/utilities/reflection_helper.h"

#include <QObject>
#include <QPointer>
#include <QThread>

#include <boost/assert/source_location.hpp>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

using KorvaneWpfControls::IKorvaneWpfDialog;
using WpfGuiHelpers::ReflectionHelper;

namespace {

// The source file named to the dispatcher with every operation.
constexpr char kSourceName[] = "DialogNativeController";
constexpr int kTraceCategory = 10;
constexpr int kTraceMismatchLevel = 4;

QString Name(const wchar_t* text) {
    return text ? QString::fromWCharArray(text) : QString();
}

// Runs `body` on the GUI thread and returns after it ran; true when it ran. The dispatcher reports an
// exception of the body there; the operation's result then keeps its default.
bool OnGuiThread(const char* operation, unsigned line, const std::function<void()>& body) {
    IGuiDispatcherService* service = GetGuiDispatcherService();
    // Without a dispatcher service the body is skipped, not run on the calling thread. Callers see
    // false here, or their own default result, and only the destructor acts on the difference.
    if (!service)
        return false;
    bool ran = false;
    const std::function<void()> marked = [&] {
        // Set before the body starts, so a body that throws still counts as run. The destructor
        // relies on this: it must not repeat its cleanup after a teardown that stopped halfway.
        ran = true;
        body();
    };
    // The lambdas capture locals of the calling frame by reference, which works only because this
    // call is synchronous. A queued call would write into a frame that has already ended.
    service->InvokeSync(marked, boost::source_location(kSourceName, line, operation));
    return ran;
}

// A macro so that `__LINE__` is the line of the calling method. The preprocessor splits arguments
// at commas that are not inside parentheses, and braces or square brackets do not protect them: a
// body with `int a, b;` or a capture list of two names would not compile here.
#define ON_GUI(operation, body) OnGuiThread(operation, __LINE__, body)

// A read whose member holds another type than the one asked for leaves the output as it is; the trace says
// so, because the caller cannot tell it from a missing member otherwise.
void TraceMismatch(const QString& member, const QVariant& value) {
    QTR_traceModul(kTraceCategory, kTraceMismatchLevel, "DialogNativeController: member '%s' holds %s\n",
                   qPrintable(member), qPrintable(runtime::BoxedTypeName(value)));
}

} // namespace

struct DialogNativeController::Private {
    // Not owned. When it is no QObject nothing can tell that it died, so it must then outlive the
    // controller.
    IKorvaneWpfDialog* functionality = nullptr;
    QPointer<QObject> functionalityObject; // guards `functionality` when it is an object
    // Tells two meanings of a null guard apart: the functionality never was a QObject, so the raw
    // pointer still counts, or it was one and has been destroyed, so the raw pointer dangles.
    bool functionalityIsObject = false;
    QPointer<QObject> presentation;
    // Holds only helpers whose Attach succeeded; the cookie given to the caller is looked up in
    // this list.
    std::vector<std::shared_ptr<DialogCallbackHelper>> callbacks;
    bool weak = false;
    // The window operations call it without a null check, so the constructor has to be given a
    // strategy. It is null only once Shutdown has run.
    std::unique_ptr<IDialogNativeControllerStrategy> strategy;
    QPointer<QObject> adopted; // the created dialog, deleted with a controller that is not weak

    IKorvaneWpfDialog* Functionality() const {
        if (functionalityIsObject && !functionalityObject)
            return nullptr;
        return functionality;
    }
    // Members are read, written and called here.
    QObject* Target() const {
        // The presentation becomes the target only when Functionality() is null, either because
        // none was given or because its object has been destroyed since.
        if (Functionality())
            return functionalityObject.data();
        return presentation.data();
    }
    // The dialog's own marshaller, the fallback of every conversion; the dialog keeps owning it.
    ValueConversion::Marshaller Fallback() const {
        IKorvaneWpfDialog* dialog = Functionality();
        ITevNativeDataMarshaller* own = dialog ? dialog->GetNativeDataMarshaller() : nullptr;
        // The deleter does nothing, so dropping the last shared reference leaves the marshaller to
        // its dialog. The result must therefore not be kept longer than the dialog lives. A dialog
        // without a marshaller gives an empty pointer.
        return own ? ValueConversion::Marshaller(own, [](ITevNativeDataMarshaller*) {}) : nullptr;
    }

    bool Write(const wchar_t* dataId, const QVariant& value) const {
        return ReflectionHelper::Write(Target(), Name(dataId), value);
    }

    template <class T> bool ReadExact(const wchar_t* dataId, T& output) const {
        const QString member = Name(dataId);
        const QVariant value = ReflectionHelper::Read(Target(), member);
        if (runtime::IsNull(value))
            return false;
        const std::optional<T> unboxed = runtime::Unbox<T>(value);
        if (!unboxed) {
            TraceMismatch(member, value);
            return false;
        }
        // Assigned only after both checks have passed, so a missing, null or mismatched member
        // leaves the caller's value untouched.
        output = *unboxed;
        return true;
    }

    // The plain writes and reads differ only in the value's type. Each runs on the GUI thread; `line` is
    // the caller's, for the dispatcher's record.
    template <class T> bool WriteOnGui(const wchar_t* dataId, const T& value, unsigned line) const {
        bool result = false;
        OnGuiThread("WriteData", line, [&] { result = Write(dataId, QVariant::fromValue(value)); });
        return result;
    }
    template <class T> bool ReadOnGui(const wchar_t* dataId, T& output, unsigned line) const {
        bool result = false;
        OnGuiThread("ReadData", line, [&] { result = ReadExact(dataId, output); });
        return result;
    }

    bool InitOnGui() {
        // Init, ShowModal and Show all come through here, so this may run several times for one
        // dialog. The first successful run stores the presentation and later runs only pass it to
        // the strategy again. If the presentation is destroyed, its guard turns null and the
        // dialog is asked for a new one.
        if (presentation) {
            strategy->Init(Functionality(), presentation);
            return true;
        }
        IKorvaneWpfDialog* dialog = Functionality();
        if (!dialog)
            return false;
        presentation = dialog->GetGUIObject();
        strategy->Init(dialog, presentation);
        return !presentation.isNull();
    }

    // The checks ShowModal and Show share before anything is shown.
    bool CanShow(HWND owner) const {
        // A null owner passes, because ChooseOwner replaces it with the main window. A handle that
        // is given but no longer names a window refuses the whole operation instead of falling
        // back.
        if (owner && !win::IsWindow(owner))
            return false;
        return Functionality() || presentation;
    }

    static HWND ChooseOwner(HWND owner) {
        const HWND chosen = owner ? owner : KorvaneProcessState::MainWindow();
        // Null when there was no owner and the main window is missing or gone as well; ShowModal
        // and Show then display nothing.
        return chosen && win::IsWindow(chosen) ? chosen : nullptr;
    }

    int Register(const std::shared_ptr<DialogCallbackHelper>& helper) {
        // The helper joins the list only after it is attached. On failure its handler is released
        // and the caller gets 0, the same value a null handler gives.
        if (!helper->Attach(Target())) {
            helper->ReleaseHandler();
            return 0;
        }
        callbacks.push_back(helper);
        return helper->InstanceId();
    }

    // Detaches every handler, closes a dialog that is not weak and lets go of the objects. GUI thread.
    void Shutdown() {
        std::vector<std::shared_ptr<DialogCallbackHelper>> doomed;
        // The list is emptied before any helper is disposed. Should disposing lead back into
        // UnregisterEventHandler, that call finds an empty list and does not alter the one being
        // walked.
        doomed.swap(callbacks);
        for (const auto& helper : doomed)
            helper->Dispose();
        // Comes after the handlers are detached, so events raised by closing no longer reach them.
        // The null check keeps a repeated Shutdown from closing again.
        if (!weak && strategy)
            strategy->Close();
        strategy.reset();
        // The guard is null if closing has already destroyed the object, which prevents a second
        // delete.
        if (QObject* object = adopted.data()) {
            // A handler running inside one of the dialog's own events may have deleted its controller.
            if (DialogCallbackHelper::IsAnyDeliveryInProgress())
                object->deleteLater();
            else
                delete object;
        }
    }
};

DialogNativeController::DialogNativeController(IKorvaneWpfDialog* functionality, QObject* presentation,
                                               std::unique_ptr<IDialogNativeControllerStrategy> strategy,
                                               bool weak)
    : d(std::make_unique<Private>()) {
    d->functionality = functionality;
    // The interface itself is not a QObject, so a cross cast finds out whether the concrete dialog
    // is one. A null functionality casts to null and leaves the flag false.
    if (QObject* object = dynamic_cast<QObject*>(functionality)) {
        d->functionalityObject = object;
        d->functionalityIsObject = true;
    }
    d->presentation = presentation;
    // Stored without calling its Init. With the window strategy, GetHWND gives null and Hide
    // touches no window until Init, ShowModal or Show has passed the presentation on.
    d->strategy = std::move(strategy);
    d->weak = weak;
}

DialogNativeController::~DialogNativeController() {
    if (ON_GUI("~DialogNativeController", [this] {
            // No key may reach a controller that is gone.
            WpfGuiHelpers::PaletteKeyDownRegistration::Instance().ForgetController(this);
            d->Shutdown();
        }))
        return;
    // Without a GUI thread to run on, the objects are let go where they live.
    for (const auto& helper : d->callbacks)
        helper->Dispose();
    // This path neither closes the dialog through the strategy nor tells the key registration,
    // since both belong on the GUI thread.
    d->callbacks.clear();
    if (QObject* object = d->adopted.data()) {
        // A QObject may be deleted directly only on the thread it lives on. From another thread
        // deleteLater posts the deletion to the object's own event loop.
        if (object->thread() == QThread::currentThread())
            delete object;
        else
            object->deleteLater();
    }
}

void DialogNativeController::AdoptObject(std::unique_ptr<QObject> object) {
    // There is room for one object, and assigning does not delete the one held before, so call
    // this at most once per controller. Only a guarded pointer is kept: an object destroyed
    // elsewhere is simply no longer there at teardown.
    d->adopted = object.release();
}

QObject* DialogNativeController::GetGuiObjectPresentation(IKorvaneWpfDialogNativeController* controller) {
    // Runs directly on the calling thread, without the dispatcher.
    auto* ours = dynamic_cast<DialogNativeController*>(controller);
    return ours ? ours->d->presentation.data() : nullptr;
}

// --- Writing

bool DialogNativeController::WriteData(const wchar_t* dataId, const IDialogControllerData* pData) {
    bool result = false;
    ON_GUI("WriteData", [&] {
        // A null record writes a null value to the member. The conversion happens inside the
        // lambda because Fallback() queries the dialog.
        const QVariant value = pData ? ValueConversion::convertFromNative(pData, d->Fallback()) : QVariant();
        result = d->Write(dataId, value);
    });
    return result;
}

bool DialogNativeController::WriteData(const wchar_t* dataId, void* pData) {
    return d->WriteOnGui(dataId, pData, __LINE__);
}

bool DialogNativeController::WriteData(const wchar_t* dataId, const std::wstring& value) {
    // Goes through the C string overload, so the text ends at its first null character.
    return WriteData(dataId, value.c_str());
}

bool DialogNativeController::WriteData(const wchar_t* dataId, const wchar_t* value) {
    // A null text is written as the empty one.
    return d->WriteOnGui(dataId, value ? Name(value) : QString(QLatin1String("")), __LINE__);
}

bool DialogNativeController::WriteData(const wchar_t* dataId, double value) {
    return d->WriteOnGui(dataId, value, __LINE__);
}

bool DialogNativeController::WriteData(const wchar_t* dataId, float value) {
    return d->WriteOnGui(dataId, value, __LINE__);
}

bool DialogNativeController::WriteData(const wchar_t* dataId, int value) {
    return d->WriteOnGui(dataId, value, __LINE__);
}

bool DialogNativeController::WriteData(const wchar_t* dataId, bool value) {
    return d->WriteOnGui(dataId, value, __LINE__);
}

void DialogNativeController::SetManagedDataContext(void* gcHandle) {
    ON_GUI("SetManagedDataContext", [&] {
        // Casting a missing presentation gives null too, so a controller built without one needs a
        // successful Init before this call.
        auto* element = dynamic_cast<ui::FrameworkElement*>(d->presentation.data());
        if (!element || !gcHandle)
            throw runtime::InvalidOperationException(QStringLiteral("Cannot set DataContext"));
        // Ownership is taken only after the check above, as a throw there must leave the handle to
        // the caller. From here on it is deleted even if SetValue throws.
        std::unique_ptr<QVariant> handle(static_cast<QVariant*>(gcHandle));
        element->SetValue(ui::FrameworkElement::DataContextProperty, *handle);
    });
}

// --- Showing

bool DialogNativeController::Init() {
    bool result = false;
    ON_GUI("Init", [&] { result = d->InitOnGui(); });
    return result;
}

HWND DialogNativeController::GetHWND() {
    HWND result = nullptr;
    ON_GUI("GetHWND", [&] { result = d->strategy->GetHWND(); });
    return result;
}

IKorvaneWpfDialogNativeController::ShowModalResult_t DialogNativeController::ShowModal(HWND owner) {
    ShowModalResult_t result = eShowModalNoResult;
    // The GUI thread may need the document and the menu bar while this thread waits for the dialog.
    std::optional<ArrayReadWriteAndMenuBarUnlockGuard> unlock;
    // Skipped on the main GUI thread. The guard lives until the method returns, so it covers the
    // whole modal run and ends after the previous dialog is usable again.
    if (win::GetCurrentThreadId() != KorvaneProcessState::MainGuiThreadId())
        unlock.emplace();
    ON_GUI("ShowModal", [&] {
        if (!d->CanShow(owner))
            return;
        // The return value is not needed, since the presentation is tested below. It has to run
        // before GetHWND, which depends on the window the strategy receives here.
        d->InitOnGui();
        // The current framework dialog (the top mask window) waits, disabled, until this one ends.
        HWND previous = CWPFDialogsManager::instance()->GetCurrentWPFDialogHandle();
        // A weak controller of the top window shows that window itself, which must stay usable.
        if (previous && previous != d->strategy->GetHWND() && win::IsWindowEnabled(previous))
            win::EnableWindow(previous, win::FALSE);
        else
            previous = nullptr;
        const auto restore = [previous] {
            // Tested again because the window may have been destroyed while the modal dialog ran.
            if (!previous || !win::IsWindow(previous))
                return;
            win::SetForegroundWindow(previous);
            win::EnableWindow(previous, win::TRUE);
        };
        try {
            const HWND chosen = Private::ChooseOwner(owner);
            if (d->presentation && chosen) {
                WpfGuiHelpers::FPUControlScopedBypass bypass;
                const VQ_Nullable<bool> dialogResult = d->strategy->ShowModal(chosen);
                // Three outcomes: true gives eShowModalTrue, false gives eShowModalFalse, and no
                // value keeps eShowModalNoResult. The window strategy swallows exceptions of the
                // modal run and returns no value, so those also end as eShowModalNoResult.
                if (dialogResult.HasValue())
                    result = dialogResult.GetValueOrDefault(false) ? eShowModalTrue : eShowModalFalse;
            }
        } catch (...) {
            // Without this the previous dialog would stay disabled after an exception, as the
            // normal restore below is not reached.
            restore();
            throw;
        }
        restore();
    });
    return result;
}

bool DialogNativeController::Show(HWND owner, WpfDialogNativeControllerOptions* options) {
    bool result = false;
    ON_GUI("Show", [&] {
        if (!d->CanShow(owner))
            return;
        d->InitOnGui();
        const HWND chosen = Private::ChooseOwner(owner);
        // Owner rules are those of ShowModal, but the current framework dialog is not disabled,
        // because a modeless window does not block it.
        if (!d->presentation || !chosen)
            return;
        WpfGuiHelpers::FPUControlScopedBypass bypass;
        result = d->strategy->Show(chosen, options);
    });
    return result;
}

bool DialogNativeController::Hide() {
    bool result = false;
    ON_GUI("Hide", [&] { result = d->strategy->Hide(); });
    return result;
}

bool DialogNativeController::Close() {
    bool result = false;
    // False also when the strategy declines; the window strategy does so for a window that is no
    // framework dialog and for one already closing.
    ON_GUI("Close", [&] { result = d->strategy->Close(); });
    return result;
}

bool DialogNativeController::UpdatePersistencyOnDemand() {
    bool result = false;
    ON_GUI("UpdatePersistencyOnDemand", [&] { result = d->strategy->UpdatePersistencyOnDemand(); });
    return result;
}

void DialogNativeController::EnableWindow(bool enable) {
    ON_GUI("EnableWindow", [&] { d->strategy->Enable(enable); });
}

bool DialogNativeController::IsFocusInDialog() {
    bool result = false;
    ON_GUI("IsFocusInDialog", [&] { result = d->strategy->IsFocusInside(); });
    return result;
}

void DialogNativeController::SetFocus() {
    ON_GUI("SetFocus", [&] { d->strategy->SetFocus(); });
}

// --- Events

int DialogNativeController::RegisterEventHandler(const wchar_t* eventId, IEventHandlerHelper* handler) {
    int result = 0;
    ON_GUI("RegisterEventHandler", [&] {
        if (!handler)
            return;
        // The fallback marshaller is fetched once, at registration, and handed to the helper.
        result = d->Register(std::make_shared<DialogCallbackHelper>(Name(eventId), handler, d->Fallback()));
    });
    return result;
}

int DialogNativeController::RegisterEventHandler(const wchar_t* eventId, void (*handler)(const wchar_t*)) {
    int result = 0;
    ON_GUI("RegisterEventHandler", [&] {
        if (!handler)
            return;
        result = d->Register(std::make_shared<DialogCallbackHelper>(Name(eventId), handler, d->Fallback()));
    });
    return result;
}

bool DialogNativeController::UnregisterEventHandler(int cookie) {
    bool result = false;
    ON_GUI("UnregisterEventHandler", [&] {
        const auto it = std::find_if(d->callbacks.begin(), d->callbacks.end(),
                                     [cookie](const auto& helper) { return helper->InstanceId() == cookie; });
        if (it == d->callbacks.end())
            return;
        // The copy keeps the helper alive once it is erased. Erasing before disposing means that a
        // nested call with the same cookie finds nothing; a second call with a used cookie returns
        // false.
        const std::shared_ptr<DialogCallbackHelper> helper = *it;
        d->callbacks.erase(it);
        helper->Dispose();
        result = true;
    });
    return result;
}

// --- Calls and reads

bool DialogNativeController::CallMethod(const wchar_t* methodName, ZuvaduVadovezerFunctionArgs* args,
                                        IZuvaduVadovezerReturnValue* returnValue) {
    // Returns before ownership is taken, so with a null name both objects still belong to the
    // caller.
    if (!methodName)
        return false;
    // From here on both objects are ours; they go when the call returns, on every path.
    const std::unique_ptr<ZuvaduVadovezerFunctionArgs> ownedArgs(args);
    const std::unique_ptr<IZuvaduVadovezerReturnValue> ownedResult(returnValue);
    bool result = false;
    ON_GUI("CallMethod", [&] {
        const ValueConversion::Marshaller marshaller = d->Fallback();
        QVariantList arguments;
        if (args) {
            const std::vector<boost::any*>& list = args->GetArgumentsList();
            const int count = Korvane::Utilities::Convert<int>(list.size(), __FILE__, __LINE__);
            arguments.reserve(count);
            // A null entry becomes a null argument and is not skipped, which keeps positions
            // intact: a list of 5, null, 7 is passed as three arguments with 7 still third.
            for (int i = 0; i < count; ++i)
                arguments.append(list[size_t(i)] ? ValueConversion::getDotNetObjectForBoostAny(
                                                       *list[size_t(i)], marshaller)
                                                 : QVariant());
        }
        QObject* target = d->Target();
        const QVariant returned =
            target ? ReflectionHelper::CallMemberFunctionWithPackedParams(target, Name(methodName), arguments)
                   : QVariant();
        // Reached only if the call did not throw, so an exception leaves false. When a return
        // value is wanted, success depends on its conversion instead.
        result = true;
        if (returnValue)
            result =
                ValueConversion::setBoostAnyFromDotNetObject(returnValue->GetValue(), returned, marshaller);
    });
    return result;
}

bool DialogNativeController::ReadData(const wchar_t* dataId, IZuvaduVadovezerReturnValue* returnValue) {
    // The holder is deleted on return whether or not the read succeeds, so the caller must not use
    // it afterwards.
    const std::unique_ptr<IZuvaduVadovezerReturnValue> owned(returnValue);
    bool result = false;
    ON_GUI("ReadData", [&] {
        const QVariant value = ReflectionHelper::Read(d->Target(), Name(dataId));
        if (runtime::IsNull(value) || !returnValue)
            return;
        result = ValueConversion::setBoostAnyFromDotNetObject(returnValue->GetValue(), value, d->Fallback());
    });
    return result;
}

bool DialogNativeController::ReadData(const wchar_t* dataId, void*& pData) {
    return d->ReadOnGui(dataId, pData, __LINE__);
}

bool DialogNativeController::ReadData(const wchar_t* dataId, std::wstring& value) {
    bool result = false;
    ON_GUI("ReadData", [&] {
        QString text;
        // Text members are read as QString and converted afterwards, which is why this overload
        // does not use ReadOnGui with the output's own type.
        if (d->ReadExact(dataId, text)) {
            value = text.toStdWString();
            result = true;
        }
    });
    return result;
}

bool DialogNativeController::ReadData(const wchar_t* dataId, double& value) {
    return d->ReadOnGui(dataId, value, __LINE__);
}

bool DialogNativeController::ReadData(const wchar_t* dataId, float& value) {
    return d->ReadOnGui(dataId, value, __LINE__);
}

bool DialogNativeController::ReadData(const wchar_t* dataId, int& value) {
    return d->ReadOnGui(dataId, value, __LINE__);
}

bool DialogNativeController::ReadData(const wchar_t* dataId, bool& value) {
    return d->ReadOnGui(dataId, value, __LINE__);
}

bool DialogNativeController::ReadDataWithUpdate(const wchar_t* dataId, IDialogControllerData* pNativeData) {
    bool result = false;
    ON_GUI("ReadDataWithUpdate", [&] {
        const QVariant value = ReflectionHelper::Read(d->Target(), Name(dataId));
        if (runtime::IsNull(value) || !pNativeData)
            return;
        // Only the holder's own class names the marshaller here: the dialog's fallback does not apply.
        const ValueConversion::Marshaller marshaller =
            ValueConversion::getAssociatedMarshaller(value, nullptr);
        // A value whose class names no marshaller gives false and leaves the caller's record
        // unchanged, whereas ReadData with a return value would still try the dialog's fallback.
        if (!marshaller)
            return;
        // The marshaller refuses a record of another class than its own, and then changes nothing.
        result = marshaller->ConvertToNativeWithUpdate(value, pNativeData);
    });
    return result;
}
