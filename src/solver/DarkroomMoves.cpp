// The darkroom's touch device (level 3 of series 1) opens the two
// nine-grid panels, and the solver plays them as a player does: on the
// switch grid, the cells of the template's pattern tapped on and the
// confirm pressed; on the press grid, the keys of the template's answer
// pressed in order. Leaving either is its close button.
#include <string>
#include <vector>

#include "events/JiugonggePassword.h"
#include "events/JiugonggePassword_Item.h"
#include "events/JiugonggePassword_NoCardItem.h"
#include "events/JiugonggePuzzle_Press.h"
#include "solver/EventMoves.h"

namespace {

void TapGridCell(JiugonggePassword_ItemBase& cell) {
    if (auto* word = dynamic_cast<JiugonggePassword_Item*>(&cell))
        word->OnClick();
    else if (auto* lamp = dynamic_cast<JiugonggePassword_NoCardItem*>(&cell))
        lamp->OnClick();
}

// Taps on exactly the cells whose place in `pattern` holds "1", then confirms.
void EnterPattern(JiugonggePassword& grid, const std::string& pattern) {
    for (size_t cell = 0; cell < grid.items.size() && cell < pattern.size(); ++cell)
        if (grid.items[cell] && (pattern[cell] == '1') != (grid.items[cell]->GetNowWord() == "1"))
            TapGridCell(*grid.items[cell]);
    grid.OnConfirm();
}

[[maybe_unused]] const bool kSwitchGridMoves = RegisterEventMoves(
    "JiugonggePassword",
    {.entries =
         [](EventBase& event) {
             const std::string pattern = static_cast<JiugonggePassword&>(event).password;
             return std::vector<PanelEntry>{{pattern, [pattern](EventBase& grid) {
                                                 EnterPattern(static_cast<JiugonggePassword&>(grid), pattern);
                                             }}};
         },
     .leave = [](EventBase& event) { static_cast<JiugonggePassword&>(event).OnClose(); }});

// The answer's digits are the key numbers (a grid of at most ten keys).
[[maybe_unused]] const bool kPressGridMoves = RegisterEventMoves(
    "JiugonggePuzzle_Press",
    {.entries =
         [](EventBase& event) {
             const std::string order = static_cast<JiugonggePuzzle_Press&>(event).answer;
             return std::vector<PanelEntry>{{order, [order](EventBase& grid) {
                                                 for (const char key : order)
                                                     static_cast<JiugonggePuzzle_Press&>(grid).OnItemClick(key - '0');
                                             }}};
         },
     .leave = [](EventBase& event) { static_cast<JiugonggePuzzle_Press&>(event).OnClose(); }});

}  // namespace
