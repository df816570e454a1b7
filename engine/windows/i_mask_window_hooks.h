#pragma once

#include "include/formloom/formloom_export.h"
#include "include/tevkor/window_handle.h"

#include <QString>

class KORWEN_DlgItemTemplate;
struct ContextMenu_t;
class KORWEN_TransferActionData;
class QEvent;
class QObject;
class QWidget;

namespace KorvaneWpfControls {

class CTevMaskeWpfWindow;

// The sending control's rectangle in the top mask window, as an action record clamps its position to.
struct ActionRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The host's record for the special toggle button of a dynamic mask: where its final state goes, its
// initial state and its icon. The dialog manager keeps it; the host fills it before the mask shows.
struct SonderButtonRecord {
    int* result = nullptr;
    int state = 0;
    int icon = 0;
};

// What the mask window needs of rooms above it: the dialog manager (destroy flag, show routine, special
// button, XAML loading), the builder of windows from item records and the visitors, and the dialog bar.
// Those rooms install an implementation; the defaults below keep a mask window usable on its own.
class FORMLOOM_EXPORT IMaskWindowHooks {
public:
    virtual ~IMaskWindowHooks();

    // --- Dialog manager
    // True only while the manager itself destroys the top mask window: its close is then not turned
    // into a Cancel click.
    virtual bool IsWindowDestroyRequested();
    // The show routine: makes `owner` the window's owner and shows it modeless when the mask runs on the
    // GUI thread, otherwise modally (returning when it closes). False when the owner is no window.
    virtual bool ShowMaskWindow(CTevMaskeWpfWindow& window, HWND owner);
    // The special-button record; the default keeps one of its own.
    virtual SonderButtonRecord& SonderButtonInfo();
    // The window of a converted mask: its compiled class, or its XAML text. Null when there is none; the
    // caller owns the result.
    virtual QWidget* LoadWindowFromCompiledBaml(int datei, int tb, int folge);
    virtual QWidget* LoadWindowFromXaml(int datei, int tb, int folge);

    // --- Building and updating from item records
    // Turns the window's pending records into controls (or only updates them); the default only updates.
    virtual void ProcessDlgItemsPassedIn(CTevMaskeWpfWindow& window, bool updateOnly);
    // Creates the control of one record; the default only updates.
    virtual void CreateControl(CTevMaskeWpfWindow& window, const KORWEN_DlgItemTemplate& item);
    // Applies a set-state record to the control it names; nothing by default.
    virtual void UpdateControl(CTevMaskeWpfWindow& window, const KORWEN_DlgItemTemplate& item);

    // The item value and item text queries for one control (the attribute exchange reads controls
    // through them); 0 and an empty text by default.
    virtual double GetItemValue(CTevMaskeWpfWindow& window, QWidget& control);
    virtual QString GetItemText(CTevMaskeWpfWindow& window, QWidget& control);

    // --- Action records
    // Completes a record from the event that caused it (the describe visitor); false keeps the record
    // queued without waking the native code. True by default.
    virtual bool Describe(QObject* sender, QEvent* args, KORWEN_TransferActionData& record);
    // The control-class rules of a new record (combo selections, lists, the grid, the preview, a dynamic
    // mask's OK with its list). False queues nothing. The default changes nothing.
    virtual bool CompleteActionRecord(CTevMaskeWpfWindow& window, QObject* sender, int action,
                                      KORWEN_TransferActionData& record, ActionRect& rect);

    // The post-init visitor for a control hosting a native window that asked for its context.
    virtual void HostedControlsPostInitialize(CTevMaskeWpfWindow& window, QObject* control);
    // Builds the host's numbered menu and shows it modally at the window; false when it could not be
    // shown. False by default.
    virtual bool ShowContextMenu(CTevMaskeWpfWindow& window, ContextMenu_t* menuData);

    // --- Dialog bar
    // The button of `buttonType` on the window's dialog bar; null without a bar.
    virtual QObject* DialogBarButton(CTevMaskeWpfWindow& window, int buttonType);

    // The installed hooks, or the defaults. The caller keeps ownership; null restores the defaults.
    static IMaskWindowHooks& Current();
    static void Install(IMaskWindowHooks* hooks);
};

} // namespace KorvaneWpfControls
