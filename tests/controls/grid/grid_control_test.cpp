// The attribute grid in a real mask window over a module's table, driven by keys, clicks and the wheel.
#include "controls/combos/korvane_color_combo_box.h"
#include "controls/combos/korvane_filling_combo_box.h"
#include "controls/grid/grid_cell_combo_boxes.h"
#include "controls/grid/grid_cell_controls.h"
#include "controls/grid/korvane_grid_control_data_item.h"
#include "tests/controls/grid/grid_fixture.h"

#include "include/tevkor/layer_values.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include <cstring>

namespace {

using namespace KorvaneWpfControls;
using namespace KorvaneWpfControls::KorvaneGridInternalControls;
using formloom::test::GridFixture;
using formloom::test::WaitFor;

constexpr int kAttrReal = 500;   // a plain real attribute
constexpr int kAttrLength = 221; // a length
constexpr int kNoChange = KorvaneGridControl::NoChange;

class GridControlTest : public GridFixture {
protected:
    // The module's own data of a row; it outlives the mask.
    CQ_AttribSet m_moduleData;
};

TEST_F(GridControlTest, EveryColumnKindGetsItsCellControl) {
    const std::vector<int> columns{4, 94, 121, 141, 210, 333, 345, 346, 347, 371, kAttrReal};
    for (int attribute : columns)
        Column(attribute, attribute == 141);
    const int row = Row();
    SetInt(row, 4, 1200042);
    SetInt(row, 94, 2);
    SetInt(row, 347, 5);
    SetText(row, 371, L"Oak");
    SetReal(row, kAttrReal, 2.5);
    KorvaneGridControl* grid = ShowGrid(900);
    ASSERT_EQ(grid->ColumnCount(), int(columns.size()));
    const auto is = [&](int column, auto* type) {
        using T = std::remove_pointer_t<decltype(type)>;
        return CellControl<T>(*grid, row, column) != nullptr;
    };
    EXPECT_TRUE(is(0, (QPushButton*)nullptr));
    EXPECT_TRUE(is(1, (KorvaneDataGridImage*)nullptr));
    EXPECT_TRUE(is(2, (KorvaneFillingComboBox*)nullptr));
    EXPECT_TRUE(is(3, (QCheckBox*)nullptr));
    EXPECT_TRUE(is(3, (QPushButton*)nullptr));
    EXPECT_TRUE(is(6, (KorvaneDataGridLineTypeComboBox*)nullptr));
    EXPECT_TRUE(is(7, (KorvaneDataGridLineThicknessComboBox*)nullptr));
    EXPECT_TRUE(is(8, (KorvaneDataGridColorComboBox*)nullptr));
    EXPECT_TRUE(is(9, (KorvaneDataGridTextBox*)nullptr)); // a text field without check box edits
    EXPECT_TRUE(is(10, (KorvaneDataGridTextBox*)nullptr));
    // The drawing-file cell splits its number and icon; the layer-state cell shows the icon of 2.
    EXPECT_EQ(CellControl<KorvaneDataGridTextBlock>(*grid, row, 0)->FullText(), QStringLiteral("42"));
    EXPECT_EQ(CellControl<KorvaneDataGridImage>(*grid, row, 0)->Icon(), 12);
    EXPECT_EQ(CellControl<KorvaneDataGridImage>(*grid, row, 1)->Icon(), 8537);
    EXPECT_EQ(CellControl<KorvaneDataGridColorComboBox>(*grid, row, 8)->SelectedID(), 5);
    EXPECT_EQ(CellControl<KorvaneDataGridTextBlock>(*grid, row, 4)->FullText(), QStringLiteral("1"));
    EXPECT_EQ(grid->model()->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Layer"));
    EXPECT_TRUE(Taken().empty()); // showing reports nothing
}

TEST_F(GridControlTest, TheNinthSimpleAttributeShowsFailAndTheTenthNothing) {
    for (int i = 0; i < 10; ++i)
        Column(600 + i, false, 30);
    const int row = Row();
    for (int i = 0; i < 10; ++i)
        SetInt(row, 600 + i, i);
    KorvaneGridControl* grid = ShowGrid(900);
    EXPECT_EQ(grid->Data()->ReadValue(row, 607).toString(), QStringLiteral("7"));
    EXPECT_EQ(grid->Data()->ReadValue(row, 608).toString(), QStringLiteral("FAIL"));
    EXPECT_FALSE(grid->Data()->ReadValue(row, 609).isValid());
}

TEST_F(GridControlTest, TypingIntoACellWritesTheModulesDataAndReportsTheChange) {
    Column(kAttrReal);
    Column(kAttrLength);
    CQ_AttribSet& moduleData = m_moduleData;
    m_table->AddRow(&moduleData);
    _setIntAttrib(m_table->Cell(0, 210)->attrib.Value(), 210, 1);
    SetReal(0, kAttrReal, 2.5);
    SetReal(0, kAttrLength, 1.25);
    KorvaneGridControl* grid = ShowGrid();
    auto* box = CellControl<KorvaneDataGridTextBox>(*grid, 0, 0);
    ASSERT_TRUE(box);
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return box->hasFocus(); }));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("7.75"));
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return Real(0, kAttrReal) == 7.75; }));
    ASSERT_TRUE(moduleData.getAttribValue(kAttrReal));
    EXPECT_EQ(moduleData.getAttribValue(kAttrReal)->value.real, 7.75);
    const std::vector<KORWEN_TransferActionData> records = Taken();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Ablauf, kAblauf);
    EXPECT_EQ(records[0].ControlType, int(KorWEN_TypeItem::AttributeGrid));
    EXPECT_EQ(records[0].Action, int(KorWEN_ActionType::LeftButton));
    EXPECT_EQ(records[0].GridRow, 0);
    EXPECT_EQ(records[0].GridAttribute, kAttrReal);
    // The last change lasts only while the record is made.
    int attribute = 0;
    int row = 0;
    grid->GetGridLastChange(attribute, row);
    EXPECT_EQ(attribute, kNoChange);
    EXPECT_EQ(row, kNoChange);

    // A length written back as it was shown keeps its value: reading and writing take the same way.
    KorvaneGridControlData& data = *grid->Data();
    data.setSimpleAttribute(0, kAttrLength, data.getSimpleAttribute(0, kAttrLength));
    EXPECT_DOUBLE_EQ(Real(0, kAttrLength), 1.25);
    // Text that does not parse changes nothing.
    data.setSimpleAttribute(0, kAttrReal, QStringLiteral("seven"));
    EXPECT_EQ(Real(0, kAttrReal), 7.75);
}

