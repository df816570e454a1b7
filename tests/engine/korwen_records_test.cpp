#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_transfer_action_data.h"
#include "include/formloom/wpf_dialog_id.h"
#include "tests/fixture/test_fixture.h"

#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <utility>
#include <vector>

namespace {

class KorwenRecordsTest : public formloom::test::FormloomTest {};

TEST_F(KorwenRecordsTest, MaskIdsAreValidWithGroupAndNumberAndOrderedOverTheThree) {
    EXPECT_FALSE(WpfDialogID(19, 5, 0).IsIdentificationValid());
    EXPECT_TRUE(WpfDialogID(0, 5, 7).IsIdentificationValid());
    EXPECT_EQ(WpfDialogID(5, 7), WpfDialogID(19, 5, 7));
    struct Case {
        WpfDialogID a, b;
    };
    for (const Case& c :
         {Case{{19, 1, 9}, {19, 2, 1}}, Case{{19, -1, -1}, {19, 0, 0}}, Case{{19, 9, 9}, {23, 0, 0}}}) {
        EXPECT_TRUE(c.a < c.b);
        EXPECT_FALSE(c.b < c.a);
    }
    EXPECT_EQ(KorWenMaskTextId(7, 12), 10700012);
}

KORWEN_DlgItemTemplate ItemWithBlocks() {
    KORWEN_DlgItemTemplate item;
    item.Ablauf = 12;
    item.Text = L"Länge";
    item.TypeBlock = std::malloc(3);
    std::memcpy(item.TypeBlock, "\x10\x20\x30", 3);
    item.SecondBlock = std::calloc(1, 64);
    static_cast<unsigned char*>(item.SecondBlock)[63] = 0x5A;
    item.RawData.SetRawData(4, "\x01\x02\x03\x04");
    item.HostedInitData = std::make_shared<KorWenHostedControlInitData>(KorWenHostedControlInitData{8});
    item.Value = 2.5;
    return item;
}

void ExpectSameContent(const KORWEN_DlgItemTemplate& copy, const KORWEN_DlgItemTemplate& source) {
    EXPECT_EQ(copy.Ablauf, 12);
    EXPECT_EQ(copy.Text, L"Länge");
    ASSERT_NE(copy.TypeBlock, nullptr);
    EXPECT_EQ(std::memcmp(copy.TypeBlock, "\x10\x20\x30", 3), 0);
    EXPECT_GE(malloc_usable_size(copy.TypeBlock), 3u);
    ASSERT_NE(copy.SecondBlock, nullptr);
    EXPECT_EQ(static_cast<unsigned char*>(copy.SecondBlock)[63], 0x5A);
    EXPECT_EQ(copy.RawData.GetRawDataLength(), 4u);
    EXPECT_EQ(std::memcmp(copy.RawData.GetRawData(), "\x01\x02\x03\x04", 4), 0);
    EXPECT_EQ(copy.HostedInitData, source.HostedInitData); // shared, not copied
    EXPECT_EQ(copy.Value, 2.5);
}

TEST_F(KorwenRecordsTest, ItemCopiesOwnTheirBlocksAndSurviveTheSource) {
    auto source = std::make_unique<KORWEN_DlgItemTemplate>(ItemWithBlocks());
    KORWEN_DlgItemTemplate copied(*source);
    KORWEN_DlgItemTemplate assigned;
    assigned.TypeBlock = std::malloc(16); // replaced, not leaked
    assigned = *source;
    EXPECT_NE(copied.TypeBlock, source->TypeBlock);
    EXPECT_NE(assigned.SecondBlock, source->SecondBlock);
    const auto shared = source->HostedInitData;
    ExpectSameContent(copied, *source);
    source.reset();
    EXPECT_EQ(std::memcmp(copied.TypeBlock, "\x10\x20\x30", 3), 0);
    EXPECT_EQ(assigned.HostedInitData, shared);
    EXPECT_EQ(static_cast<unsigned char*>(assigned.SecondBlock)[63], 0x5A);
}

TEST_F(KorwenRecordsTest, ItemSelfAssignmentKeepsItsBlocks) {
    KORWEN_DlgItemTemplate item = ItemWithBlocks();
    KORWEN_DlgItemTemplate& alias = item;
    item = alias;
    ExpectSameContent(item, item);
    item.RawData = item.RawData;
    EXPECT_EQ(std::memcmp(item.RawData.GetRawData(), "\x01\x02\x03\x04", 4), 0);
}

TEST_F(KorwenRecordsTest, MovedItemsTakeTheirBlocksOverAndListsGrowWithoutCopies) {
    KORWEN_DlgItemTemplate source = ItemWithBlocks();
    void* const block = source.TypeBlock;
    const auto shared = source.HostedInitData;
    KORWEN_DlgItemTemplate moved(std::move(source));
    EXPECT_EQ(moved.TypeBlock, block);
    ExpectSameContent(moved, KORWEN_DlgItemTemplate(moved));
    EXPECT_EQ(moved.HostedInitData, shared);
    // A moved-from record is empty by contract: that is what is checked here.
    EXPECT_EQ(source.TypeBlock, nullptr); // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(source.SecondBlock, nullptr);
    EXPECT_EQ(source.RawData.GetRawDataLength(), 0u);
    EXPECT_TRUE(source.Text.empty());

    KORWEN_DlgItemTemplate target = ItemWithBlocks(); // its own blocks are freed, not leaked
    target = std::move(moved);
    EXPECT_EQ(target.TypeBlock, block);
    EXPECT_EQ(moved.TypeBlock, nullptr); // NOLINT(bugprone-use-after-move)

    // A growing list moves its records: their blocks stay where they were.
    std::vector<KORWEN_DlgItemTemplate> list;
    list.push_back(std::move(target));
    for (int i = 0; i < 64; ++i)
        list.emplace_back();
    EXPECT_EQ(list.front().TypeBlock, block);
}

TEST_F(KorwenRecordsTest, ItemClearKeepsRawDataAndDimensionSettings) {
    KORWEN_DlgItemTemplate item = ItemWithBlocks();
    item.DimSettings.m_ResultType = 7;
    item.clear();
    EXPECT_EQ(item.TypeBlock, nullptr);
    EXPECT_EQ(item.SecondBlock, nullptr);
    EXPECT_TRUE(item.Text.empty());
    EXPECT_EQ(item.HostedInitData, nullptr);
    EXPECT_EQ(item.RawData.GetRawDataLength(), 4u);
    EXPECT_EQ(item.DimSettings.m_ResultType, 7);
}

std::uint8_t* SizedBlock(std::int32_t size, std::uint8_t fill) {
    auto* block = new std::uint8_t[size];
    std::memset(block, fill, size);
    std::memcpy(block, &size, sizeof size);
    return block;
}

TEST_F(KorwenRecordsTest, ActionRecordsCopyTheirSizedBlocksAndClearToNoGridChange) {
    KORWEN_TransferActionData action;
    EXPECT_EQ(action.GridRow, KorWenNoGridChange);
    EXPECT_EQ(action.GridAttribute, -1000);
    action.FirstBlock = SizedBlock(12, 0xAB);
    action.Text = L"Wand";
    action.GridRow = 3;
    KORWEN_TransferActionData copy(action);
    KORWEN_TransferActionData& alias = copy;
    copy = alias;
    ASSERT_NE(copy.FirstBlock, nullptr);
    EXPECT_NE(copy.FirstBlock, action.FirstBlock);
    EXPECT_EQ(copy.FirstBlock[11], 0xAB);
    EXPECT_EQ(copy.SecondBlock, nullptr);
    EXPECT_EQ(copy.Text, L"Wand");
    EXPECT_EQ(copy.GridRow, 3);
    copy.clear();
    EXPECT_EQ(copy.FirstBlock, nullptr);
    EXPECT_EQ(copy.GridRow, KorWenNoGridChange);
    EXPECT_EQ(copy.GridAttribute, KorWenNoGridChange);
    EXPECT_TRUE(copy.Text.empty());
}

} // namespace
