#pragma once

#include "include/formloom/formloom_export.h"
#include "include/formloom/korvane_win_dialogs.h"
#include "include/formloom/wpf_dialog_id.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// Collects set-state calls while a mask is built, so that they reach its window in one batch when the items
// are complete, unless a query needs them earlier. One cache per created mask; the current cache is that of
// the newest mask still open. Host threads build masks and query them at the same time, so one process-wide
// lock guards the caches; it is never held while calls go on to the service.
class FORMLOOM_EXPORT SetItemStateCallsCache {
public:
    // The cache of one mask.
    class FORMLOOM_EXPORT DialogCacheItems {
    public:
        explicit DialogCacheItems(const WpfDialogID& id);

        // Destroys an existing cache of `id`, then makes a new, empty, caching one current.
        static DialogCacheItems* CreateNew(const WpfDialogID& id);
        // The cache of the newest open mask, or null.
        static DialogCacheItems* Current();
        // As Current, for a caller that holds the caches' lock.
        static DialogCacheItems* CurrentLocked();
        // The cache of `id`, or null.
        static DialogCacheItems* FromDialogID(const WpfDialogID& id);
        // Destroys the current cache; the cache of an enclosing mask becomes current again.
        static void DestroyCurrent();
        // Destroys every cache; for tests.
        static void DestroyAll();

        // The mask this cache collects for.
        const WpfDialogID& Id() const { return m_id; }
        // True from creation until the mask's items are complete.
        bool CanCache() const { return m_canCache; }
        // Later calls of this mask go straight to the manager.
        void ProhibitCaching() { m_canCache = false; }
        // Queues `item` and ORs its state word into the flags of its control.
        void SetItemCalled(std::shared_ptr<KORWEN_DlgItemTemplate> item);
        // Whether the queued calls for (ablauf, bereich) set any bit of `mask`. The numbers are compared in
        // their low 16 bits, as the records hold them and as the queries find their control: a Bereich of -1
        // names the dialog-bar button that carries 65535.
        bool IsControlFlagCached(int ablauf, int bereich, std::uint32_t mask) const;
        // Hands the queued calls to `service` (its FlushSetItemStateCallsCached), then forgets them.
        void Flush(IKorvaneWinDialogs* service);
        // Takes the queued calls out and forgets their flags; the caller holds the caches' lock.
        KorWenItemRecordList TakeItems();
        // The queued calls, in call order.
        const KorWenItemRecordList& Items() const { return m_items; }

    private:
        static void Destroy(const WpfDialogID& id);

        WpfDialogID m_id;
        bool m_canCache = true;
        KorWenItemRecordList m_items;
        std::map<std::pair<int, int>, std::uint32_t> m_cachedFlags;
    };

    // Copies `item` into the current cache when that caches; false when the call must go to the manager.
    bool SetItemCalled(const KORWEN_DlgItemTemplate& item);
    // Whether the current cache holds a queued bit of `mask` for the control.
    bool IsControlFlagCached(int ablauf, int bereich, std::uint32_t mask) const;
    // Flushes the current cache through `service`; nothing without one.
    void Flush(IKorvaneWinDialogs* service);
    // Whether a current cache exists and caches.
    bool CanCacheSetItemStateCalls() const;
    // The current mask's calls go straight to the manager from now on.
    void ProhibitCachingForCurrentDialog();
};