TEST_F(GridControlTest, ALateCommitFromARemovedRowIsDropped) {
    Column(kAttrReal);
    Row();
    Row();
    SetReal(0, kAttrReal, 1.5);
    SetReal(1, kAttrReal, 2.5);
    KorvaneGridControl* grid = ShowGrid();
    QPointer<KorvaneDataGridTextBox> box = CellControl<KorvaneDataGridTextBox>(*grid, 1, 0);
    ASSERT_TRUE(box);
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return box->hasFocus(); }));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("9"));
    const std::shared_ptr<KorvaneGridControlDataItem> removed = grid->Data()->ItemAt(1);
    // The module drops its second row while the box is still being edited.
    m_table->Truncate(1);
    grid->UpdateData();
    EXPECT_EQ(grid->Data()->Count(), 1);
    EXPECT_EQ(removed->Row(), -1);
    if (box)
        QTest::keyClick(box, Qt::Key_Return);
    removed->SetValue(kAttrReal, QStringLiteral("9"));
    QCoreApplication::processEvents();
    EXPECT_EQ(Real(0, kAttrReal), 1.5);
    for (const KORWEN_TransferActionData& record : Taken())
        EXPECT_NE(record.GridAttribute, kAttrReal);
}

TEST_F(GridControlTest, SelectionRequestsOutOfRangeChangeNothingAndMinusOneClears) {
    Column(kAttrReal);
    for (int i = 0; i < 4; ++i)
        Row();
    m_table->selectedRow = 2;
    KorvaneGridControl* grid = ShowGrid();
    ASSERT_TRUE(WaitFor([&] { return grid->GetFocusedLine() == 2; }));
    EXPECT_EQ(grid->SendItemMessage(KorvaneGridControl::MessageNextSelectedLine, -1), 2);
    EXPECT_EQ(grid->GetNextSelectedLine(2), -1);
    for (int beyond : {4, 99, -7}) {
        m_table->selectedRow = beyond;
        grid->UpdateData();
        EXPECT_EQ(grid->GetFocusedLine(), 2) << beyond;
    }
    m_table->selectedRow = -1;
    grid->UpdateData();
    EXPECT_EQ(grid->GetFocusedLine(), -1);
    grid->SetActualRow(77);
    EXPECT_EQ(grid->GetFocusedLine(), -1);
    grid->SetActualRow(3);
    EXPECT_EQ(grid->GetFocusedLine(), 3);
    EXPECT_TRUE(Taken().empty()); // selections made by native code are no user changes
}

