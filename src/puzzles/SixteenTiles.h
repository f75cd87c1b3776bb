// The tiles of a sixteen-tile board: made from the board's tile template in
// its grid, in place order, named "Tile0" to "Tile15". Fewer when the
// template fails, which is reported with `consequence`.
#pragma once

#include <string>
#include <vector>

#include "platform/core/node.h"
#include "platform/core/ref.h"
#include "platform/io/templates.h"
#include "puzzles/SixteenSquaresRules.h"

template <class Tile>
std::vector<tw::Ref<Tile>> MakeSixteenTiles(const std::string& tileTemplate, tw::Node* grid, const char* consequence) {
    std::vector<tw::Ref<Tile>> tiles;
    for (int place = 0; place < SixteenSquaresRules::kTileCount; ++place) {
        Tile* tile = tw::Templates::InstantiateWith<Tile>(tileTemplate, grid, consequence);
        if (!tile) break;
        tile->GetNode().SetName("Tile" + std::to_string(place));
        tiles.emplace_back(tile);
    }
    return tiles;
}
