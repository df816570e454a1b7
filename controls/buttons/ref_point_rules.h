#pragma once

#include "include/formloom/formloom_export.h"

#include <optional>

namespace KorvaneWpfControls {

// The rules of the three reference-point pickers, apart from their widgets. Positions are the pickers'
// enumeration values; the 3 x 3 pickers number their cells 1 to 9 row by row, 0 meaning none.
namespace RefPointRules {

// What a reference-point picker's type allows (RefPoint_Type values 0 to 6).
bool IsAllowed(int refPointType, int position);
// The position a type forces when `position` is not allowed; `position` itself when it is.
FORMLOOM_EXPORT int Forced(int refPointType, int position);

// Icon numbers of the pictures, by position; 0 outside the range.
int RefPointIcon(int position);
FORMLOOM_EXPORT int PrecastIcon(int position);
int PositionNumberIcon(int position);

// The position a release at (x, y) in a picker of `width` x `height` picks; nullopt outside the grid.
FORMLOOM_EXPORT std::optional<int> RefPointAt(double x, double y, double width, double height);
FORMLOOM_EXPORT std::optional<int> PrecastAt(double x, double y, double width, double height);
// The 3 x 3 grid sits inside a margin of one sixth of the width, in both directions.
FORMLOOM_EXPORT std::optional<int> PositionNumberAt(double x, double y, double width, double height);

// The precast position of a 5 x 5 cell (row and column 0 to 4), and the cell of a position.
int PrecastOfCell(int row, int column);
std::optional<int> PrecastCellOf(int position);

// Keyboard moves: the position one step (dx, dy) away in a grid of `columns` (3 or 5) that `allowed`
// accepts, skipping forbidden cells; nullopt at the edge. Position 0 starts from the centre.
std::optional<int> Step3x3(int position, int dx, int dy, bool (*allowed)(int position, int type), int type);
std::optional<int> StepPrecast(int position, int dx, int dy);

} // namespace RefPointRules

} // namespace KorvaneWpfControls