TEST_F(GridControlTest, StoredWidthsOfAThousandAndMoreReadBack) {
    Column(141);
    Column(346);
    Row();
    HostGrids_Register(kDialogId, kAblauf, m_table, &m_arrayData);
    auto* grid = formloom::test::AddToMask(*m_mask, new KorvaneGridControl, kAblauf, kBereich, false);
    EXPECT_FALSE(grid->OnLoadFromStorage(QStringLiteral("Items"), QStringList()));
    EXPECT_FALSE(grid->OnLoadFromStorage(QStringLiteral("Columns"), QStringLiteral("1200.00@Layer")));
    EXPECT_TRUE(grid->OnLoadFromStorage(
        QStringLiteral("Columns"),
        QStringList{QStringLiteral("1,200.00@Layer"), QStringLiteral("@Pen"), QStringLiteral("75.00@Pen")}));
    grid->SetValue(ui::FrameworkElement::WidthProperty, 300.0);
    ExpectWarning(QStringLiteral("does not support raise"));
    m_mask->Show();
    ASSERT_TRUE(WaitFor([&] { return grid->ColumnCount() == 2; }));
    EXPECT_EQ(grid->columnWidth(0), 1200);
    EXPECT_EQ(grid->columnWidth(1), 75);
    const QStringList saved = grid->OnSaveToStorage(QStringLiteral("Columns")).toStringList();
    EXPECT_EQ(saved, (QStringList{QStringLiteral("1,200.00@Layer"), QStringLiteral("75.00@Pen")}));
}

TEST_F(GridControlTest, TheWheelScrollsAndNeverChangesAnUnfocusedCell) {
    Column(347);
    for (int i = 0; i < 40; ++i) {
        Row();
        SetInt(i, 347, 3);
    }
    KorvaneGridControl* grid = ShowGrid(300, 160);
    auto* combo = CellControl<KorvaneDataGridColorComboBox>(*grid, 0, 0);
    ASSERT_TRUE(combo);
    ASSERT_FALSE(combo->hasFocus());
    const int before = grid->verticalScrollBar()->value();
    const QPoint at = combo->rect().center();
    QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(combo, &wheel);
    QCoreApplication::processEvents();
    EXPECT_GT(grid->verticalScrollBar()->value(), before);
    EXPECT_EQ(m_table->FindCell(0, 347)->attrib.Value()->value.integer, 3);
    // Cells exist for the rows in view only.
    EXPECT_LT(grid->RowsWithCells(), 15);
    EXPECT_TRUE(Taken().empty());
}

