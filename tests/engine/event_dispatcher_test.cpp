#include "include/formloom/event_dispatcher.h"
#include "include/formloom/guid.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/nullable.h"
#include "tests/fixture/test_fixture.h"

#include <boost/tuple/tuple.hpp>

#include <stdexcept>
#include <vector>

namespace {

class EventDispatcherTest : public formloom::test::FormloomTest {};

using Payload = boost::tuple<int, std::vector<int>&>;
using Dispatcher = VQ_EventDispatcher<EventDispatcherTest, VQ_EventType<5, Payload>>;

TEST_F(EventDispatcherTest, HandlersGetRisingIdsAndRunInRegistrationOrderOnTheSamePayload) {
    Dispatcher dispatcher;
    std::vector<int> seen;
    dispatcher.FireEvent(Payload(1, seen)); // no handler: nothing happens
    EXPECT_TRUE(seen.empty());

    EXPECT_EQ(
        dispatcher.Register([](const Payload& p) { boost::get<1>(p).push_back(10 + boost::get<0>(p)); }), 1u);
    EXPECT_EQ(dispatcher.Register(
                  [](const Payload& p) { boost::get<1>(p).push_back(20 + int(boost::get<1>(p).size())); }),
              2u);
    dispatcher.FireEvent(Payload(3, seen));
    // The second handler sees what the first wrote.
    EXPECT_EQ(seen, (std::vector<int>{13, 21}));
}

TEST_F(EventDispatcherTest, AThrowingHandlerStopsTheLaterOnes) {
    VQ_EventDispatcher<EventDispatcherTest, VQ_EventType<14, void>> dispatcher;
    int later = 0;
    dispatcher.Register([] { throw std::runtime_error("handler"); });
    dispatcher.Register([&] { ++later; });
    EXPECT_THROW(dispatcher.FireEvent(), std::runtime_error);
    EXPECT_EQ(later, 0);
}

// A published object for the factory tests.
class ITestObject {
public:
    virtual ~ITestObject() = default;
    virtual int Answer() const = 0;
};
struct OBJID_TestObject {
    using Interface = ITestObject;
    static const GUID& uuid() {
        static constexpr GUID id{
            0x11223344, 0x5566, 0x7788, {0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff, 0x01}};
        return id;
    }
};
struct OBJID_Unpublished {
    using Interface = ITestObject;
    static const GUID& uuid() {
        static constexpr GUID id{0x01, 0x02, 0x03, {0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b}};
        return id;
    }
};
int g_destroyed = 0;
class TestObject : public ITestObject {
public:
    ~TestObject() override { ++g_destroyed; }
    int Answer() const override { return 42; }
};

TEST_F(EventDispatcherTest, FactoriesMakeNewObjectsAndTakeThemBackOnce) {
    g_destroyed = 0;
    {
        VQ_InterfaceManager::CObjFactory<TestObject, OBJID_TestObject> factory;
        EXPECT_TRUE(VQ_InterfaceManager::IsValid<OBJID_TestObject>());
        factory.ReleaseInstance(nullptr);
        EXPECT_EQ(g_destroyed, 0);

        ITestObject* a = VQ_InterfaceManager::CreateInstance<OBJID_TestObject>();
        ITestObject* b = nullptr;
        ASSERT_TRUE((VQ_InterfaceManager::CreateInstance<OBJID_TestObject>(&b)));
        ASSERT_TRUE(a && b);
        EXPECT_NE(a, b);
        EXPECT_EQ(a->Answer(), 42);
        EXPECT_TRUE((VQ_InterfaceManager::DestroyInstance<OBJID_TestObject>(a)));
        EXPECT_EQ(g_destroyed, 1);
        // Handing the same instance back twice is refused and destroys nothing.
        EXPECT_FALSE((VQ_InterfaceManager::DestroyInstance<OBJID_TestObject>(a)));
        EXPECT_EQ(g_destroyed, 1);
        EXPECT_TRUE((VQ_InterfaceManager::DestroyInstance<OBJID_TestObject>(&b)));
        EXPECT_EQ(b, nullptr);
        EXPECT_EQ(g_destroyed, 2);

        {
            auto shared = VQ_InterfaceManager::CreateShared<OBJID_TestObject>();
            ASSERT_TRUE(shared);
        }
        EXPECT_EQ(g_destroyed, 3);
    }
    // The factory's destruction withdrew the id.
    EXPECT_FALSE(VQ_InterfaceManager::IsValid<OBJID_TestObject>());
    EXPECT_EQ(VQ_InterfaceManager::CreateInstance<OBJID_TestObject>(), nullptr);
}

TEST_F(EventDispatcherTest, AnUnpublishedIdGivesNullAndARefusedReleaseKeepsThePointer) {
    EXPECT_EQ(VQ_InterfaceManager::CreateInstance<OBJID_Unpublished>(), nullptr);
    EXPECT_FALSE(VQ_InterfaceManager::IsValid<OBJID_Unpublished>());
    TestObject object;
    ITestObject* p = &object;
    EXPECT_FALSE((VQ_InterfaceManager::DestroyInstance<OBJID_Unpublished>(&p)));
    EXPECT_EQ(p, &object);
}

TEST_F(EventDispatcherTest, NullableHoldsAValueOrNothing) {
    const VQ_Nullable<int> none;
    EXPECT_FALSE(none.HasValue());
    EXPECT_EQ(none.GetValueOrDefault(7), 7);
    try {
        (void)static_cast<int>(none);
        FAIL() << "reading an unset value must throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "VQ_Nullable: referencing a value which hasn't been set yet");
    }
    const VQ_Nullable<bool> set(false);
    EXPECT_TRUE(set.HasValue());
    EXPECT_FALSE(set.GetValueOrDefault(true));
    EXPECT_FALSE(static_cast<bool>(set));
}

TEST_F(EventDispatcherTest, GuidOrderComparesLittleEndianHalves) {
    // Byte 0 is the least significant byte of the first half, so {0x02,...,0x00} sorts after
    // {0x01,...,0x01} only when byte 7 decides first: here byte 7 differs.
    GUID a{}, b{};
    auto* ab = reinterpret_cast<unsigned char*>(&a);
    auto* bb = reinterpret_cast<unsigned char*>(&b);
    ab[0] = 0x02;
    bb[7] = 0x01;
    EXPECT_TRUE(GUID_LESS()(a, b)); // memcmp would order them the other way
    EXPECT_FALSE(GUID_LESS()(b, a));
    GUID c = a;
    reinterpret_cast<unsigned char*>(&c)[8] = 0x01;
    EXPECT_TRUE(GUID_LESS()(a, c)); // equal first halves: the second half decides
    EXPECT_FALSE(GUID_LESS()(a, a));
}

} // namespace
