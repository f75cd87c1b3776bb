// The rules of the two boards of sixteen tiles, without a scene: how each
// board writes its entry, and the fewest moves to an accepted one.
//
// On the rotation board every tile turns on its own (a tap is a quarter
// turn), and on the swap board any two tiles trade places, so neither needs
// a walk through its states: the rotation board reaches a set of turns in
// the sum of each tile's quarter turns, the swap board reaches an order in
// sixteen swaps less one per cycle of the order. The start is never
// judged, so reaching the start itself takes a move that comes back: four
// quarter turns of one tile, or one pair swapped twice.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace SixteenSquaresRules {

inline constexpr int kTileCount = 16;
inline constexpr int kTurns = 4;

// The rotation board's entry: every tile's turn (0 to 3) as a digit, in
// place order, without separators.
std::string RotationAnswer(std::span<const int> turns);
// The swap board's entry: the number of the tile on each place, in place
// order, joined by ",".
std::string SwapAnswer(std::span<const int> numbersByPlace);

// The turn a tile starts with: its place mod 4.
int StartTurn(int place);

// A verdict on one accepted entry: the fewest moves to it, or why it can
// never be shown.
struct Reach {
    // The rotation board: the place tapped by each move. The swap board:
    // first × 16 + second, the places of the two tiles each move trades.
    std::optional<std::vector<int>> moves;
    std::string whyNot;
};
// For the rotation board: an entry of sixteen digits 0 to 3.
Reach ReachRotation(const std::string& answer);
// For the swap board: an entry of the numbers 0 to 15, each once, in
// decimal, joined by "," without spaces.
Reach ReachSwap(const std::string& answer);

}  // namespace SixteenSquaresRules
