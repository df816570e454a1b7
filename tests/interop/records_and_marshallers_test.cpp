/*
 * Checks how native records and their managed holders convert into each other, and who owns what
 * afterwards. Records are cloned, wrapped inside boost::any, and sent through convertFromNative
 * and convertToNative or through a marshaller created from its location string. Round trips
 * compare holders rather than records: a record converted back is converted once more and must
 * give an equal holder. The attribute-import records only point to their objects, so their fixture
 * has to take ownership of each component info and attribute, including those a conversion makes.
 */
#include "engine/dialogs/value_conversion.h"
#include "include/formloom/common_controls_init_info_native.h"
#include "include/formloom/dialog_controller_data_wrapper.h"
#include "include/formloom/double_list_native.h"
#include "include/formloom/integers_list_native.h"
#include "include/formloom/lru_list_data_native.h"
#include "include/formloom/strings_list_native.h"
#include "include/formloom/wpf_import_attr_val_ctrl_list_data_native.h"
#include "include/tevkor/attribute_adapter.h"
#include "include/tevkor/attributes.h"
#include "include/tevkor/component_info.h"
#include "interop/holders/double_list_managed.h"
#include "interop/holders/integers_list_managed.h"
#include "interop/holders/lru_list_data_native_managed.h"
#include "interop/holders/strings_list_managed.h"
#include "interop/holders/wpf_import_attr_val_ctrl_list_data_native_managed.h"
#include "tests/fixture/test_fixture.h"

#include <boost/any.hpp>

#include <memory>
#include <vector>

namespace {

using namespace ValueConversion;

class RecordsTest : public formloom::test::FormloomTest {};
class MarshallersTest : public formloom::test::FormloomTest {};

// Clone gives a new record that the caller owns; the cast restores its class and the unique_ptr
// takes it over. A clone of another class would give a null result.
template <class T> std::unique_ptr<T> CloneOf(const T& record) {
    return std::unique_ptr<T>(dynamic_cast<T*>(record.Clone()));
}

TEST_F(RecordsTest, DefaultsAndClonesAreIndependent) {
    const LRUListDataNative lru;
    EXPECT_TRUE(lru.Enabled);
    EXPECT_EQ(lru.MaxListSize, 3);
    EXPECT_TRUE(lru.List.empty());

    auto source = std::make_unique<StringsListNative>();
    source->StringsList = {L"first", std::wstring(300, L'x')};
    std::unique_ptr<StringsListNative> clone = CloneOf(*source);
    // With the source destroyed first, the clone's strings can only come from its own storage. The
    // text of 300 characters is too long for a small-string buffer, so it covers heap memory as
    // well.
    source.reset();
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->StringsList, (std::vector<std::wstring>{L"first", std::wstring(300, L'x')}));

    // The pairs are shared, never deleted by either record.
    auto* info = reinterpret_cast<CKorvaneBauteilInfo*>(0x1000);
    // Both addresses are made up, so nothing may read through them: cloning and destroying the
    // records must handle the pointers as plain values.
    auto* attribute = reinterpret_cast<CQ_Attrib*>(0x2000);
    auto pairs = std::make_unique<WpfImportAttrValCtrlListDataNative>();
    pairs->ValueGuidAttribSetList.emplace_back(info, attribute);
    std::unique_ptr<WpfImportAttrValCtrlListDataNative> pairsClone = CloneOf(*pairs);
    pairs.reset();
    ASSERT_EQ(pairsClone->ValueGuidAttribSetList.size(), 1u);
    EXPECT_EQ(pairsClone->ValueGuidAttribSetList[0].first, info);
    EXPECT_EQ(pairsClone->ValueGuidAttribSetList[0].second, attribute);

    CommonControlsInitInfoNative init;
    double settings[4] = {};
    // The clone copies the address and not the four numbers, so the array must outlive both
    // records.
    init.Stw = settings;
    init.DocId = 7;
    std::unique_ptr<CommonControlsInitInfoNative> initClone = CloneOf(init);
    EXPECT_EQ(initClone->Stw, settings);
    EXPECT_EQ(initClone->DocId, 7);
    EXPECT_EQ(initClone->ptrArrayData, nullptr);
    EXPECT_EQ(initClone->pDialogDrawProxy, nullptr);
}

