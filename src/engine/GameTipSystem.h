// GameTipSystem: the hint panel of a level. Opened, it shows a warning and
// one button for each card of the level's hint table that the player holds
// now, in table order; pressing a button shows the hint written for that
// card. The buttons are kept from one opening to the next and rebound.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"

class GameSystem;
class GameTip_Item;

class GameTipSystem : public tw::Component {
    TW_COMPONENT(GameTipSystem)
public:
    tw::Ref<tw::Node> tipPerent;           // where the buttons are laid out
    tw::Ref<tw::Label> tipDecscription;    // the warning, then the hint shown
    tw::Ref<tw::Node> tipObj;              // the panel itself
    std::string itemPref = "Templates/Game/GameTipItem";  // the button template
    std::vector<tw::Ref<GameTip_Item>> GameTip_Items;     // the buttons made so far
    // Set by Init. Not a data field: the hub refers to the panel, and type
    // registrations must not refer to each other in a circle.
    tw::Ref<GameSystem> gamesystem;

    // Remembers the hub; the pool starts empty.
    void Init(GameSystem* p_gamesystem);
    // Shows the panel with the warning and the buttons of the hint cards
    // held. The window fits the rows of buttons it shows (at least one, at
    // most the rows it was made with), so a level with few hints has no
    // empty half: the grid keeps its width, the window its top and margins.
    void Open();
    void Close();
    void ChangeTipText(const std::string& p_tipString);

private:
    void FitWindow(size_t shown);

    float madeGridHeight_ = -1;  // the grid's and the window's heights as made
    float madeWindowHeight_ = -1;
};

// One hint button: shows its card's label and, pressed, its hint.
class GameTip_Item : public tw::Component {
    TW_COMPONENT(GameTip_Item)
public:
    std::string m_Key;  // the card key it stands for
    tw::Ref<tw::Label> nameText;
    tw::Ref<GameTipSystem> gameTipSystem;

    // Binds the button to a card key; its label is the card's term.
    void SetData(GameTipSystem* p_system, const std::string& p_key);
    // The button was pressed: the panel shows "<s>_<l>_GameTip_<key>".
    void OnChangeTip();
};
