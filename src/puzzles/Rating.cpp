#include "puzzles/Rating.h"

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "engine/GameEnd.h"
#include "engine/GameSystem.h"
#include "engine/StoryEnd.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/io/templates.h"
#include "services/GameSettings.h"

TW_REGISTER(Rating, EventBase) {
    type.Field("gameEndTemplate", &Rating::gameEndTemplate);
    type.Field("m_isloadGame", &Rating::m_isloadGame);
    type.Method("OnRating", &Rating::OnRating);
    type.Method("OnSkip", &Rating::OnSkip);
    type.Method("OnClose", &Rating::OnClose);
    type.Method("ChagneToGameEnd", &Rating::ChagneToGameEnd);
}

void Rating::M_Init(bool isLoadGame) {
    m_isloadGame = isLoadGame;
    PlayerData& record = *PlayerData::Create();
    // Counted here, the level is no longer the newest when the end screen
    // opens, so this is the one place that can report its first completion.
    reportedHere_ = record.FinishLevel(GameData::nowSeries, GameData::nowLevel);
    if (reportedHere_) ReportLevelComplete();
    record.Save();
}

void Rating::OnRating() {
    if (leaving_) return;
    GameSettings::OpenLink("RatingStore");
    ChagneToGameEnd();
}

void Rating::OnSkip() { ChagneToGameEnd(); }

void Rating::OnClose() { OnSkip(); }

void Rating::ChagneToGameEnd() {
    if (leaving_) return;
    leaving_ = true;
    EventBase* end = tw::Templates::InstantiateWith<EventBase>(gameEndTemplate, GetNode().Parent(),
                                                                 "the level ends without its end screen");
    // The ending that follows would report a first ending as a first
    // completion again.
    if (auto* ending = dynamic_cast<StoryEnd*>(end)) ending->completionReported = reportedHere_;
    if (end) end->Init(gameSystem.Get(), m_isloadGame);
    GetNode().Remove();
}