TEST_F(GridControlTest, OnlyUserChangesAreReported) {
    Column(347, true);
    Row();
    Row();
    SetInt(0, 347, 3);
    KorvaneGridControl* grid = ShowGrid();
    // The module changes its data and the grid is refreshed: nothing to report.
    SetInt(0, 347, 7);
    SetInt(1, 347, 8, false);
    grid->UpdateData();
    grid->EnsureVisible(1);
    auto* combo = CellControl<KorvaneDataGridColorComboBox>(*grid, 0, 0);
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->SelectedID(), 7);
    EXPECT_TRUE(Taken().empty());
    // The user ticks a check box: one report, and the module's check is on.
    auto* check = CellControl<QCheckBox>(*grid, 1, 0);
    ASSERT_TRUE(check);
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    EXPECT_TRUE(m_table->FindCell(1, 347)->check);
    const std::vector<KORWEN_TransferActionData> records = Taken();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].GridRow, 1);
    EXPECT_EQ(records[0].GridAttribute, 347);
}

// The bitmap-path cell opens the host's editor on a worker thread.
class GridSubDialogTest : public GridFixture {
protected:
    KorvaneGridControl* ShowBitmapGrid(bool emptyRow) {
        Column(333);
        Row(emptyRow);
        SELECTBITMAP_t block;
        SetHostPathBlockText(block.path, u"old.png");
        m_table->Cell(0, 333)->record.assign(reinterpret_cast<unsigned char*>(&block),
                                             reinterpret_cast<unsigned char*>(&block) + sizeof(block));
        m_table->Cell(0, 333)->check = true;
        return ShowGrid();
    }
    void Answer(const std::u16string& path, bool ok) {
        SetHostChoiceResponder([path, ok](HostChoiceRequest& request) {
            request.path = path;
            return ok;
        });
    }
    std::u16string StoredPath() const {
        SELECTBITMAP_t block;
        std::memcpy(&block, m_table->FindCell(0, 333)->record.data(), sizeof(block));
        return HostPathBlockText(block.path);
    }
};

TEST_F(GridSubDialogTest, AChosenPathIsStoredCheckedAndReported) {
    KorvaneGridControl* grid = ShowBitmapGrid(false);
    Answer(u"walls/brick.png", true);
    auto* button = CellControl<QPushButton>(*grid, 0, 0);
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return StoredPath() == u"walls/brick.png"; }));
    EXPECT_TRUE(m_table->FindCell(0, 333)->check);
    EXPECT_EQ(CellControl<KorvaneDataGridTextBlock>(*grid, 0, 0)->FullText(),
              QStringLiteral("walls/brick.png"));
    const std::vector<KORWEN_TransferActionData> records = Taken();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].GridAttribute, 333);
}

TEST_F(GridSubDialogTest, APathTooLongForTheBlockIsRefusedNeverCut) {
    KorvaneGridControl* grid = ShowBitmapGrid(false);
    Answer(std::u16string(HostPathBlockChars, u'x'), true);
    QTest::mouseClick(CellControl<QPushButton>(*grid, 0, 0), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(StoredPath(), u"old.png");
    EXPECT_TRUE(Taken().empty()); // a dialog that did not succeed on a row with data reports nothing
    // The longest path that fits with its terminating zero is taken whole.
    const std::u16string longest(HostPathBlockChars - 1, u'y');
    Answer(longest, true);
    QTest::mouseClick(CellControl<QPushButton>(*grid, 0, 0), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return StoredPath() == longest; }));
}

TEST_F(GridSubDialogTest, ACancelledDialogOnAnEmptyRowReportsTheRow) {
    KorvaneGridControl* grid = ShowBitmapGrid(true);
    Answer(u"", false);
    auto* empty = CellControl<KorvaneDataGridEmptyCell>(*grid, 0, 0);
    ASSERT_TRUE(empty);
    QTest::mouseClick(empty, Qt::LeftButton);
    const std::vector<KORWEN_TransferActionData> records = Taken();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].GridAttribute, 210);
    EXPECT_EQ(StoredPath(), u"old.png");
}

} // namespace

