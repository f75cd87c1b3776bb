/*
 * Runs one tappable answer card, which is either an original or a clone that stands in the reply.
 * Init fills the card and has to come before taps, which rely on the split targets, the key and
 * the two delegates. A tap then either puts the card into a free reply place, takes a clone back
 * out, or is refused. The putToReply flag carries the state between taps: PutAnswer sets it, and
 * ClearReply and UnDoToNotReply drop it. Two routines fade the card in and out frame by frame.
 */
#include "engine/Answer.h"

#include <algorithm>

#include "engine/GameSystem.h"
#include "frontend/Shake.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/text/terms.h"

TW_REGISTER(Answer, tw::Component) {
    type.Field("target", &Answer::target);
    type.Field("putToReply", &Answer::putToReply);
    type.Field("m_key", &Answer::m_key);
    type.Field("deleteEffectTime", &Answer::deleteEffectTime);
    type.Field("createEffectTime", &Answer::createEffectTime);
    type.Field("m_text", &Answer::m_text);
    type.Field("m_image", &Answer::m_image);
    type.Field("CanvasTransform", &Answer::CanvasTransform);
    type.Field("AnswerGroupTransform", &Answer::AnswerGroupTransform);
    type.Field("colorTransparent", &Answer::colorTransparent);
    type.Field("gameSystem", &Answer::gameSystem);
    type.Field("isClone", &Answer::isClone);
    type.Field("targetStr", &Answer::targetStr);
}

const tw::Color Answer::kVerbColor = tw::Color::FromBytes(0, 255, 150, 255);
const tw::Color Answer::kInReplyTextColor{0.5f, 0.5f, 0.5f, 1};
const tw::Color Answer::kFreeTextColor{1, 1, 1, 1};

// Cuts at each "And", case-sensitive: "Reply_1AndReply_2" gives "Reply_1" and "Reply_2". Text
// without a separator comes back as one part, and empty text as one empty part, so the result is
// never empty.
std::vector<std::string> SplitTargets(const std::string& targetStr) {
    static const std::string kSeparator = "And";
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = targetStr.find(kSeparator, from)) != std::string::npos; from = at + kSeparator.size())
        parts.push_back(targetStr.substr(from, at - from));
    parts.push_back(targetStr.substr(from));
    return parts;
}

void Answer::Awake() {
    // A card is tapped as a whole: the pointer hits its background, and
    // the click comes here.
    WantPointerEvents(tw::PointerClick);
}

void Answer::Init(GameSystem* p_gameSystem, const std::string& p_key, const std::string& p_target,
                  tw::Node* p_CanvasTransform, tw::Node* p_AnswerGroupTransform,
                  ClearAnswerDelegate p_ClearAnswerDelegate, PutAnswerToEmptyDelegate p_PutAnswerToEmptyDelegate) {
    if (m_text) m_text->text = tw::Terms::Get(p_key);
    gameSystem = p_gameSystem;
    CanvasTransform = p_CanvasTransform;
    AnswerGroupTransform = p_AnswerGroupTransform;
    m_key = p_key;
    targetStr = p_target;
    target = SplitTargets(p_target);
    // IsVerb searches the split list, so target must be filled before this line.
    if (IsVerb() && m_image) m_image->color = kVerbColor;
    ClearAnswerEvent = std::move(p_ClearAnswerDelegate);
    PutAnswerToEmptyEvent = std::move(p_PutAnswerToEmptyDelegate);
    GetNode().SetName(p_key);
}

bool Answer::IsVerb() const { return std::find(target.begin(), target.end(), "Reply_2") != target.end(); }

void Answer::OnPointer(tw::PointerEventKind kind, const tw::PointerEvent&) {
    // Once the fade-out has begun, a tap must not place or clear the card again.
    if (kind != tw::PointerClick || deleting_) return;
    if (isClone) {
        ClearReply();
    } else if (putToReply) {
        tw::Log::Info("已經提交 無效");
        RefuseTap(GetNode());
    } else if (gameSystem && gameSystem->IsTargetReplyIsEmpty(target)) {
        PutAnswer();
    } else {
        std::string targets;
        for (const std::string& t : target) targets += t;
        tw::Log::Info("提交的物品沒有空格 ：" + targets);
        RefuseTap(GetNode());
    }
}

void Answer::PutAnswer() {
    // Set before the delegate runs, so that code called from it already sees the card as placed.
    putToReply = true;
    if (PutAnswerToEmptyEvent) PutAnswerToEmptyEvent(m_key, target, *this);
    if (m_text) m_text->color = kInReplyTextColor;
}

void Answer::ClearReply() {
    // The delegate gets only the key, and is called while the card's node is still in place.
    if (ClearAnswerEvent) ClearAnswerEvent(m_key);
    putToReply = false;
    GetNode().Remove();
}

void Answer::UnDoToNotReply() {
    putToReply = false;
    if (m_text) m_text->color = kFreeTextColor;
}

// Init paints a verb's background, so calling it after this would undo the transparent colour.
void Answer::SetClone() {
    if (m_image) m_image->color = colorTransparent;
    isClone = true;
}

void Answer::SetParent(tw::Node* p_parent) { GetNode().SetParent(p_parent, true); }

void Answer::SetOpacity(float alpha) {
    if (m_image) m_image->alpha = alpha;
    if (m_text) m_text->alpha = alpha;
}

tw::Routine Answer::IE_CreateEffect() {
    // Under reduced motion the loop is skipped and the opacity stays untouched. A createEffectTime
    // of 0 skips it too, so the division never meets zero.
    float t = tw::ReaderSettings::Current().reducedMotion ? 0 : createEffectTime;
    while (t > 0) {
        SetOpacity(1 - t / createEffectTime);
        t -= tw::Time::DeltaTime();
        co_await tw::NextFrame{};
    }
}

tw::Routine Answer::IE_DeleteEffect() {
    deleting_ = true;
    float t = tw::ReaderSettings::Current().reducedMotion ? 0 : deleteEffectTime;
    while (t > 0) {
        // With a deleteEffectTime of 0.5, the opacity is 1 at first and 0.4 when 0.2 seconds
        // remain.
        SetOpacity(t / deleteEffectTime);
        t -= tw::Time::DeltaTime();
        co_await tw::NextFrame{};
    }
}
