/*
 * Runs the box board as a small state machine. A push asks BoxMoveRules which boxes are free,
 * starts their slides and sets moveType to Moveing; Update counts tempTime past cdTime, spends a
 * frame in StopMove, then returns to Idle and judges. Pushing and judging each build a fresh
 * Layout, so the rules see the boxes' current positions. Their results are matched to LiveItems by
 * index, which holds because both skip unset items in the same order.
 */
#include "puzzles/BoxMove.h"

#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "puzzles/BoardDirections.h"

TW_REGISTER(BoxMove, SlidingBoard) {
    type.Field("items", &BoxMove::items);
    type.Field("obstacles", &BoxMove::obstacles);
    type.Field("targetPositions", &BoxMove::targetPositions);
    type.Field("cdTime", &BoxMove::cdTime);
    type.Field("tempTime", &BoxMove::tempTime);
    type.Enum("moveType", &BoxMove::moveType, {"Idle", "Moveing", "StopMove"});
}

void BoxMove::M_Init() {
    if (targetPositions.size() != items.size())
        LogError(std::to_string(items.size()) + " boxes but " + std::to_string(targetPositions.size()) +
                 " targets; a box without a target never counts as placed");
}

std::vector<BoxMove_Item*> BoxMove::LiveItems() const {
    std::vector<BoxMove_Item*> live;
    for (const auto& item : items)
        if (item) live.push_back(item.Get());
    return live;
}

BoxMoveRules::Layout BoxMove::Layout() const {
    BoxMoveRules::Layout layout;
    for (BoxMove_Item* item : LiveItems()) layout.boxes.push_back(item->AsBox());
    for (const auto& wall : obstacles)
        if (wall) layout.walls.push_back(wall->GetPosition());
    for (const auto& target : targetPositions)
        if (target) layout.targets.push_back(target->rect.anchoredPosition);
    layout.answers = answers;
    return layout;
}

void BoxMove::Rigidbody2DsMove(tw::Vec2 direction) {
    if (!TakesInput()) return;
    if (moveType != MoveType::Idle) {
        tw::Log::Info("無效");
        return;
    }
    moveType = MoveType::Moveing;
    tw::Log::Info(BoardDirections::Describe(direction));
    const BoxMoveRules::Layout layout = Layout();
    const std::vector<bool> free = BoxMoveRules::FreeBoxes(layout.boxes, layout.walls, direction);
    const std::vector<BoxMove_Item*> boxes = LiveItems();
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (free[i])
            boxes[i]->Moving(direction);
        else
            tw::Log::Info(boxes[i]->GetNode().Name() + "不能移動");
    }
}

void BoxMove::Update() {
    SlidingBoard::Update();
    if (moveType == MoveType::StopMove) {
        // Idle is set before the judging, so after a wrong entry moveType no longer refuses the
        // next push.
        moveType = MoveType::Idle;
        JudgeBoard();
    } else if (moveType == MoveType::Moveing) {
        tempTime += tw::Time::DeltaTime();
        // With cdTime 0.6 and frames of 0.25 s, tempTime reads 0.25, 0.5, 0.75: the third counted
        // frame passes the limit and the one after it judges.
        if (tempTime > cdTime) {
            tempTime = 0;
            moveType = MoveType::StopMove;  // judged on the next frame
        }
    }
}

void BoxMove::JudgeBoard() {
    const BoxMoveRules::Layout layout = Layout();
    std::vector<tw::Vec2> positions;
    for (const BoxMoveRules::Box& box : layout.boxes) positions.push_back(box.position);
    nowAnswer = BoxMoveRules::Answer(positions, layout.targets);
    const std::vector<BoxMove_Item*> boxes = LiveItems();
    // nowAnswer has one character per live box, so the index stays in range; a box with no target
    // reads '0' and its mark is switched off.
    for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->ShowOnTarget(nowAnswer[i] == '1');
    JudgmentAnswer();
}
