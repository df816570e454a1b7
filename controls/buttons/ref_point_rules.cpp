/*
 * Holds the arithmetic and tables behind the pickers as functions without changing state. Mouse
 * points become a row and column and then a position number; arrow keys go from a position to its
 * cell, move, and go back to a position. Both directions for the precast picker read the same cell
 * table, so they cannot disagree. Bad input gives nullopt, false or 0, except that Forced hands
 * the position back.
 */
#include "controls/buttons/ref_point_rules.h"

#include <array>
#include <cmath>

namespace KorvaneWpfControls::RefPointRules {

namespace {

constexpr int Grid3 = 3;
constexpr int Grid5 = 5;
constexpr int CentrePosition = 5;
constexpr int PrecastIconBase = 20021;
constexpr int PrecastPositionCount = 26;

// Indexed by position, with the picture for "none" at index 0.
constexpr std::array<int, 10> RefPointIcons{10439, 10447, 10433, 10445, 10437,
                                            10449, 10435, 10441, 10431, 10443};
constexpr std::array<int, 10> PositionNumberIcons{20195, 20203, 20189, 20201, 20193,
                                                  20205, 20191, 20197, 20187, 20199};

// Allowed positions by type (bit n for position n) and the position forced otherwise (-1: none).
struct TypeRule {
    unsigned allowed;
    int forced;
};
// Bits({2, 4, 5, 6, 8}) is 4 + 16 + 32 + 64 + 256 = 372. Positions must stay below the bit width
// of unsigned.
constexpr unsigned Bits(std::initializer_list<int> positions) {
    unsigned b = 0;
    for (int p : positions)
        b |= 1u << p;
    return b;
}
constexpr std::array<TypeRule, 7> TypeRules{{
    {Bits({1, 2, 3, 4, 5, 6, 7, 8, 9}), -1},    // AllNinePositions
    {Bits({2, 4, 5, 6, 8}), 5},                 // NoCorners
    {Bits({1, 3, 7, 9}), 1},                    // Corners
    {Bits({1, 3, 5, 7, 9}), 5},                 // CornersCenter
    {Bits({4, 5, 6}), 5},                       // LeftRightCenter
    {Bits({2, 5, 8}), 5},                       // TopBottomCenter
    {Bits({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), -1}, // AllTenPositions
}};

// The precast cells, top row first.
constexpr int PrecastCells[Grid5][Grid5] = {
    {22, 23, 24, 25, 10}, {21, 7, 8, 9, 11}, {20, 6, 1, 2, 12}, {19, 5, 4, 3, 13}, {18, 17, 16, 15, 14}};

std::optional<int> Cell(double offset, double cellSize, int cells) {
    // A zero or negative cell size is refused before the division. With cells of 20, offset 59
    // gives 2 and offset 60 gives 3, which is outside a grid of three.
    if (!std::isfinite(offset) || !std::isfinite(cellSize) || offset < 0 || cellSize <= 0)
        return std::nullopt;
    const double index = std::trunc(offset / cellSize);
    // Compared as a double, because converting a huge value to int first would be undefined.
    if (index >= cells)
        return std::nullopt;
    return int(index);
}

} // namespace

bool IsAllowed(int refPointType, int position) {
    // The range check also protects the shift below, which is undefined for a negative count.
    if (refPointType < 0 || refPointType >= int(TypeRules.size()) || position < 0 || position > 9)
        return false;
    return (TypeRules[refPointType].allowed & (1u << position)) != 0;
}

int Forced(int refPointType, int position) {
    // An unknown type forces nothing. For type 1, position 1 becomes 5; for type 0, position 0
    // stays 0 because its forced value is -1.
    if (refPointType < 0 || refPointType >= int(TypeRules.size()) || IsAllowed(refPointType, position))
        return position;
    const int forced = TypeRules[refPointType].forced;
    return forced < 0 ? position : forced;
}

int RefPointIcon(int position) {
    return position >= 0 && position < int(RefPointIcons.size()) ? RefPointIcons[position] : 0;
}

int PrecastIcon(int position) {
    // Pictures lie two numbers apart: position 0 gives 20021, position 25 gives 20071.
    return position >= 0 && position < PrecastPositionCount ? PrecastIconBase + 2 * position : 0;
}

int PositionNumberIcon(int position) {
    return position >= 0 && position < int(PositionNumberIcons.size()) ? PositionNumberIcons[position] : 0;
}

std::optional<int> RefPointAt(double x, double y, double width, double height) {
    const auto column = Cell(x, width / Grid3, Grid3);
    const auto row = Cell(y, height / Grid3, Grid3);
    if (!column || !row)
        return std::nullopt;
    return *row * Grid3 + *column + 1;
}

std::optional<int> PrecastAt(double x, double y, double width, double height) {
    const auto column = Cell(x, width / Grid5, Grid5);
    const auto row = Cell(y, height / Grid5, Grid5);
    if (!column || !row)
        return std::nullopt;
    return PrecastOfCell(*row, *column);
}

std::optional<int> PositionNumberAt(double x, double y, double width, double height) {
    if (!std::isfinite(x) || !std::isfinite(y) || x < 0 || y < 0 || !std::isfinite(height))
        return std::nullopt;
    // Margin and cell size come from the width for the rows too. At width 60 the margin is 10 and
    // a cell about 13.3, so the grid ends at y = 50 however tall the button is; y = 60 gives row 3
    // and is refused.
    const double margin = width / 6;
    const double cell = (width - 2 * margin) / Grid3;
    if (!std::isfinite(cell) || cell <= 0)
        return std::nullopt;
    // Cut towards zero: a point in the margin less than a cell before the grid counts as the first cell.
    const double column = std::trunc((x - margin) / cell);
    const double row = std::trunc((y - margin) / cell);
    if (column < 0 || column >= Grid3 || row < 0 || row >= Grid3)
        return std::nullopt;
    return int(row) * Grid3 + int(column) + 1;
}

int PrecastOfCell(int row, int column) {
    if (row < 0 || row >= Grid5 || column < 0 || column >= Grid5)
        return 0;
    return PrecastCells[row][column];
}

std::optional<int> PrecastCellOf(int position) {
    for (int r = 0; r < Grid5; ++r)
        for (int c = 0; c < Grid5; ++c)
            if (PrecastCells[r][c] == position)
                return r * Grid5 + c;
    return std::nullopt;
}

std::optional<int> Step3x3(int position, int dx, int dy, bool (*allowed)(int, int), int type) {
    // Positions outside 1 to 9 start from the centre.
    const int start = position >= 1 && position <= 9 ? position : CentrePosition;
    int row = (start - 1) / Grid3, column = (start - 1) % Grid3;
    for (;;) {
        row += dy;
        column += dx;
        // The test for a zero step also keeps the loop from circling on one cell forever.
        if (row < 0 || row >= Grid3 || column < 0 || column >= Grid3 || (dx == 0 && dy == 0))
            return std::nullopt;
        const int candidate = row * Grid3 + column + 1;
        // The callback takes the position first and the type second, the reverse of IsAllowed. If
        // only corners are accepted, right from 1 skips 2 and returns 3.
        if (!allowed || allowed(candidate, type))
            return candidate;
    }
}

std::optional<int> StepPrecast(int position, int dx, int dy) {
    // Position 1 is cell 12, so row 2 and column 2. Zero and negative positions start there; a
    // number above 25 has no cell and gives nullopt.
    const auto cell = PrecastCellOf(position >= 1 ? position : 1);
    if (!cell || (dx == 0 && dy == 0))
        return std::nullopt;
    const int row = *cell / Grid5 + dy, column = *cell % Grid5 + dx;
    if (row < 0 || row >= Grid5 || column < 0 || column >= Grid5)
        return std::nullopt;
    return PrecastOfCell(row, column);
}

} // namespace KorvaneWpfControls::RefPointRules