TEST_F(RecordsTest, WrapperInsideAnyCopiesTheRecord) {
    IntegersListNative record;
    record.IntsList = {1, 2};
    boost::any first = DialogControllerDataWrapper(&record);
    record.IntsList.push_back(3); // the wrapper holds its own copy
    // The copy is made before the first any is emptied, so its record has to survive the end of
    // the wrapper it was copied from.
    auto second = std::make_unique<boost::any>(first);
    first = boost::any();
    const auto& kept = boost::any_cast<const DialogControllerDataWrapper&>(*second);
    ASSERT_TRUE(kept.GetData<IntegersListNative>());
    EXPECT_EQ(kept.GetData<IntegersListNative>()->IntsList, (std::vector<int>{1, 2}));
    // Asking for a class other than the one stored gives null instead of a wrongly typed record.
    EXPECT_EQ(kept.GetData<DoubleListNative>(), nullptr);

    DialogControllerDataWrapper self(&record);
    // The alias turns the next line into a self-assignment: an operator that freed its record
    // before cloning the source would lose the entries. There are three of them because this
    // wrapper was made after the 3 was added.
    const DialogControllerDataWrapper& alias = self;
    self = alias;
    EXPECT_EQ(self.GetData<IntegersListNative>()->IntsList.size(), 3u);
}

TEST_F(MarshallersTest, EveryRecordRoundTripsThroughItsHolder) {
    IntegersListNative ints;
    ints.IntsList = {4, 5, 6};
    DoubleListNative doubles;
    doubles.DoubleList = {0.5, -2.25};
    StringsListNative strings;
    // An empty text, a character outside ASCII and a long text each have to come back at their own
    // place in the list.
    strings.StringsList = {L"", L"Ebene \u00e4", std::wstring(300, L'q')};
    LRUListDataNative lru;
    lru.Enabled = false;
    lru.MaxListSize = 5;
    lru.List = {9, 8};
    CommonControlsInitInfoNative init;
    init.DocId = 12;
    // The record's own address merely serves as a non-null value for the pointer field; nothing
    // here reads through it.
    init.pDialogDrawProxy = &init;

    const IDialogControllerData* records[] = {&ints, &doubles, &strings, &lru, &init};
    // Each record is passed on through its base interface alone, so the conversion has to find the
    // right marshaller from the record, and on the way back from the holder.
    for (const IDialogControllerData* record : records) {
        SCOPED_TRACE(QString::fromWCharArray(record->GetMarshallerClassLocation()).toStdString());
        const QVariant holder = convertFromNative(record, nullptr);
        ASSERT_TRUE(holder.isValid());
        // The result is a new record owned by the caller, deleted at the end of each pass.
        std::unique_ptr<IDialogControllerData> back(convertToNative(holder, nullptr));
        ASSERT_TRUE(back);
        // Converting the copy again gives an equal holder, so every field came back.
        EXPECT_EQ(convertFromNative(back.get(), nullptr), holder);
    }
    const QVariant lruHolder = convertFromNative(&lru, nullptr);
    EXPECT_EQ(lruHolder.value<LRUListDataNativeManaged>().m_MaxListSize, 5);
    EXPECT_EQ(convertFromNative(&strings, nullptr).value<StringsListManaged>().StringsList.at(2).size(), 300);
    // A new record's defaults reach the holder, not the holder's own defaults.
    const LRUListDataNative fresh;
    const auto freshHolder = convertFromNative(&fresh, nullptr).value<LRUListDataNativeManaged>();
    EXPECT_TRUE(freshHolder.m_Enabled);
    EXPECT_EQ(freshHolder.m_MaxListSize, 3);
}

TEST_F(MarshallersTest, UpdateReplacesListsAndRefusesOtherClasses) {
    const Marshaller ints =
        createMarshallerInstance(QStringLiteral("Formbridge!NativeDataMarshallers.IntListMarshaller"));
    const Marshaller doubles =
        createMarshallerInstance(QStringLiteral("Formbridge!NativeDataMarshallers.DoubleListMarshaller"));
    ASSERT_TRUE(ints && doubles);

    IntegersListManaged holder;
    holder.IntsList = {1, 2, 3};
    IntegersListNative record;
    // Four old entries meet three new ones: an update that overwrote in place without shrinking
    // the list would leave the 10 at the end.
    record.IntsList = {7, 8, 9, 10};
    EXPECT_TRUE(ints->ConvertToNativeWithUpdate(QVariant::fromValue(holder),
                                                static_cast<IDialogControllerData*>(&record)));
    EXPECT_EQ(record.IntsList, (std::vector<int>{1, 2, 3}));

    // A record of another class is left alone; so is a holder of another class.
    DoubleListNative other;
    other.DoubleList = {1.5};
    EXPECT_FALSE(ints->ConvertToNativeWithUpdate(QVariant::fromValue(holder),
                                                 static_cast<IDialogControllerData*>(&other)));
    EXPECT_EQ(other.DoubleList, (std::vector<double>{1.5}));
    EXPECT_FALSE(doubles->ConvertToNativeWithUpdate(QVariant::fromValue(holder),
                                                    static_cast<IDialogControllerData*>(&other)));
    // Refusal takes the form that fits the call: null where a record would be made, an invalid
    // QVariant where a holder would be made, and false where an existing record would be updated.
    EXPECT_EQ(doubles->ConvertToNative(QVariant::fromValue(holder)), nullptr);
    EXPECT_FALSE(ints->ConvertFromNative(static_cast<const IDialogControllerData*>(&other)).isValid());
    EXPECT_FALSE(ints->ConvertToNativeWithUpdate(QVariant(), static_cast<IDialogControllerData*>(&record)));
    EXPECT_FALSE(ints->ConvertToNativeWithUpdate(QVariant::fromValue(holder), nullptr));
}

