// JiugonggePassword: the switch grid. Its cells are switches the player
// turns on and off; the confirm button reads them, in cell order, as a
// string of "1" (on) and "0" (off) and compares it with the password.
//
//   M_Init     -> the cells are made from itemPref under contentTransform,
//                 one for each itemDef entry; the panel grows open
//   OnConfirm  -> right: log "密碼回答：正確", the correct sound, every cell
//                 off with its correct flash, 1.3 s, the closing tween, then
//                 resplay is sent and the panel removed
//              -> wrong: log "密碼回答：錯誤", the error sound, every cell
//                 off with its error flash; the panel stays open
//   OnClose    -> the closing tween, then the panel is removed; no reply
//
// There is no already-solved test: the grid opens whenever it is
// triggered. Once the correct sequence has begun, or the panel is closing,
// the grid takes no further input (cells, confirm, close), so one solution
// sends its reply exactly once and a solved grid always replies.
//
// Built on the lock frame (LockPanel on the same object), a wrong confirm
// also shakes the device and shows wrongTerm, a right one shows the
// frame's amber solved state with solvedTerm.
#pragma once

#include <string>
#include <vector>

#include "engine/EventBase.h"
#include "events/JiugonggePassword_ItemBase.h"
#include "frontend/UTweenScale.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class JiugonggePassword : public EventBase {
    TW_COMPONENT(JiugonggePassword)
public:
    // One cell: the term of the word a text cell shows.
    struct ItemDef {
        std::string m_textKey;
    };

    // Template data: one "1" or "0" per cell, in cell order.
    std::string password;
    // The pattern read at the last confirm.
    std::string nowPassword;
    // Template data: the answer-table key sent after a right confirm.
    std::string resplay;
    // Template data: the cells, in order.
    std::vector<ItemDef> itemDef;
    // Template data: the resource path of the cell template; the cell
    // kind it carries gives the whole grid its look.
    std::string itemPref;
    // Template data: where the cells go (a grid layout).
    tw::Ref<tw::Node> contentTransform;
    // Template data: the frame's lines for a wrong and a right confirm.
    std::string wrongTerm = "Lock_Wrong";
    std::string solvedTerm = "Lock_Solved";
    // The cells made, in itemDef's order (named Cell0, Cell1, ...).
    std::vector<tw::Ref<JiugonggePassword_ItemBase>> items;
    // The root's scale tweens: element 0 opens, element 1 closes.
    std::vector<tw::Ref<UTweenScale>> m_UTweenScale;

    // The confirm button.
    void OnConfirm();
    // The close button.
    void OnClose();
    // False once the correct sequence has begun or the panel is closing.
    bool TakesInput() const { return !solved_ && !closing_; }

protected:
    void M_Init(bool isLoadGame) override;

private:
    void MakeCells();
    tw::Routine IE_Correct();
    tw::Routine IE_OnClose();
    // Every cell off, then `flash` of each (its error or correct effect).
    void ResetCells(void (JiugonggePassword_ItemBase::*flash)());
    void StopTaps();

    bool solved_ = false;
    bool closing_ = false;
};
