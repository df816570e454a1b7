/*
 * Keeps the queued set-state calls of each mask under construction and hands them on in one batch.
 * A map owns the caches by dialog id, and a stack of ids tells which mask is newest; the
 * service-level methods work on that one. Calls are queued with their state bits gathered per
 * control, so a query can be answered before anything is applied. One lock covers map, stack and
 * cache contents, and a flush empties the queue under it but calls the service after releasing it.
 */
#include "engine/manager/set_item_state_calls_cache.h"

#include <algorithm>
#include <mutex>

namespace {

using Cache = SetItemStateCallsCache::DialogCacheItems;

// Process-wide: every service object shares the caches.
std::map<WpfDialogID, std::unique_ptr<Cache>>& m_DialogCachesMap() {
    // The map owns the caches; pointers handed out last only until the cache of that id is
    // destroyed.
    static std::map<WpfDialogID, std::unique_ptr<Cache>> caches;
    return caches;
}

std::vector<WpfDialogID>& m_DialogIdsStack() {
    // The back is the newest mask. After creating A and then B, B is current; destroying B makes A
    // current again.
    static std::vector<WpfDialogID> ids;
    return ids;
}

std::mutex& CachesLock() {
    static std::mutex lock;
    return lock;
}

} // namespace

SetItemStateCallsCache::DialogCacheItems::DialogCacheItems(const WpfDialogID& id) : m_id(id) {}

Cache* SetItemStateCallsCache::DialogCacheItems::CreateNew(const WpfDialogID& id) {
    std::lock_guard lock(CachesLock());
    // Destroy takes no lock itself, since this thread already holds the non-recursive mutex.
    Destroy(id);
    auto cache = std::make_unique<Cache>(id);
    Cache* result = cache.get();
    m_DialogCachesMap()[id] = std::move(cache);
    m_DialogIdsStack().push_back(id);
    return result;
}

// Code that already holds the lock must call CurrentLocked instead, because locking a std::mutex
// twice on one thread is undefined.
Cache* SetItemStateCallsCache::DialogCacheItems::Current() {
    std::lock_guard lock(CachesLock());
    return CurrentLocked();
}

Cache* SetItemStateCallsCache::DialogCacheItems::CurrentLocked() {
    if (m_DialogIdsStack().empty())
        return nullptr;
    const auto it = m_DialogCachesMap().find(m_DialogIdsStack().back());
    return it == m_DialogCachesMap().end() ? nullptr : it->second.get();
}

Cache* SetItemStateCallsCache::DialogCacheItems::FromDialogID(const WpfDialogID& id) {
    std::lock_guard lock(CachesLock());
    const auto it = m_DialogCachesMap().find(id);
    return it == m_DialogCachesMap().end() ? nullptr : it->second.get();
}

// Calls still queued go with the cache and are not applied, so flush first if they matter.
void SetItemStateCallsCache::DialogCacheItems::DestroyCurrent() {
    std::lock_guard lock(CachesLock());
    if (!m_DialogIdsStack().empty())
        Destroy(m_DialogIdsStack().back());
}

void SetItemStateCallsCache::DialogCacheItems::DestroyAll() {
    std::lock_guard lock(CachesLock());
    m_DialogCachesMap().clear();
    m_DialogIdsStack().clear();
}

// The caller holds the lock. `id` may refer to the stack's own last element, as in DestroyCurrent,
// so it must not be read after the erase.
void SetItemStateCallsCache::DialogCacheItems::Destroy(const WpfDialogID& id) {
    if (m_DialogCachesMap().erase(id) == 0)
        return;
    // The last occurrence: an enclosing mask of the same id keeps its place below.
    auto& ids = m_DialogIdsStack();
    const auto it = std::find(ids.rbegin(), ids.rend(), id);
    // A reverse iterator's base() is one past its element, hence the step: in the stack A, B, C
    // with B found, it.base() is C and std::next(it).base() is B.
    if (it != ids.rend())
        ids.erase(std::next(it).base());
}

// Takes no lock; the caller must hold it.
void SetItemStateCallsCache::DialogCacheItems::SetItemCalled(std::shared_ptr<KORWEN_DlgItemTemplate> item) {
    if (!item)
        return;
    // Bits only add up: states 0x1 and 0x4 leave 0x5 until the queue is taken. This must come
    // before the move below, which empties `item`.
    m_cachedFlags[{item->Ablauf, item->Bereich}] |= item->State;
    m_items.push_back(std::move(item));
}

bool SetItemStateCallsCache::DialogCacheItems::IsControlFlagCached(int ablauf, int bereich,
                                                                   std::uint32_t mask) const {
    const auto it = m_cachedFlags.find({ablauf & 0xFFFF, bereich & 0xFFFF});
    return it != m_cachedFlags.end() && (it->second & mask) != 0;
}

// The flags describe queued calls only, so they go together with the queue.
KorWenItemRecordList SetItemStateCallsCache::DialogCacheItems::TakeItems() {
    KorWenItemRecordList items;
    items.swap(m_items);
    m_cachedFlags.clear();
    return items;
}

void SetItemStateCallsCache::DialogCacheItems::Flush(IKorvaneWinDialogs* service) {
    // Taken out first: applying a record may call back into the service.
    KorWenItemRecordList items;
    {
        std::lock_guard lock(CachesLock());
        items = TakeItems();
    }
    if (service && !items.empty())
        service->FlushSetItemStateCallsCached(items);
}

// Test and queuing share one lock, so no other thread can end caching or destroy the cache in
// between. The queue gets its own copy of the record.
bool SetItemStateCallsCache::SetItemCalled(const KORWEN_DlgItemTemplate& item) {
    std::lock_guard lock(CachesLock());
    Cache* cache = Cache::CurrentLocked();
    if (!cache || !cache->CanCache())
        return false;
    cache->SetItemCalled(std::make_shared<KORWEN_DlgItemTemplate>(item));
    return true;
}

bool SetItemStateCallsCache::IsControlFlagCached(int ablauf, int bereich, std::uint32_t mask) const {
    std::lock_guard lock(CachesLock());
    const Cache* cache = Cache::CurrentLocked();
    return cache && cache->IsControlFlagCached(ablauf, bereich, mask);
}

// Does not ask CanCache, so calls queued before caching was prohibited are still delivered.
void SetItemStateCallsCache::Flush(IKorvaneWinDialogs* service) {
    // Taken out under the lock, applied without it: applying goes over to the GUI thread and may call back.
    KorWenItemRecordList items;
    {
        std::lock_guard lock(CachesLock());
        if (Cache* cache = Cache::CurrentLocked())
            items = cache->TakeItems();
    }
    if (service && !items.empty())
        service->FlushSetItemStateCallsCached(items);
}

// The answer may be outdated on return; SetItemCalled therefore tests again under its own lock.
bool SetItemStateCallsCache::CanCacheSetItemStateCalls() const {
    std::lock_guard lock(CachesLock());
    const Cache* cache = Cache::CurrentLocked();
    return cache && cache->CanCache();
}

// Leaves the queue as it is, and caching does not come back for this cache.
void SetItemStateCallsCache::ProhibitCachingForCurrentDialog() {
    std::lock_guard lock(CachesLock());
    if (Cache* cache = Cache::CurrentLocked())
        cache->ProhibitCaching();
}
