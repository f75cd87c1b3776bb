/*
 * Keeps one on/off flag for a word cell and derives the label's colour from it: each change of the
 * flag is followed by Paint, which also silences the flash tweens. The grid calls Init when it
 * makes the cell, then at a confirm Reset followed by one of the two flashes.
 */
#include "events/JiugonggePassword_Item.h"

#include "events/DecimalText.h"
#include "events/LockTweens.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/text/localize.h"

TW_REGISTER(JiugonggePassword_Item, JiugonggePassword_ItemBase) {
    type.Field("m_isActive", &JiugonggePassword_Item::m_isActive);
    type.Field("text", &JiugonggePassword_Item::text);
    type.Field("m_UTweenColors", &JiugonggePassword_Item::m_UTweenColors);
    type.Method("OnClick", &JiugonggePassword_Item::OnClick);
}

void JiugonggePassword_Item::Init(const std::string& p_key) {
    m_UTweenColors.clear();
    // Without a label the cell still switches and is read as "1" or "0"; only its word, colour and
    // flashes are missing.
    if (!text) {
        tw::Log::Error(DescribeReader(*this) + ": the cell has no text label; its word cannot show");
    } else {
        for (UTweenColor* tween : text->GetNode().GetComponents<UTweenColor>()) m_UTweenColors.emplace_back(tween);
        tw::ShowTerm(*text, p_key);
    }
    m_isActive = false;
    Paint();
}

void JiugonggePassword_Item::OnClick() {
    if (!takesTaps) return;
    m_isActive = !m_isActive;
    Paint();
}

void JiugonggePassword_Item::Reset() {
    m_isActive = false;
    Paint();
}

std::string JiugonggePassword_Item::GetNowWord() { return m_isActive ? "1" : "0"; }

void JiugonggePassword_Item::ErrorEff() { RestartTween(TweenAt(m_UTweenColors, 0)); }

void JiugonggePassword_Item::CorrectEff() { RestartTween(TweenAt(m_UTweenColors, 1)); }

void JiugonggePassword_Item::Paint() {
    for (const tw::Ref<UTweenColor>& tween : m_UTweenColors)
        if (tween) tween->SetEnabled(false);
    if (text) text->color = m_isActive ? kJiugonggeOn : kJiugonggeWhite;
}