TEST_F(MarshallersTest, TextsAreCutAtTheirFirstNullCharacter) {
    StringsListManaged holder;
    // The QString holds five characters with the null in the middle, and the native text ends
    // there, so "cd" is dropped. The null QString is not skipped: it keeps its place as an empty
    // text.
    holder.StringsList = {QStringLiteral("ab") + QChar(u'\0') + QStringLiteral("cd"), QString()};
    std::unique_ptr<IDialogControllerData> record(convertToNative(QVariant::fromValue(holder), nullptr));
    ASSERT_TRUE(record);
    EXPECT_EQ(dynamic_cast<StringsListNative&>(*record).StringsList, (std::vector<std::wstring>{L"ab", L""}));
}

TEST_F(MarshallersTest, AnyHoldingARecordIsRefilledFromTheHolder) {
    DoubleListManaged holder;
    holder.DoubleList = {3.5};
    // The slot starts with an empty list, so the 3.5 found later can only have come from the
    // holder.
    DoubleListNative empty;
    boost::any slot = DialogControllerDataWrapper(&empty);
    EXPECT_TRUE(setBoostAnyFromDotNetObject(slot, QVariant::fromValue(holder), nullptr));
    EXPECT_EQ(boost::any_cast<DialogControllerDataWrapper&>(slot).GetData<DoubleListNative>()->DoubleList,
              (std::vector<double>{3.5}));
    // A value without a marshaller leaves the slot as it was.
    EXPECT_FALSE(setBoostAnyFromDotNetObject(slot, QVariant(42), nullptr));
    EXPECT_EQ(
        boost::any_cast<DialogControllerDataWrapper&>(slot).GetData<DoubleListNative>()->DoubleList.size(),
        1u);
}

// The attribute-import pairs: the record's user owns the objects its pairs point to, so the fixture keeps
// every component info and attribute it makes or that a conversion makes for it.
class AttribImportTest : public formloom::test::FormloomTest {
protected:
    // The tests that call the marshaller directly create it from this string; the round-trip test
    // leaves the choice to the conversion functions.
    static constexpr const char* Location =
        "Formbridge!NativeDataMarshallers.WpfImportAttrValCtrlListMarshaller";

    // Makes a component info that the fixture owns. The returned pointer stays valid while m_Infos
    // grows, because the vector moves the unique_ptrs and not the objects. Only the first GUID
    // field depends on the id, so different ids are enough to tell two infos apart.
    CKorvaneBauteilInfo* Info(std::uint32_t id, int kind, const std::wstring& name) {
        auto info = std::make_unique<CKorvaneBauteilInfo>();
        info->m_Guid = GUID{id, 0x12, 0x34, {1, 2, 3, 4, 5, 6, 7, 8}};
        info->m_BauteilTyp = kind;
        info->m_Name = name;
        m_Infos.push_back(std::move(info));
        return m_Infos.back().get();
    }
    // The adapter returns a raw pointer that goes straight into the fixture's vector, so tests use
    // the result but must not delete it.
    CQ_Attrib* Attribute(const CQ_AttribManaged& value) {
        CQ_Attrib* native = AttribDefManagedWrapper::ManagedToCQAttrib(value);
        m_Attributes.emplace_back(native);
        return native;
    }
    // Takes over what a conversion made for the record.
    void Adopt(const WpfImportAttrValCtrlListDataNative& record) {
        // Call this once for each conversion, and only while the record points to objects that
        // conversion made. Adopting a pair twice, or one built with Info and Attribute, would give
        // its objects two owners and delete them twice.
        for (const auto& [info, attribute] : record.ValueGuidAttribSetList) {
            m_Infos.emplace_back(info);
            m_Attributes.emplace_back(attribute);
        }
    }
    // QVariant gives a default-constructed holder when it contains another class, so check the
    // number of pairs before indexing into them.
    static WpfImportAttrValCtrlListDataNativeManaged Holder(const QVariant& value) {
        return value.value<WpfImportAttrValCtrlListDataNativeManaged>();
    }

private:
    // Both vectors are destroyed with the fixture, after the records in the test body are gone, so
    // no pair outlives the objects it points to.
    std::vector<std::unique_ptr<CKorvaneBauteilInfo>> m_Infos;
    std::vector<std::unique_ptr<CQ_Attrib>> m_Attributes;
};

