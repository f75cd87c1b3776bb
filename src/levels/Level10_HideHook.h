// Level10_HideHook: a step of the combined event that prepares the
// gallery's left wall. The first time (while "Painting" is unset) it hangs
// the three paintings on the hooks Left, Middle and Right and sets the
// hooks' heights (Up, Down, Down); every time, it hides the card of each
// hook a painting hangs on, so a hook shows as a card only while it is
// free. It does the same in play and in a replay.
//
//   log "隱藏 " + key for each occupied hook, Left to Right
#pragma once

#include <string>
#include <vector>

#include "events/CombinedEventBase.h"

class Level10_HideHook : public CombinedEventBase {
    TW_COMPONENT(Level10_HideHook)
public:
    static constexpr const char* kPrepared = "Painting";
    static constexpr const char* kPreparedValue = "Init";

    // Working fields: the keys of the occupied hooks found by this run,
    // and every key hidden since the step was made.
    std::vector<std::string> hideItems;
    std::vector<std::string> hideItemsList;

protected:
    void M_Init(bool isLoadGame) override;

private:
    void HangTheWallFirstTime();
    void CollectOccupiedHooks();
};
