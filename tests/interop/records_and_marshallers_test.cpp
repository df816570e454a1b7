#include "engine/dialogs/value_conversion.h"
#include "include/formloom/common_controls_init_info_native.h"
#include "include/formloom/dialog_controller_data_wrapper.h"
#include "include/formloom/double_list_native.h"
#include "include/formloom/integers_list_native.h"
#include "include/formloom/lru_list_data_native.h"
#include "include/formloom/strings_list_native.h"
#include "include/formloom/wpf_import_attr_val_ctrl_list_data_native.h"
#include "interop/holders/double_list_managed.h"
#include "interop/holders/integers_list_managed.h"
#include "interop/holders/lru_list_data_native_managed.h"
#include "interop/holders/strings_list_managed.h"
#include "tests/fixture/test_fixture.h"

#include <boost/any.hpp>

#include <memory>

namespace {

using namespace ValueConversion;

class RecordsTest : public formloom::test::FormloomTest {};
class MarshallersTest : public formloom::test::FormloomTest {};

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
    source.reset();
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->StringsList, (std::vector<std::wstring>{L"first", std::wstring(300, L'x')}));

    // The pairs are shared, never deleted by either record.
    auto* info = reinterpret_cast<CKorvaneBauteilInfo*>(0x1000);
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
    auto second = std::make_unique<boost::any>(first);
    first = boost::any();
    const auto& kept = boost::any_cast<const DialogControllerDataWrapper&>(*second);
    ASSERT_TRUE(kept.GetData<IntegersListNative>());
    EXPECT_EQ(kept.GetData<IntegersListNative>()->IntsList, (std::vector<int>{1, 2}));
    EXPECT_EQ(kept.GetData<DoubleListNative>(), nullptr);

    DialogControllerDataWrapper self(&record);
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
    strings.StringsList = {L"", L"Ebene \u00e4", std::wstring(300, L'q')};
    LRUListDataNative lru;
    lru.Enabled = false;
    lru.MaxListSize = 5;
    lru.List = {9, 8};
    CommonControlsInitInfoNative init;
    init.DocId = 12;
    init.pDialogDrawProxy = &init;

    const IDialogControllerData* records[] = {&ints, &doubles, &strings, &lru, &init};
    for (const IDialogControllerData* record : records) {
        SCOPED_TRACE(QString::fromWCharArray(record->GetMarshallerClassLocation()).toStdString());
        const QVariant holder = convertFromNative(record, nullptr);
        ASSERT_TRUE(holder.isValid());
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
    EXPECT_EQ(doubles->ConvertToNative(QVariant::fromValue(holder)), nullptr);
    EXPECT_FALSE(ints->ConvertFromNative(static_cast<const IDialogControllerData*>(&other)).isValid());
    EXPECT_FALSE(ints->ConvertToNativeWithUpdate(QVariant(), static_cast<IDialogControllerData*>(&record)));
    EXPECT_FALSE(ints->ConvertToNativeWithUpdate(QVariant::fromValue(holder), nullptr));
}

TEST_F(MarshallersTest, TextsAreCutAtTheirFirstNullCharacter) {
    StringsListManaged holder;
    holder.StringsList = {QStringLiteral("ab") + QChar(u'\0') + QStringLiteral("cd"), QString()};
    std::unique_ptr<IDialogControllerData> record(convertToNative(QVariant::fromValue(holder), nullptr));
    ASSERT_TRUE(record);
    EXPECT_EQ(dynamic_cast<StringsListNative&>(*record).StringsList, (std::vector<std::wstring>{L"ab", L""}));
}

TEST_F(MarshallersTest, AnyHoldingARecordIsRefilledFromTheHolder) {
    DoubleListManaged holder;
    holder.DoubleList = {3.5};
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

} // namespace