// Puts the parts together without checking that type and value fit. A test can therefore build an
// attribute the adapter refuses, such as a Real whose value is the text "3".
CQ_AttribManaged Managed(int number, int type, const QVariant& value) {
    CQ_AttribManaged attribute;
    attribute.m_Number = number;
    attribute.m_Type = type;
    attribute.m_Value = value;
    return attribute;
}

TEST_F(AttribImportTest, TwoPairsRoundTripBothWaysForEveryValueType) {
    // Besides ordinary values, the cases hold the edges: an empty text, a negative integer, and an
    // attribute without a type whose value is an invalid QVariant.
    const struct {
        const char* name;
        CQ_AttribManaged attribute;
    } cases[] = {
        {"text", Managed(120, AttribType::Text, QStringLiteral("Beton C25/30 \u00e4"))},
        {"empty text", Managed(400, AttribType::Text, QString())},
        {"real", Managed(100, AttribType::Real, 2.875)},
        {"int", Managed(200, AttribType::Integer, -4)},
        {"date", Managed(300, AttribType::Date, 20261229)},
        {"no type", Managed(508, AttribType::None, QVariant())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WpfImportAttrValCtrlListDataNative record;
        // The attribute under test comes first and a fixed Real second, so each case also shows
        // that the order and the pairing of info with attribute are kept.
        record.ValueGuidAttribSetList = {
            {Info(1, 7, L"Wand 1"), Attribute(c.attribute)},
            {Info(2, 9, L"Decke \u00fc"), Attribute(Managed(131, AttribType::Real, 0.24))},
        };
        const QVariant holder = convertFromNative(&record, nullptr);
        const auto pairs = Holder(holder).m_ValueGuidAttribSetList;
        ASSERT_EQ(pairs.size(), 2);
        EXPECT_EQ(pairs[0].second, c.attribute);
        EXPECT_EQ(pairs[0].first.m_Name, QStringLiteral("Wand 1"));
        EXPECT_EQ(pairs[1].first.m_BauteilTyp, 9);
        EXPECT_EQ(pairs[1].second.m_Value, QVariant(0.24));

        // Back to native: new objects with the same contents, which come back as the same holder.
        std::unique_ptr<IDialogControllerData> back(convertToNative(holder, nullptr));
        ASSERT_TRUE(back);
        const auto& made = dynamic_cast<WpfImportAttrValCtrlListDataNative&>(*back);
        // Adopted before the checks that follow, so the new objects have an owner even if an
        // ASSERT ends the test early.
        Adopt(made);
        ASSERT_EQ(made.ValueGuidAttribSetList.size(), 2u);
        EXPECT_NE(made.ValueGuidAttribSetList[0].first, record.ValueGuidAttribSetList[0].first);
        EXPECT_NE(made.ValueGuidAttribSetList[0].second, record.ValueGuidAttribSetList[0].second);
        EXPECT_EQ(made.ValueGuidAttribSetList[1].first->m_Guid,
                  record.ValueGuidAttribSetList[1].first->m_Guid);
        EXPECT_EQ(made.ValueGuidAttribSetList[0].second->GetType(), c.attribute.m_Type);
        EXPECT_EQ(convertFromNative(back.get(), nullptr), holder);
    }
}

TEST_F(AttribImportTest, UpdateReplacesThePairsAndLeavesTheOldObjectsToTheirOwner) {
    const Marshaller marshaller = createMarshallerInstance(QString::fromLatin1(Location));
    ASSERT_TRUE(marshaller);
    // The fixture owns both old objects. An update that deleted what it replaced would free them a
    // second time, and the checks on them further down would read freed memory.
    CKorvaneBauteilInfo* oldInfo = Info(5, 1, L"alt");
    CQ_Attrib* oldAttribute = Attribute(Managed(120, AttribType::Text, QStringLiteral("alt")));
    WpfImportAttrValCtrlListDataNative record;
    // Three pairs give way to two, so a leftover third would show. Repeating the same pointers is
    // fine because the record deletes none of them.
    record.ValueGuidAttribSetList = {
        {oldInfo, oldAttribute}, {oldInfo, oldAttribute}, {oldInfo, oldAttribute}};

    WpfImportAttrValCtrlListDataNativeManaged holder;
    CQ_KorvaneBauteilInfoManaged info;
    info.m_Name = QStringLiteral("neu");
    holder.m_ValueGuidAttribSetList = {{info, Managed(100, AttribType::Real, 3.0)},
                                       {info, Managed(200, AttribType::Integer, 12)}};
    EXPECT_TRUE(marshaller->ConvertToNativeWithUpdate(QVariant::fromValue(holder),
                                                      static_cast<IDialogControllerData*>(&record)));
    // The record now points only to objects the update made, so nothing the fixture already owns
    // is adopted again.
    Adopt(record);
    ASSERT_EQ(record.ValueGuidAttribSetList.size(), 2u);
    EXPECT_EQ(record.ValueGuidAttribSetList[0].first->m_Name, L"neu");
    EXPECT_EQ(record.ValueGuidAttribSetList[1].second->Value()->value.integer, 12);
    EXPECT_EQ(oldInfo->m_Name, L"alt"); // still the user's, untouched
    EXPECT_EQ(oldAttribute->GetNumber(), 120);

    // A pair the adapter refuses ends the update: the pairs before it stay, and the update reports it.
    holder.m_ValueGuidAttribSetList.insert(1, {info, Managed(100, AttribType::Real, QStringLiteral("3"))});
    // The holder now has three pairs, with the refused one at index 1. Index 0 is converted, the
    // Real with a text value stops the update, and the Integer pair behind it is not reached,
    // which leaves one pair.
    EXPECT_FALSE(marshaller->ConvertToNativeWithUpdate(QVariant::fromValue(holder),
                                                       static_cast<IDialogControllerData*>(&record)));
    // A failed update has still made objects for the pairs it kept, so the record is adopted here
    // too.
    Adopt(record);
    ASSERT_EQ(record.ValueGuidAttribSetList.size(), 1u);
    EXPECT_EQ(record.ValueGuidAttribSetList[0].second->Value()->value.real, 3.0);
}

TEST_F(AttribImportTest, RecordsAndHoldersOfAnotherClassAreRefusedUnchanged) {
    const Marshaller marshaller = createMarshallerInstance(QString::fromLatin1(Location));
    ASSERT_TRUE(marshaller);
    CKorvaneBauteilInfo* info = Info(3, 2, L"Stuetze");
    CQ_Attrib* attribute = Attribute(Managed(102, AttribType::Real, 2.5));
    WpfImportAttrValCtrlListDataNative record;
    record.ValueGuidAttribSetList = {{info, attribute}};
    WpfImportAttrValCtrlListDataNativeManaged holder;
    holder.m_ValueGuidAttribSetList = {{CQ_KorvaneBauteilInfoManaged(), Managed(100, AttribType::Real, 1.0)}};
    IntegersListNative otherRecord;
    otherRecord.IntsList = {7, 8};
    IntegersListManaged otherHolder;
    otherHolder.IntsList = {1};

    // Each row spoils one argument and keeps the other valid for this marshaller, so a refusal can
    // be traced to a single cause.
    const struct {
        const char* name;
        QVariant holder;
        IDialogControllerData* record;
    } cases[] = {
        {"record of another class", QVariant::fromValue(holder), &otherRecord},
        {"holder of another class", QVariant::fromValue(otherHolder), &record},
        {"no holder", QVariant(), &record},
        {"no record", QVariant::fromValue(holder), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(marshaller->ConvertToNativeWithUpdate(c.holder, c.record));
        // Both records are checked in each pass, even the one the row did not hand over.
        EXPECT_EQ(otherRecord.IntsList, (std::vector<int>{7, 8}));
        ASSERT_EQ(record.ValueGuidAttribSetList.size(), 1u);
        // The pair is compared by its pointers, so replacing the objects with others of equal
        // contents would fail as well.
        EXPECT_EQ(record.ValueGuidAttribSetList[0],
                  (WpfImportAttrValCtrlListDataNative::Pair{info, attribute}));
    }
    EXPECT_EQ(marshaller->ConvertToNative(QVariant::fromValue(otherHolder)), nullptr);
    EXPECT_FALSE(
        marshaller->ConvertFromNative(static_cast<const IDialogControllerData*>(&otherRecord)).isValid());
}

} // namespace