namespace {

class GridKeysTest : public GridFixture {};

TEST_F(GridKeysTest, MovingTheCurrentCellByKeyReportsAContextAction) {
    Column(346);
    Row();
    Row();
    KorvaneWpfControls::KorvaneGridControl* grid = ShowGrid();
    grid->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(formloom::test::WaitFor([&] { return grid->hasFocus(); }));
    QTest::keyClick(grid, Qt::Key_Down);
    const std::vector<KORWEN_TransferActionData> records = Taken();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().Action, int(KorWEN_ActionType::ContextMenu));
    EXPECT_EQ(records.back().GridAttribute, 346);
}

} // namespace

namespace {

using namespace KorvaneWpfControls;

// A grid the module marks "do not edit" (flag bit 5) and its layer column.
class GridFlagsTest : public GridFixture {
protected:
    void LayerRecord(int row, int layer, bool check) {
        ALC_LayerValues_t record;
        record.layerNumber = layer;
        HostGridCell* cell = m_table->Cell(row, 141);
        cell->record.assign(reinterpret_cast<unsigned char*>(&record),
                            reinterpret_cast<unsigned char*>(&record) + sizeof(record));
        cell->check = check;
    }
    int LayerOf(int row) const {
        ALC_LayerValues_t record;
        std::memcpy(&record, m_table->FindCell(row, 141)->record.data(), sizeof(record));
        return record.layerNumber;
    }
};

TEST_F(GridFlagsTest, WithDoNotEditClicksOnlyReportAndNothingIsWritten) {
    constexpr int kDoNotEdit = 0x20;
    Column(346, true);
    Column(kAttrReal);
    Row();
    SetInt(0, 346, 3, false);
    SetReal(0, kAttrReal, 2.5);
    m_table->flags = kDoNotEdit;
    KorvaneGridControl* grid = ShowGrid();
    // Text cells are read-only texts; a click on one is reported.
    auto* text = CellControl<KorvaneDataGridTextBlock>(*grid, 0, 1);
    ASSERT_TRUE(text);
    EXPECT_FALSE(CellControl<KorvaneDataGridTextBox>(*grid, 0, 1));
    QTest::mouseClick(text, Qt::LeftButton);
    // A check box click is reported and writes nothing.
    auto* check = CellControl<QCheckBox>(*grid, 0, 0);
    ASSERT_TRUE(check);
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    EXPECT_FALSE(m_table->FindCell(0, 346)->check);
    EXPECT_FALSE(check->isChecked());
    const std::vector<KORWEN_TransferActionData> records = Taken();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].GridAttribute, kAttrReal);
    EXPECT_EQ(records[1].GridAttribute, 346);
    EXPECT_EQ(Real(0, kAttrReal), 2.5);
}

TEST_F(GridFlagsTest, TheLayerDialogWritesAndReportsOnlyWhenConfirmed) {
    Column(141, true);
    Row();
    LayerRecord(0, 1, false);
    KorvaneGridControl* grid = ShowGrid();
    auto* button = CellControl<QPushButton>(*grid, 0, 0);
    ASSERT_TRUE(button);
    SetHostChoiceResponder([](HostChoiceRequest&) { return false; });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(Taken().empty());
    EXPECT_EQ(LayerOf(0), 1);
    SetHostChoiceResponder([](HostChoiceRequest& request) {
        request.layerValues->layerNumber = 2;
        return true;
    });
    QTest::mouseClick(CellControl<QPushButton>(*grid, 0, 0), Qt::LeftButton);
    const std::vector<KORWEN_TransferActionData> records = Taken();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].GridRow, 0);
    EXPECT_EQ(records[0].GridAttribute, 141);
    EXPECT_EQ(LayerOf(0), 2);
    EXPECT_TRUE(m_table->FindCell(0, 141)->check);
    EXPECT_TRUE(CellControl<QCheckBox>(*grid, 0, 0)->isChecked());
}

} // namespace

