#include "engine/manager/set_item_state_calls_cache.h"

#include <algorithm>

namespace {

using Cache = SetItemStateCallsCache::DialogCacheItems;

// Process-wide: every service object shares the caches.
std::map<WpfDialogID, std::unique_ptr<Cache>>& m_DialogCachesMap() {
    static std::map<WpfDialogID, std::unique_ptr<Cache>> caches;
    return caches;
}

std::vector<WpfDialogID>& m_DialogIdsStack() {
    static std::vector<WpfDialogID> ids;
    return ids;
}

} // namespace

SetItemStateCallsCache::DialogCacheItems::DialogCacheItems(const WpfDialogID& id) : m_id(id) {}

Cache* SetItemStateCallsCache::DialogCacheItems::CreateNew(const WpfDialogID& id) {
    Destroy(id);
    auto cache = std::make_unique<Cache>(id);
    Cache* result = cache.get();
    m_DialogCachesMap()[id] = std::move(cache);
    m_DialogIdsStack().push_back(id);
    return result;
}

Cache* SetItemStateCallsCache::DialogCacheItems::Current() {
    if (m_DialogIdsStack().empty())
        return nullptr;
    return FromDialogID(m_DialogIdsStack().back());
}

Cache* SetItemStateCallsCache::DialogCacheItems::FromDialogID(const WpfDialogID& id) {
    const auto it = m_DialogCachesMap().find(id);
    return it == m_DialogCachesMap().end() ? nullptr : it->second.get();
}

void SetItemStateCallsCache::DialogCacheItems::DestroyCurrent() {
    if (!m_DialogIdsStack().empty())
        Destroy(m_DialogIdsStack().back());
}

void SetItemStateCallsCache::DialogCacheItems::DestroyAll() {
    m_DialogCachesMap().clear();
    m_DialogIdsStack().clear();
}

void SetItemStateCallsCache::DialogCacheItems::Destroy(const WpfDialogID& id) {
    if (m_DialogCachesMap().erase(id) == 0)
        return;
    // The last occurrence: an enclosing mask of the same id keeps its place below.
    auto& ids = m_DialogIdsStack();
    const auto it = std::find(ids.rbegin(), ids.rend(), id);
    if (it != ids.rend())
        ids.erase(std::next(it).base());
}

void SetItemStateCallsCache::DialogCacheItems::SetItemCalled(std::shared_ptr<KORWEN_DlgItemTemplate> item) {
    if (!item)
        return;
    m_cachedFlags[{item->Ablauf, item->Bereich}] |= item->State;
    m_items.push_back(std::move(item));
}

bool SetItemStateCallsCache::DialogCacheItems::IsControlFlagCached(int ablauf, int bereich,
                                                                   std::uint32_t mask) const {
    const auto it = m_cachedFlags.find({ablauf, bereich});
    return it != m_cachedFlags.end() && (it->second & mask) != 0;
}

void SetItemStateCallsCache::DialogCacheItems::Flush(IKorvaneWinDialogs* service) {
    // Taken out first: applying a record may call back into the service.
    KorWenItemRecordList items;
    items.swap(m_items);
    m_cachedFlags.clear();
    if (service && !items.empty())
        service->FlushSetItemStateCallsCached(items);
}

bool SetItemStateCallsCache::SetItemCalled(const KORWEN_DlgItemTemplate& item) {
    Cache* cache = Cache::Current();
    if (!cache || !cache->CanCache())
        return false;
    cache->SetItemCalled(std::make_shared<KORWEN_DlgItemTemplate>(item));
    return true;
}

bool SetItemStateCallsCache::IsControlFlagCached(int ablauf, int bereich, std::uint32_t mask) const {
    const Cache* cache = Cache::Current();
    return cache && cache->IsControlFlagCached(ablauf, bereich, mask);
}

void SetItemStateCallsCache::Flush(IKorvaneWinDialogs* service) {
    if (Cache* cache = Cache::Current())
        cache->Flush(service);
}

bool SetItemStateCallsCache::CanCacheSetItemStateCalls() const {
    const Cache* cache = Cache::Current();
    return cache && cache->CanCache();
}

void SetItemStateCallsCache::ProhibitCachingForCurrentDialog() {
    if (Cache* cache = Cache::Current())
        cache->ProhibitCaching();
}
