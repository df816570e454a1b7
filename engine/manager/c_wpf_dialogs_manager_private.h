#pragma once

#include "engine/manager/c_wpf_dialogs_manager.h"
#include "engine/manager/xaml_conversion_mapping.h"
#include "engine/windows/i_mask_window_hooks.h"
#include "engine/windows/i_tev_maske_wpf_window_factory.h"
#include "include/formloom/wpf_dialog_id.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

// The manager's state. The mask fields serve one mask creation at a time, on the host thread that builds
// it; only the top-window id cache is read across threads.
struct CWPFDialogsManager::Private {
    CWPFDialogsManagerCallbacking callbacking;
    std::map<GUID, std::pair<std::wstring, std::wstring>, GUID_LESS> registeredDialogs;
    // Calls of DoCallbackInGuiThread in progress; closing is allowed only at 0. A count, not a flag, so
    // that the first of two overlapping calls does not allow closing while the second runs.
    mutable std::mutex closeLock;
    int callbacksInProgress = 0;

    // --- Mask life cycle
    TopWindowPropsCache topWindowCache;
    // Created masks whose window has not been produced yet; the back is the newest.
    std::deque<WpfDialogID> idStack;
    bool autoDestroyOnHide = false;
    bool windowCreated = false;
    std::vector<std::shared_ptr<KorvaneWpfControls::ITevMaskeWpfWindowFactory>> factories;
    KorvaneWpfControls::SonderButtonRecord sonderButton;
    HWND savedMessagesTarget = nullptr;
    bool messagesTargetPushed = false;
    bool destroyRequested = false;
    // --- Converted masks
    XamlConversionMapping mapping;
};
