// Showing a module's grid of 10,000 rows and 8 attribute columns for the first time: the attribute grid,
// whose cell controls exist for the rows in view only, against a QTableWidget given the same texts.
// Ends with "grid <ours µs> <QTableWidget µs> <ratio>" and fails when ours takes longer.

#include "bench/bench_framework.h"
#include "controls/grid/korvane_grid_control.h"
#include "controls/grid/korvane_grid_control_data.h"

#include "include/tevkor/attributes.h"
#include "include/tevkor/dialog_draw.h"

#include <QApplication>
#include <QTableWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRows = 10000;
constexpr int kColumns = 8;
constexpr int kRuns = 5;
constexpr int kFirstAttribute = 600;
constexpr int kRowStateAttribute = 210;
const QSize kViewSize(640, 400);

std::shared_ptr<HostGridTable> Table() {
    auto table = std::make_shared<HostGridTable>();
    for (int c = 0; c < kColumns; ++c) {
        CGridControlColumnFlags flags;
        flags.initialWidth = 76;
        table->AddColumn(kFirstAttribute + c, flags);
    }
    for (int r = 0; r < kRows; ++r) {
        table->AddRow();
        _setIntAttrib(table->Cell(r, kRowStateAttribute)->attrib.Value(), kRowStateAttribute, r + 1);
        for (int c = 0; c < kColumns; ++c)
            _setIntAttrib(table->Cell(r, kFirstAttribute + c)->attrib.Value(), kFirstAttribute + c,
                          r * kColumns + c);
    }
    return table;
}

template <class F> double Micros(F&& run) {
    const auto start = Clock::now();
    run();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double Ours() {
    return Micros([] {
        KorvaneWpfControls::KorvaneGridControl grid;
        grid.resize(kViewSize);
        grid.show();
        QCoreApplication::processEvents();
        grid.grab();
        if (!grid.Data() || grid.Data()->Count() != kRows || grid.RowsWithCells() == 0)
            std::fprintf(stderr, "the grid did not load its rows\n");
    });
}

double Peer(const std::shared_ptr<HostGridTable>& table) {
    return Micros([&] {
        QTableWidget view(kRows, kColumns);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                view.setItem(r, c,
                             new QTableWidgetItem(QString::number(
                                 table->FindCell(r, kFirstAttribute + c)->attrib.Value()->value.integer)));
        view.resize(kViewSize);
        view.show();
        QCoreApplication::processEvents();
        view.grab();
    });
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const bench::BenchProcess process(argc, argv);
    if (!process.Service())
        return 2;
    // A grid outside any mask is grid 0 of dialog 0.
    const std::shared_ptr<HostGridTable> table = Table();
    HostGrids_Register(0, 0, table);
    Ours(); // warms fonts, styles and the templates of the cells
    Peer(table);
    std::vector<double> ours, peer;
    for (int run = 0; run < kRuns; ++run) {
        ours.push_back(Ours());
        peer.push_back(Peer(table));
    }
    HostGrids_Unregister(0, 0);
    const double a = Median(ours), b = Median(peer);
    std::printf("grid %.0f %.0f %.2f\n", a, b, a / b);
    return a <= b ? 0 : 1;
}
