/*
 * Checks whether set-state records waiting in a dialog's cache are found by a query for a control
 * and a mask of state bits. Records go into the cache, are looked up both directly and through the
 * service object, and are then taken out. The caches are shared by the whole process, so the
 * fixture destroys them before and after each test.
 */
#include "engine/manager/set_item_state_calls_cache.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_types.h"
#include "tests/fixture/test_fixture.h"

#include <memory>

namespace {

using Cache = SetItemStateCallsCache::DialogCacheItems;
namespace State = KorWenState;

class SetItemStateCacheTest : public formloom::test::FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        Cache::DestroyAll();
    }
    void TearDown() override {
        Cache::DestroyAll();
        FormloomTest::TearDown();
    }

    static std::shared_ptr<KORWEN_DlgItemTemplate> Call(int ablauf, int bereich, std::uint32_t state) {
        auto item = std::make_shared<KORWEN_DlgItemTemplate>();
        // Narrowing to 16 bits turns a Bereich of -1 into 65535, the form in which records carry
        // it.
        item->Ablauf = std::uint16_t(ablauf);
        item->Bereich = std::uint16_t(bereich);
        item->State = state;
        return item;
    }
};

// A query names a dialog-bar button by Bereich -1 while its record carries 65535: both must meet, or
// the query answers from the window before the cached calls reach it.
TEST_F(SetItemStateCacheTest, AQueryFindsTheCachedBitsOfItsControlByTheLow16BitsOfItsNumbers) {
    Cache* cache = Cache::CreateNew(WpfDialogID(5, 5));
    ASSERT_NE(cache, nullptr);
    cache->SetItemCalled(Call(103, 65535, State::Text));
    // One record with two bits: a query for either bit alone must find it.
    cache->SetItemCalled(Call(7, 2, State::Value | State::GeneralState));

    struct Case {
        int ablauf, bereich;
        std::uint32_t mask;
        bool cached;
    };
    for (const Case& c : {Case{103, -1, State::Text, true}, Case{103, 65535, State::Text, true},
                          Case{103, -1, State::Value, false}, Case{7, 2, State::Value, true},
                          Case{7, 2, State::Text, false}, Case{7, 3, State::Value, false}}) {
        SCOPED_TRACE(testing::Message() << c.ablauf << "/" << c.bereich << " mask " << c.mask);
        EXPECT_EQ(cache->IsControlFlagCached(c.ablauf, c.bereich, c.mask), c.cached);
    }
    // The service is told no dialog, yet it must find the record in the cache created above.
    SetItemStateCallsCache service;
    EXPECT_TRUE(service.IsControlFlagCached(103, -1, State::Text));
    // Taking the items empties the cache, so the query that succeeded before now fails.
    EXPECT_EQ(cache->TakeItems().size(), 2u);
    EXPECT_FALSE(cache->IsControlFlagCached(103, -1, State::Text));
}

} // namespace