namespace {

using namespace KorvaneWpfControls;

class GridEmptyRowsTest : public GridFixture {};

TEST_F(GridEmptyRowsTest, ClickingAnEmptyRowBuildsAnEditorInThatCellOnly) {
    Column(kAttrReal);
    Column(kAttrLength);
    Row(true);
    SetReal(0, kAttrReal, 0);
    SetReal(0, kAttrLength, 0);
    KorvaneGridControl* grid = ShowGrid();
    auto* empty = CellControl<KorvaneGridInternalControls::KorvaneDataGridEmptyCell>(*grid, 0, 0);
    ASSERT_TRUE(empty);
    ASSERT_TRUE(CellControl<KorvaneGridInternalControls::KorvaneDataGridEmptyCell>(*grid, 0, 1));
    QTest::mouseClick(empty, Qt::LeftButton);
    auto* box = CellControl<KorvaneGridInternalControls::KorvaneDataGridTextBox>(*grid, 0, 0);
    ASSERT_TRUE(box);
    EXPECT_TRUE(WaitFor([&] { return box->hasFocus(); }));
    EXPECT_TRUE(CellControl<KorvaneGridInternalControls::KorvaneDataGridEmptyCell>(*grid, 0, 1));
    const std::vector<KORWEN_TransferActionData> records = Taken();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].GridAttribute, 210); // the module learns that the empty row was chosen
}

TEST_F(GridEmptyRowsTest, AKeyboardContextMenuInTheBodyReportsWithoutAChange) {
    Column(346);
    Row();
    Row();
    KorvaneGridControl* grid = ShowGrid();
    grid->SetActualRow(1);
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, grid->viewport()->rect().center(),
                           grid->viewport()->mapToGlobal(grid->viewport()->rect().center()));
    QCoreApplication::sendEvent(grid->viewport(), &menu);
    const std::vector<KORWEN_TransferActionData> records = Taken();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Action, int(KorWEN_ActionType::ContextMenu));
    EXPECT_EQ(records[0].GridRow, kNoChange);
    EXPECT_EQ(records[0].GridAttribute, kNoChange);
}

} // namespace

namespace {

class GridEnterTest : public GridFixture {};

TEST_F(GridEnterTest, EnterEndsTheMaskOnlyWhenTheGridSaysSo) {
    Column(346);
    Row();
    KorvaneWpfControls::KorvaneGridControl* grid = ShowGrid();
    grid->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(formloom::test::WaitFor([&] { return grid->hasFocus(); }));
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_TRUE(Taken().empty());
    grid->SetValue(KorvaneWpfControls::KorvaneGridControl::IsCloseDialogOnProperty, true);
    QTest::keyClick(grid, Qt::Key_Return);
    const std::vector<KORWEN_TransferActionData> records = Taken();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Action, int(KorWEN_ActionType::SIMULATE_RETURN_code));
    EXPECT_EQ(records[0].Ablauf, kAblauf);
}

} // namespace

namespace {

class GridModuleDataTest : public GridFixture {
protected:
    CQ_AttribSet m_ply;
};

TEST_F(GridModuleDataTest, TheRowsSetsAndTheGridsLimitsReachTheCells) {
    Column(kAttrReal);
    m_table->AddRow(&m_ply);
    _setIntAttrib(m_table->Cell(0, 210)->attrib.Value(), 210, 1);
    SetReal(0, kAttrReal, 0);
    CQ_Attrib value;
    _setRealAttrib(value.Value(), kAttrReal, 42.5);
    m_ply.insertAttrib(value.Value());
    m_table->attrParams = [](const void*, int, int, double* min, double* max) {
        *min = 10;
        *max = 50;
    };
    KorvaneGridControl* grid = ShowGrid();
    // The module's set is copied into the cells when the rows load.
    EXPECT_EQ(Real(0, kAttrReal), 42.5);
    int type = 0;
    double min = 0;
    double max = 0;
    grid->Data()->getAttrParams(0, 0, kAttrReal, type, min, max);
    EXPECT_EQ(type, 'R');
    EXPECT_EQ(min, 10);
    EXPECT_EQ(max, 50);
    // A cell without a value keeps the framework's defaults.
    grid->Data()->getAttrParams(0, 0, 777, type, min, max);
    EXPECT_EQ(type, 'C');
    auto* box = CellControl<KorvaneDataGridTextBox>(*grid, 0, 0);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->MaxValue().toDouble(), 50);
}

} // namespace
