/*
 * Builds a set of switch cells, reads them as one string on confirm and runs the matching ending.
 * The cells are driven through JiugonggePassword_ItemBase, so nothing here depends on which kind
 * itemPref carries. Confirm and close are gated by TakesInput, while the cells are stopped
 * separately through takesTaps; both endings set their flag and stop the cells before their first
 * wait.
 */
#include "events/JiugonggePassword.h"

#include "engine/GameSystem.h"
#include "events/DecimalText.h"
#include "events/LockPanel.h"
#include "events/LockTweens.h"
#include "frontend/Audio.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/io/templates.h"

TW_REGISTER(JiugonggePassword, EventBase) {
    type.Field("password", &JiugonggePassword::password);
    type.Field("nowPassword", &JiugonggePassword::nowPassword);
    type.Field("resplay", &JiugonggePassword::resplay);
    type.Records("itemDef", &JiugonggePassword::itemDef, [](tw::RecordBuilder<JiugonggePassword::ItemDef>& r) {
        r.Field("m_textKey", &JiugonggePassword::ItemDef::m_textKey);
    });
    type.Field("itemPref", &JiugonggePassword::itemPref);
    type.Field("contentTransform", &JiugonggePassword::contentTransform);
    type.Field("wrongTerm", &JiugonggePassword::wrongTerm);
    type.Field("solvedTerm", &JiugonggePassword::solvedTerm);
    type.Field("items", &JiugonggePassword::items);
    type.Method("OnConfirm", &JiugonggePassword::OnConfirm);
    type.Method("OnClose", &JiugonggePassword::OnClose);
}

namespace {
constexpr float kJiugonggeCorrectSeconds = 1.3f;  // the correct flash, before the panel closes
}  // namespace

void JiugonggePassword::M_Init(bool) {
    m_UTweenScale = FetchPanelScaleTweens(*this);
    MakeCells();
    RestartTween(TweenAt(m_UTweenScale, 0));
}

void JiugonggePassword::MakeCells() {
    // Starting from an empty list keeps index i of items equal to index i of itemDef, which the
    // password's order relies on.
    items.clear();
    tw::Node* parent = contentTransform ? contentTransform.Get() : &GetNode();
    for (size_t i = 0; i < itemDef.size(); ++i) {
        tw::Node* cell = tw::Templates::Instantiate(itemPref, parent);
        auto* item = cell ? cell->GetComponent<JiugonggePassword_ItemBase>() : nullptr;
        // A failure ends the build here: the cells already made stay, and the string read at a
        // confirm is then shorter than itemDef.
        if (!item) {
            tw::Log::Error(DescribeReader(*this) + ": itemPref \"" + itemPref +
                           "\" makes no grid cell; the grid has " + std::to_string(i) + " of its " +
                           std::to_string(itemDef.size()) + " cells");
            if (cell) cell->Remove();
            return;
        }
        cell->SetName("Cell" + std::to_string(i));
        items.emplace_back(item);
        item->Init(itemDef[i].m_textKey);
    }
}

void JiugonggePassword::OnConfirm() {
    if (!TakesInput()) return;
    // With three cells on, off, on this builds "101". A null cell adds no character, so the later
    // ones move up and the string gets shorter.
    nowPassword.clear();
    for (const tw::Ref<JiugonggePassword_ItemBase>& item : items)
        if (item) nowPassword += item->GetNowWord();
    if (nowPassword == password) {
        tw::Log::Info("密碼回答：正確");
        StartRoutine(IE_Correct());
        return;
    }
    tw::Log::Info("密碼回答：錯誤");
    Audio::EffectPlay(SoundEffect::Answer_Error, false);
    // nowPassword keeps the rejected pattern while the switches go off, so the next attempt starts
    // from all off.
    ResetCells(&JiugonggePassword_ItemBase::ErrorEff);
    if (LockPanel* frame = GetNode().GetComponent<LockPanel>()) frame->ShowWrong(wrongTerm);
}

tw::Routine JiugonggePassword::IE_Correct() {
    solved_ = true;
    StopTaps();
    Audio::EffectPlay(SoundEffect::Answer_Correct, false);
    ResetCells(&JiugonggePassword_ItemBase::CorrectEff);
    if (LockPanel* frame = GetNode().GetComponent<LockPanel>()) frame->ShowSolved(solvedTerm);
    co_await tw::WaitSeconds{kJiugonggeCorrectSeconds};
    co_await IE_PlayTween(TweenAt(m_UTweenScale, 1));
    // An empty resplay closes the panel without a reply.
    if (gameSystem && !resplay.empty()) gameSystem->ReplyTheAnswer(resplay);
    GetNode().Remove();
}

void JiugonggePassword::OnClose() {
    if (!TakesInput()) return;
    StartRoutine(IE_OnClose());
}

tw::Routine JiugonggePassword::IE_OnClose() {
    closing_ = true;
    StopTaps();
    co_await IE_PlayTween(TweenAt(m_UTweenScale, 1));
    GetNode().Remove();
}

void JiugonggePassword::ResetCells(void (JiugonggePassword_ItemBase::*flash)()) {
    for (const tw::Ref<JiugonggePassword_ItemBase>& item : items) {
        if (!item) continue;
        // Reset comes first because both cell kinds stop a running flash when they repaint; the
        // other order would cancel the flash just started. The member pointer names a virtual
        // method, so each cell runs its own override.
        item->Reset();
        (item.Get()->*flash)();
    }
}

void JiugonggePassword::StopTaps() {
    for (const tw::Ref<JiugonggePassword_ItemBase>& item : items)
        if (item) item->takesTaps = false;
}
