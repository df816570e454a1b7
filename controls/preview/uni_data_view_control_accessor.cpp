/*
 * Feeds array data from native callers into the preview controls of the topmost mask window. Each
 * call is packed into a lambda, run on the GUI thread through its dispatcher, and there finds the
 * control by its two numbers and casts it to the type it needs. The lookup happens afresh each
 * time, so no control pointer is kept between calls.
 */
#include "controls/preview/uni_data_view_control_accessor.h"

#include "controls/preview/uni_data_view_control.h"
#include "controls/preview/wpf_uni_data_view_control.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/cwpf_window_helper.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/object_ids.h"

#include "platform/ui/dispatcher.h"

#include <QCoreApplication>
#include <QThread>

#include <exception>
#include <functional>

namespace KorvaneWpfControls {

namespace {

const VQ_InterfaceManager::CObjFactory<UniDataViewControlAccessor, OBJID_UniDataViewControlAccessor>
    UniDataViewControlAccessor_Factory;

// Runs `call` on the GUI thread and returns its answer; false when there is no GUI thread to run it or it
// failed there.
bool OnGuiThread(const std::function<bool()>& call) {
    QCoreApplication* app = QCoreApplication::instance();
    ui::Dispatcher* gui = app ? ui::Dispatcher::FromThread(app->thread()) : nullptr;
    if (!gui)
        return false;
    // The lambda writes this by reference, so Invoke must have finished with it before this
    // function returns.
    bool answer = false;
    try {
        gui->Invoke([&] { answer = call(); });
    } catch (...) {
        return false;
    }
    return answer;
}

QObject* ControlOfTopMask(int ablauf, int bereich) {
    // The cast gives null both for no top window and for a window of another type.
    auto* mask = dynamic_cast<CTevMaskeWpfWindow*>(CWPFWindowHelper::instance().GetTopWindow());
    return mask ? mask->GetTevControl(ablauf, bereich) : nullptr;
}

} // namespace

bool UniDataViewControlAccessor::SetData(int ablaufNumber, int bereichNumber, ArrayData* arrayData,
                                         int arrayDataStart, int arrayDataEnd, void* ansichtData) {
    return OnGuiThread([=] {
        auto* preview = qobject_cast<UniDataViewControl*>(ControlOfTopMask(ablaufNumber, bereichNumber));
        if (!preview)
            return false;
        // This comes first because it permits the hosted view to be created, which SetData may
        // then do.
        preview->SetAnimationsComplete(true);
        preview->SetData(arrayData, arrayDataStart, arrayDataEnd, ansichtData);
        return true;
    });
}

bool UniDataViewControlAccessor::SetData(int ablaufNumber, int bereichNumber, ArrayData* arrayData) {
    return OnGuiThread([=] {
        // Addresses the hosted 3D view itself; the numbers of a surrounding preview fail this cast
        // and give false.
        auto* view = qobject_cast<KorvaneWpfHostedControls::WpfUniDataViewControl*>(
            ControlOfTopMask(ablaufNumber, bereichNumber));
        if (!view)
            return false;
        view->SetData(arrayData);
        return true;
    });
}

bool UniDataViewControlAccessor::IsUniDataViewControlAvailable(int ablaufNumber, int bereichNumber) {
    // A control of any type counts here, while the SetData calls also need the matching type.
    return OnGuiThread([=] { return ControlOfTopMask(ablaufNumber, bereichNumber) != nullptr; });
}

} // namespace KorvaneWpfControls
