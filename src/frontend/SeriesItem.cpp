/*
 * Fills one entry of the series list and answers its button. Init sets the texts and the isOpen
 * flag, and ToLevelSelectPage goes by that flag: a closed series gets a message, an open one leads
 * to the level page.
 */
#include "frontend/SeriesItem.h"

#include <string>

#include "data/GameData.h"
#include "frontend/Audio.h"
#include "frontend/PageManerger.h"
#include "frontend/PopMessage.h"
#include "frontend/Shake.h"
#include "platform/core/log.h"
#include "platform/text/localize.h"
#include "platform/text/terms.h"

TW_REGISTER(SeriesItem, tw::Component) {
    type.Field("seriesNumber", &SeriesItem::seriesNumber);
    type.Field("m_name", &SeriesItem::m_name);
    type.Field("description", &SeriesItem::description);
    type.Field("isOpen", &SeriesItem::isOpen);
    type.Field("makingObj", &SeriesItem::makingObj);
    type.Method("ToLevelSelectPage", &SeriesItem::ToLevelSelectPage);
}

void SeriesItem::Init(int n, bool open) {
    seriesNumber = n;
    // For n = 3 the labels show the terms Series_3_Name and Series_3_Description.
    const std::string prefix = "Series_" + std::to_string(n);
    if (m_name) tw::ShowTerm(*m_name, prefix + "_Name");
    if (description) tw::ShowTerm(*description, prefix + "_Description");
    isOpen = open;
    if (makingObj) makingObj->SetActive(!open);
}

void SeriesItem::ToLevelSelectPage() {
    if (!isOpen) {
        tw::Log::Info("系列還未開放");
        RefuseTap(GetNode());
        PopMessage::ConfirmMessage("", tw::Terms::Get("Home_Making"));
        return;
    }
    tw::Log::Info("進入系列" + std::to_string(seriesNumber));
    Audio::EffectPlay(SoundEffect::ButtonCLick, false);
    // Stored before the page change, because ChangePage can run the new page's OnOpen before it
    // returns.
    GameData::nowSeries = seriesNumber;
    PageManerger::ChangePage(PageType::LevelSelectPage);
}
