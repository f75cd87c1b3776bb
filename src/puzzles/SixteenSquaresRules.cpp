#include "puzzles/SixteenSquaresRules.h"

#include <array>
#include <charconv>
#include <utility>

namespace SixteenSquaresRules {

std::string RotationAnswer(std::span<const int> turns) {
    std::string answer;
    for (int turn : turns) answer += std::to_string(turn);
    return answer;
}

std::string SwapAnswer(std::span<const int> numbersByPlace) {
    std::string answer;
    for (size_t i = 0; i < numbersByPlace.size(); ++i) answer += (i ? "," : "") + std::to_string(numbersByPlace[i]);
    return answer;
}

int StartTurn(int place) { return place % kTurns; }

Reach ReachRotation(const std::string& answer) {
    if (answer.size() != kTileCount) return {std::nullopt, "it is not sixteen digits"};
    std::vector<int> taps;
    for (int place = 0; place < kTileCount; ++place) {
        const char digit = answer[static_cast<size_t>(place)];
        if (digit < '0' || digit >= '0' + kTurns) return {std::nullopt, "a tile's turn is not 0 to 3"};
        taps.insert(taps.end(), static_cast<size_t>((digit - '0' - StartTurn(place) + kTurns) % kTurns), place);
    }
    if (taps.empty()) taps.assign(kTurns, 0);  // a whole turn of the first tile
    return {taps, ""};
}

namespace {

// The order of an entry: the number on each place, or false when the entry
// is not the sixteen numbers each once.
bool ParseOrder(const std::string& answer, std::array<int, kTileCount>& order) {
    std::array<bool, kTileCount> used{};
    const char* at = answer.data();
    const char* end = at + answer.size();
    for (int place = 0; place < kTileCount; ++place) {
        if (place > 0 && (at == end || *at++ != ',')) return false;
        // The board writes plain decimal: no sign, no leading zeros.
        if (at == end || *at < '0' || *at > '9') return false;
        int number = -1;
        auto [stop, error] = std::from_chars(at, end, number);
        if (error != std::errc() || (*at == '0' && stop - at > 1)) return false;
        if (number < 0 || number >= kTileCount || used[static_cast<size_t>(number)]) return false;
        used[static_cast<size_t>(number)] = true;
        order[static_cast<size_t>(place)] = number;
        at = stop;
    }
    return at == end;
}

}  // namespace

Reach ReachSwap(const std::string& answer) {
    std::array<int, kTileCount> order{};
    if (!ParseOrder(answer, order)) return {std::nullopt, "it is not the numbers 0 to 15, each once, joined by \",\""};
    // Each swap brings one place its number and never undoes another's,
    // which takes sixteen swaps less one for every cycle of the order.
    std::array<int, kTileCount> board{};  // the number on each place
    for (int place = 0; place < kTileCount; ++place) board[static_cast<size_t>(place)] = place;
    std::vector<int> swaps;
    for (int place = 0; place < kTileCount; ++place) {
        const int wanted = order[static_cast<size_t>(place)];
        if (board[static_cast<size_t>(place)] == wanted) continue;
        int from = place + 1;
        while (board[static_cast<size_t>(from)] != wanted) ++from;
        std::swap(board[static_cast<size_t>(place)], board[static_cast<size_t>(from)]);
        swaps.push_back(place * kTileCount + from);
    }
    if (swaps.empty()) swaps.assign(2, 1);  // the first two tiles, there and back
    return {swaps, ""};
}

}  // namespace SixteenSquaresRules
