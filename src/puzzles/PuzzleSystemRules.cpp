/*
 * Works out the sliding picture on plain Layout arrays. CanChange is the shared test of adjacency:
 * Slide applies it before swapping, and Search uses it to list the moves from each layout, with
 * IsWhole as the goal.
 */
#include "puzzles/PuzzleSystemRules.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace PuzzleSystemRules {

// Vertical neighbours differ by kSide, horizontal ones by 1. The remainder tests keep rows apart:
// 2 and 3 differ by 1, but 2 % 3 is 2, so the answer is false. Callers must rule out a missing gap
// first, since p = 2 with e = -1 would pass the second test.
bool CanChange(int p, int e) {
    return p + kSide == e || p == e + kSide || (p + 1 == e && p % kSide != kSide - 1) ||
           (p == e + 1 && p % kSide != 0);
}

int EmptyCell(const Layout& layout) {
    const auto empty = std::ranges::find(layout, kEmptyValue);
    return empty == layout.end() ? -1 : static_cast<int>(empty - layout.begin());
}

bool IsWhole(const Layout& layout) {
    for (int cell = 0; cell < kCellCount; ++cell)
        if (layout[static_cast<size_t>(cell)] != cell) return false;
    return true;
}

Layout Slide(const Layout& layout, int cell) {
    const int empty = EmptyCell(layout);
    if (cell < 0 || cell >= kCellCount || empty < 0 || !CanChange(cell, empty)) return layout;
    Layout after = layout;
    std::swap(after[static_cast<size_t>(cell)], after[static_cast<size_t>(empty)]);
    return after;
}

std::string Describe(const Layout& layout) {
    std::string text;
    for (int value : layout) text += std::to_string(value);
    return text;
}

bool IsLayout(const Layout& layout) {
    Layout sorted = layout;
    // Once sorted, a duplicate shows as a mismatch: 0, 1, 1 fails at index 2.
    std::ranges::sort(sorted);
    for (int cell = 0; cell < kCellCount; ++cell)
        if (sorted[static_cast<size_t>(cell)] != cell) return false;
    return true;
}

int CellForArrow(int emptyCell, int right, int up) {
    const int row = emptyCell / kSide, column = emptyCell % kSide;
    // The tile that moves stands on the side opposite the arrow.
    const int fromRow = row + up, fromColumn = column - right;
    // Left (-1, 0) with the gap on 4 gives row 1, column 2, so cell 5. A gap of -1 needs its own
    // test because -1 / 3 is row 0.
    if (emptyCell < 0 || fromRow < 0 || fromRow >= kSide || fromColumn < 0 || fromColumn >= kSide) return -1;
    return fromRow * kSide + fromColumn;
}

namespace {

struct PictureLayoutHash {
    size_t operator()(const Layout& layout) const {
        size_t h = 0;
        // Reads the values as base-nine digits, so different valid layouts get different hashes.
        for (int value : layout) h = h * kCellCount + static_cast<size_t>(value);
        return h;
    }
};

}  // namespace

SearchOutcome Search(const Layout& start, size_t stateCap) {
    return SearchBoard<Layout, PictureLayoutHash>(
        start, stateCap,
        [](const Layout& layout, auto&& reach) {
            const int empty = EmptyCell(layout);
            for (int cell = 0; cell < kCellCount; ++cell)
                if (empty >= 0 && CanChange(cell, empty)) reach(Slide(layout, cell), cell);
        },
        [](const Layout& layout) { return IsWhole(layout); });
}

}  // namespace PuzzleSystemRules
