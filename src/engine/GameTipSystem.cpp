/*
 * Fills the hint panel from the current level's hint table and the cards the hub reports as held.
 * Opening walks the rows in number order, binds one pooled button to each held card, hides the
 * buttons left over and then resizes the window. A pressed button goes back through its panel
 * reference to replace the description text. Init must come first, because without a hub no card
 * counts as held and no button is shown.
 */
#include "engine/GameTipSystem.h"

#include <algorithm>

#include "engine/GameSystem.h"
#include "engine/LevelTables.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/io/templates.h"
#include "platform/text/terms.h"
#include "platform/ui/layout_group.h"

TW_REGISTER(GameTipSystem, tw::Component) {
    type.Field("tipPerent", &GameTipSystem::tipPerent);
    type.Field("tipDecscription", &GameTipSystem::tipDecscription);
    type.Field("tipObj", &GameTipSystem::tipObj);
    type.Field("itemPref", &GameTipSystem::itemPref);
    type.Method("Open", &GameTipSystem::Open);
    type.Method("Close", &GameTipSystem::Close);
}

TW_REGISTER(GameTip_Item, tw::Component) {
    type.Field("m_Key", &GameTip_Item::m_Key);
    type.Field("nameText", &GameTip_Item::nameText);
    type.Field("gameTipSystem", &GameTip_Item::gameTipSystem);
    type.Method("OnChangeTip", &GameTip_Item::OnChangeTip);
}

void GameTipSystem::Init(GameSystem* p_gamesystem) {
    gamesystem = p_gamesystem;
    // Only the references are dropped here; the button nodes themselves are not destroyed.
    GameTip_Items.clear();
}

void GameTipSystem::Close() {
    if (tipObj) tipObj->SetActive(false);
}

void GameTipSystem::ChangeTipText(const std::string& p_tipString) {
    if (tipDecscription) tipDecscription->text = p_tipString;
}

void GameTipSystem::Open() {
    if (tipObj) tipObj->SetActive(true);
    ChangeTipText(tw::Terms::Get("Game_GameTipWarring"));
    // Buttons whose references have gone empty are removed first, since the loops below use pool
    // entries without checking them.
    std::erase_if(GameTip_Items, [](const tw::Ref<GameTip_Item>& item) { return !item; });

    const std::string tableName = LevelTables::CurrentTipTable();
    const std::string file = LevelTables::TableFile(tableName);
    const DataTable* tips = LevelTables::FindTable(tableName);
    if (!tips) tw::Log::Error(file + ": the hint table is not loaded; no hints");
    // A table that is not loaded counts as zero rows, so the old buttons are still hidden and the
    // window still fitted.
    const size_t rowCount = tips ? tips->size() : 0;
    size_t shown = 0;
    // Rows are looked up by number, which puts row 10 after row 9. The count is the upper limit:
    // with rows 1, 2 and 4, number 3 is reported and row 4 is never reached.
    for (size_t i = 1; i <= rowCount; ++i) {
        const DataRow* row = tips->Find(std::to_string(i));
        if (!row) {
            tw::Log::Error(file + ": " + std::to_string(i) + ": no such row; hint rows must be numbered 1 to " +
                           std::to_string(rowCount));
            continue;
        }
        const std::string& name = row->Get("Name");
        tw::Log::Info("提示物品 : " + name);
        if (!gamesystem || !gamesystem->HasItem(name)) continue;
        // The first `shown` buttons are in use, so a new one is made only when the pool has no
        // spare. With two buttons in the pool, the third held card makes one.
        if (GameTip_Items.size() < shown + 1) {
            auto* item = tw::Templates::InstantiateWith<GameTip_Item>(itemPref, tipPerent.Get());
            // The template gave no button, so later cards are given up; those already bound stay
            // and are still laid out.
            if (!item) break;
            GameTip_Items.push_back(item);
        }
        GameTip_Item& item = *GameTip_Items[shown];
        item.GetNode().SetActive(true);
        item.SetData(this, name);
        ++shown;
    }
    // Hides the buttons an earlier opening used and this one does not need.
    for (size_t k = shown; k < GameTip_Items.size(); ++k) GameTip_Items[k]->GetNode().SetActive(false);
    FitWindow(shown);
}

void GameTipSystem::FitWindow(size_t shown) {
    tw::Node* grid = tipPerent.Get();
    tw::Node* window = grid ? grid->Parent() : nullptr;
    const tw::GridLayout* layout = grid ? grid->GetComponent<tw::GridLayout>() : nullptr;
    if (!window || !layout || layout->constraint != tw::GridLayout::Constraint::FixedColumnCount ||
        layout->constraintCount < 1)
        return;
    // The sizes are taken once, before the first write below. Measured again later, they would be
    // the fitted heights, and the window could not grow back.
    if (madeGridHeight_ < 0) {
        madeGridHeight_ = grid->rect.sizeDelta.y;
        madeWindowHeight_ = window->rect.sizeDelta.y;
    }
    const size_t columns = static_cast<size_t>(layout->constraintCount);
    // Division rounded up: 7 buttons in 3 columns give (7 + 2) / 3 = 3 rows. No buttons still
    // count as one row.
    const float rows = static_cast<float>(std::max<size_t>(1, (shown + columns - 1) / columns));
    // Gaps lie only between rows: 3 rows of height 100 with spacing 10 need 320, cut to the grid's
    // original height if that is less.
    const float height = std::min(rows * layout->cellSize.y + (rows - 1) * layout->spacing.y, madeGridHeight_);
    grid->rect.sizeDelta.y = height;
    // Keeps the space around the grid constant: a window of 500 made with a grid of 400 becomes
    // 420 when the grid is 320.
    window->rect.sizeDelta.y = madeWindowHeight_ - madeGridHeight_ + height;
}

void GameTip_Item::SetData(GameTipSystem* p_system, const std::string& p_key) {
    gameTipSystem = p_system;
    m_Key = p_key;
    if (nameText) nameText->text = tw::Terms::Get(p_key);
}

void GameTip_Item::OnChangeTip() {
    tw::Log::Info("更換提示 ");
    if (gameTipSystem)
        gameTipSystem->ChangeTipText(tw::Terms::Get(LevelTables::CurrentTermPrefix() + "GameTip_" + m_Key));
}
