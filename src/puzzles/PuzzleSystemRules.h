// PuzzleSystemRules: the rules of the sliding picture (PuzzleSystem), with
// no scene: three rows of three cells numbered 0 to 8 row by row from the
// top left, eight picture tiles and one empty cell. A tile slides into the
// empty cell when it is next to it in its row or its column; the right end
// of a row is not next to the left end of the row below. The picture is
// whole when every tile stands on the cell of its own value (the empty
// cell's value is 8, the last cell).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "puzzles/BoardSearch.h"

namespace PuzzleSystemRules {

inline constexpr int kSide = 3;
inline constexpr int kCellCount = kSide * kSide;
inline constexpr int kEmptyValue = kCellCount - 1;

// The value on each cell, cell by cell.
using Layout = std::array<int, kCellCount>;

// The tile on cell `p` may slide into the empty cell `e`.
bool CanChange(int p, int e);
// The cell the empty cell stands on; -1 when the layout has none.
int EmptyCell(const Layout& layout);
// Every value stands on its own cell.
bool IsWhole(const Layout& layout);
// The layout after the tile on `cell` slides into the empty cell (the same
// layout when it cannot).
Layout Slide(const Layout& layout, int cell);
// The values in cell order, as text: "012345678" for the whole picture.
std::string Describe(const Layout& layout);
// The layout is the nine values 0 to 8, each once.
bool IsLayout(const Layout& layout);

// The cell of the tile an arrow key slides: the arrow moves a tile the
// arrow's way into the empty cell, so "up" takes the tile below the empty
// cell. -1 when there is none on that side. `right` and `up` are the
// arrow's direction (up: 0, 1; left: -1, 0).
int CellForArrow(int emptyCell, int right, int up);

// The fewest slides from `start` to the whole picture (the start is never
// judged, as on the board), each move the cell tapped.
SearchOutcome Search(const Layout& start, size_t stateCap = kDefaultStateCap);

}  // namespace PuzzleSystemRules
