/*
 * Fills a host grid table, publishes it and shows one attribute grid over it in a mask window,
 * then hands back the records that user actions queued. A test adds columns and rows, sets cell
 * values, calls ShowGrid, drives the controls that CellControl finds and reads the outcome from
 * Taken or from the table. The fixture and the grid share one table, so later writes go into the
 * same cells; tests refresh the grid with UpdateData to show them.
 */
#pragma once

#include "controls/grid/grid_cell_panel.h"
#include "controls/grid/korvane_grid_control.h"
#include "controls/grid/korvane_grid_control_data.h"
#include "engine/windows/mask_action_queue.h"
#include "include/formloom/korwen_transfer_action_data.h"
#include "tests/engine/windows/mask_window_support.h"
#include "tests/fixture/test_fixture.h"
#include "tests/legacy/visitors/visitor_test_support.h"

#include "include/tevkor/array_data.h"
#include "include/tevkor/dialog_draw.h"
#include "include/tevkor/layer_dialog.h"

#include <QTest>

#include <memory>
#include <vector>

namespace formloom::test {

// A mask window holding one attribute grid over a module's table. The table is published before the grid
// loads; each test fills it first.
class GridFixture : public FormloomTest {
protected:
    static constexpr int kTb = 6;
    static constexpr int kFolge = 1;
    // Gives 6 * 100000 + 1 = 600001. ShowGrid registers the table under this id and kAblauf, and
    // TearDown must unregister the same pair.
    static constexpr int kDialogId = kTb * 100000 + kFolge;
    static constexpr int kAblauf = 12;
    static constexpr int kBereich = 1;

    void SetUp() override {
        FormloomTest::SetUp();
        m_mask = NewMaskWindow(kTb, kFolge);
        m_table = std::make_shared<HostGridTable>();
    }
    void TearDown() override {
        // The mask goes first, so that its grid is destroyed while the table is still registered.
        // If the window is already gone the pointer is null and the delete does nothing.
        delete m_mask.data();
        HostGrids_Unregister(kDialogId, kAblauf);
        // Drops a responder set by a test, so that its answers do not carry over into the next
        // one.
        SetHostChoiceResponder({});
        FormloomTest::TearDown();
    }

    // A column of `attribute`, with a check box when asked.
    void Column(int attribute, bool withCheck = false, int initialWidth = 80,
                const std::wstring& format = {}) {
        CGridControlColumnFlags flags;
        flags.withCheckBox = withCheck ? 1 : 0;
        flags.initialWidth = initialWidth;
        m_table->AddColumn(attribute, flags, format);
    }
    // A row with data (attribute 210 set to its number), or an empty one.
    int Row(bool empty = false) {
        const int row = m_table->AddRow();
        // Row 0 stores 1, row 1 stores 2; the shift by one keeps 0 free to mark an empty row.
        _setIntAttrib(m_table->Cell(row, 210)->attrib.Value(), 210, empty ? 0 : row + 1);
        return row;
    }
    // Sets the cell's check as well, to true unless told otherwise; SetReal and SetText leave it
    // as it is.
    void SetInt(int row, int attribute, int value, bool check = true) {
        HostGridCell* cell = m_table->Cell(row, attribute);
        _setIntAttrib(cell->attrib.Value(), attribute, value);
        cell->check = check;
    }
    void SetReal(int row, int attribute, double value) {
        _setRealAttrib(m_table->Cell(row, attribute)->attrib.Value(), attribute, value);
    }
    void SetText(int row, int attribute, const wchar_t* text) {
        _setStringAttrib(m_table->Cell(row, attribute)->attrib.Value(), attribute, text);
    }
    double Real(int row, int attribute) const {
        const HostGridCell* cell = m_table->FindCell(row, attribute);
        // A missing cell also gives 0, so a test that expects 0 cannot tell the two apart.
        return cell ? cell->attrib.Value()->value.real : 0;
    }

    // Publishes the table and shows the grid in the mask.
    KorvaneWpfControls::KorvaneGridControl* ShowGrid(int width = 420, int height = 160) {
        HostGrids_Register(kDialogId, kAblauf, m_table, &m_arrayData);
        auto* grid = AddToMask(*m_mask, new KorvaneWpfControls::KorvaneGridControl, kAblauf, kBereich, false);
        grid->SetValue(ui::FrameworkElement::WidthProperty, double(width));
        grid->SetValue(ui::FrameworkElement::HeightProperty, double(height));
        grid->resize(width, height);
        // Announced before Show, which is the call that brings the window up and can raise the
        // warning.
        ExpectWarning(QStringLiteral("does not support raise"));
        m_mask->Show();
        m_mask->activateWindow();
        // A table without rows never gets cells, so there the grid's data alone is enough. A
        // timeout fails the test but still returns the grid.
        EXPECT_TRUE(
            WaitFor([&] { return grid->Data() && (grid->RowsWithCells() > 0 || m_table->RowCount() == 0); }));
        return grid;
    }

    // The records queued, oldest first; the queue is emptied.
    std::vector<KORWEN_TransferActionData> Taken() {
        // Lets pending events run first, so that reports they cause are in the queue before it is
        // counted.
        QCoreApplication::processEvents();
        std::vector<KORWEN_TransferActionData> records;
        const std::shared_ptr<KorvaneWpfControls::MaskActionQueue> queue = m_mask->ActionQueue();
        while (queue->Count() > 0) {
            KORWEN_TransferActionData record;
            queue->WaitForNextAction(&record);
            records.push_back(record);
        }
        return records;
    }

    // Tries the panel's own control first, then its descendants, so a check box and a button in
    // one cell are each found by type. Null means no panel or no such control.
    template <class T>
    static T* CellControl(KorvaneWpfControls::KorvaneGridControl& grid, int row, int column) {
        KorvaneWpfControls::GridCellPanel* panel = grid.GetCell(row, column);
        if (!panel)
            return nullptr;
        if (auto* self = qobject_cast<T*>(panel->control.data()))
            return self;
        return panel->findChild<T*>();
    }

    QPointer<KorvaneWpfControls::CTevMaskeWpfWindow> m_mask;
    std::shared_ptr<HostGridTable> m_table;
    KorvnDocumentResources m_resources{0};
    double m_settings[4] = {};
    // Points at the two members above, so it must stay declared after them.
    ArrayData m_arrayData{m_settings, &m_resources};
};

} // namespace formloom::test
