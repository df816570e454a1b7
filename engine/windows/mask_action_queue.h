#pragma once

#include "include/formloom/formloom_export.h"
#include "include/formloom/korwen_transfer_action_data.h"
#include "include/formloom/wpf_dialog_id.h"
#include "platform/win/types.h"

#include <memory>

namespace KorvaneWpfControls {

// The action queue of one mask window with its idle event and the mask-id copy native threads read.
// Shared: the window holds it and so does every native thread waiting in it, so closing the window while
// a thread waits leaves that thread a live queue that says it was closed. First in, first out: new records
// go in at the front, the oldest is taken from the back. Every access runs inside SafeActionDataAccess.
class FORMLOOM_EXPORT MaskActionQueue {
public:
    // With a manual-reset idle event, not signalled.
    MaskActionQueue();
    // Closes the idle event.
    ~MaskActionQueue();
    MaskActionQueue(const MaskActionQueue&) = delete;
    MaskActionQueue& operator=(const MaskActionQueue&) = delete;

    // The idle event; producers that push by themselves set it after pushing.
    win::HANDLE IdleEvent() const;
    // Copies the record to the front; nothing once closed.
    void Push(const KORWEN_TransferActionData& record);
    // Copies the record to the front and signals the idle event at once; nothing once closed.
    void PushAndSignal(const KORWEN_TransferActionData& record);
    // Signals the idle event.
    void Signal();
    // How many records wait.
    int Count() const;

    // Takes the oldest record, waiting (with message pumping) while the queue is empty. Returns 1 with the
    // record copied into `out`, 1 without touching `out` when woken with nothing queued, and 0 with `out`
    // untouched when the queue was closed. A null `out` only waits for the next signal.
    int WaitForNextAction(KORWEN_TransferActionData* out);

    // Drops every record, marks the queue closed and wakes any waiter. The window calls it when it closes.
    void Close();
    bool IsClosed() const;

    // The mask id as the window last showed it; zero until then. Any thread.
    WpfDialogID DialogId() const;
    void SetDialogId(const WpfDialogID& id);

    // Waits on `event`; with `pump`, the calling thread's messages are dispatched meanwhile and a WM_QUIT
    // seen is posted again afterwards. True when the event was signalled.
    static bool _msgWaitForEvent(win::HANDLE event, bool pump);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
