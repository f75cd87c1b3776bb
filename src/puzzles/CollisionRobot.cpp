/*
 * Runs the robot board. OnChangePlayer sets which robot a direction will move, Rigidbody2DsMove
 * starts its slide, and Update looks at that robot at intervals until it stands still, then
 * judges. moveType ties them together: choosing and pushing are both refused unless it is Idle, so
 * neither can change selectPlayer or start a second slide before the judging.
 */
#include "puzzles/CollisionRobot.h"

#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/time.h"

TW_REGISTER(CollisionRobot, SlidingBoard) {
    type.Field("players", &CollisionRobot::players);
    type.Field("obstacles", &CollisionRobot::obstacles);
    type.Field("playerImages", &CollisionRobot::playerImages);
    type.Field("endPosition", &CollisionRobot::endPosition);
    type.Field("checkTime", &CollisionRobot::checkTime);
    type.Enum("moveType", &CollisionRobot::moveType, {"Idle", "Moveing"});
    type.Field("tempcheckTime", &CollisionRobot::tempcheckTime);
    type.Field("selectPlayer", &CollisionRobot::selectPlayer);
    type.Method("OnChangePlayer", &CollisionRobot::OnChangePlayer);
    type.Method("ResetPlayerAndObs", &CollisionRobot::ResetPlayerAndObs);
}

void CollisionRobot::M_Init() {
    for (const auto& robot : players)
        if (robot) robot->Init(obstacles, players);
    // This goes through the same checks as a button press and also brings the selection pictures
    // in line with the choice.
    OnChangePlayer(0);
}

void CollisionRobot::OnChangePlayer(int p_selectPlayer) {
    if (!TakesInput()) return;
    // Choosing another robot mid-slide would make the board watch that one
    // and judge while the first still slides.
    if (moveType != MoveType::Idle) {
        tw::Log::Info("無效");
        return;
    }
    // The range is checked before anything changes, so a bad index leaves the earlier choice and
    // its pictures in place.
    if (p_selectPlayer < 0 || static_cast<size_t>(p_selectPlayer) >= players.size()) {
        LogError("there is no robot " + std::to_string(p_selectPlayer) + " to choose");
        return;
    }
    selectPlayer = p_selectPlayer;
    for (size_t i = 0; i < playerImages.size(); ++i) {
        tw::Image* picture = playerImages[i].Get();
        if (!picture) continue;
        const bool chosen = static_cast<int>(i) == selectPlayer;
        picture->alpha = chosen ? 1.f : 0.5f;
        // A picture without a child shows the choice by its alpha alone.
        if (tw::Node* frame = picture->GetNode().Child(0)) frame->SetActive(chosen);
    }
}

CollisionRobot_Item* CollisionRobot::SelectedRobot() const {
    if (selectPlayer < 0 || static_cast<size_t>(selectPlayer) >= players.size()) return nullptr;
    return players[static_cast<size_t>(selectPlayer)].Get();
}

void CollisionRobot::Rigidbody2DsMove(tw::Vec2 direction) {
    if (!TakesInput()) return;
    if (moveType != MoveType::Idle) {
        tw::Log::Info("無效");
        return;
    }
    CollisionRobot_Item* robot = SelectedRobot();
    // Leaving before moveType changes keeps the board Idle, so an unset robot leads to no judging.
    if (!robot) return;
    moveType = MoveType::Moveing;
    tempcheckTime = 0;
    robot->Moving(direction);
}

void CollisionRobot::Update() {
    SlidingBoard::Update();
    if (moveType != MoveType::Moveing) return;
    tempcheckTime += tw::Time::DeltaTime();
    if (tempcheckTime <= checkTime) return;
    tempcheckTime = 0;
    const CollisionRobot_Item* robot = SelectedRobot();
    // The count was just reset, so a robot still sliding is looked at again after another
    // checkTime; with 0.1, a slide that ends right after a look is judged about 0.1 s later. A
    // null robot counts as stopped, so the board cannot stay in Moveing because of it.
    if (robot && robot->IsMoving()) return;
    tw::Log::Info("結束移動");
    moveType = MoveType::Idle;
    JudgeBoard();
}

void CollisionRobot::JudgeBoard() {
    // The layout is built anew here, so the entry is read from where the robots stand after the
    // slide.
    nowAnswer = CollisionRobotRules::Answer(Layout().robots, endPosition);
    JudgmentAnswer();
}

CollisionRobotRules::Layout CollisionRobot::Layout() const {
    CollisionRobotRules::Layout layout;
    // A robot's position and width are added in the same pass, so robots[i] and widths[i] belong
    // to one robot even when unset entries are skipped.
    for (const auto& robot : players) {
        if (!robot) continue;
        layout.robots.push_back(robot->GetPosition());
        layout.widths.push_back(robot->GetWidth());
    }
    for (const auto& piece : obstacles)
        if (piece) layout.walls.push_back(piece->AsWall());
    layout.exit = endPosition;
    layout.answers = answers;
    return layout;
}

void CollisionRobot::ResetPlayerAndObs() {
    // The groups are only tested for being there; the pieces are gathered from the whole object
    // below. Testing before the lists are cleared is what leaves them intact when a group is
    // absent.
    if (!GetNode().FindChild("PlayerGroup") || !GetNode().FindChild("ObstaclesGroup")) {
        LogError("ResetPlayerAndObs needs the groups PlayerGroup and ObstaclesGroup; the board is left as it is");
        return;
    }
    players.clear();
    for (CollisionRobot_Item* robot : GetNode().GetComponentsInChildren<CollisionRobot_Item>(true))
        players.emplace_back(robot);
    obstacles.clear();
    for (CollisionRobot_Obstacles* piece : GetNode().GetComponentsInChildren<CollisionRobot_Obstacles>(true))
        obstacles.emplace_back(piece);
}
