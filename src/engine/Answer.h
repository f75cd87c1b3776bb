// Answer: one word card the player holds (a subject, a verb or a thing).
// Cards stand in the card group, verbs first. Tapping a card puts its word
// into the first free reply slot that accepts it: the card stays, greyed,
// and a copy of it (isClone) is shown in the slot; tapping the copy takes
// the word out again. A tap that cannot place the word (it is in a slot
// already, or every slot it may go to is full) shakes the card with the
// error sound. Cards fade in when given and fade out when taken.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

class GameSystem;

class Answer : public tw::Component {
    TW_COMPONENT(Answer)
public:
    // The hub's answers to a tap: "put me into a slot" and "my word left
    // its slot".
    using PutAnswerToEmptyDelegate =
        std::function<void(const std::string& key, const std::vector<std::string>& target, Answer& card)>;
    using ClearAnswerDelegate = std::function<void(const std::string& key)>;

    // The slot tags this card may go to, from targetStr split at "And".
    std::vector<std::string> target;
    // The card's word is in a slot (its label is grey).
    bool putToReply = false;
    // The card key: a row key of the level's item table and its label's term.
    std::string m_key;
    float deleteEffectTime = 0.5f;  // seconds
    float createEffectTime = 0.5f;  // seconds
    tw::Ref<tw::Label> m_text;
    tw::Ref<tw::Image> m_image;
    tw::Ref<tw::Node> CanvasTransform;
    tw::Ref<tw::Node> AnswerGroupTransform;
    tw::Color colorTransparent{0, 0, 0, 0};
    tw::Ref<GameSystem> gameSystem;
    PutAnswerToEmptyDelegate PutAnswerToEmptyEvent;
    ClearAnswerDelegate ClearAnswerEvent;
    // This object is the copy shown in a slot.
    bool isClone = false;
    // The raw "Target" cell of the item table.
    std::string targetStr;

    static const tw::Color kVerbColor;        // background of a verb card
    static const tw::Color kInReplyTextColor;  // label of a card in a slot
    static const tw::Color kFreeTextColor;     // label of a card taken back

    // Sets the card up: label, key, targets, containers and the hub's
    // callbacks; a verb gets the verb background; the object is renamed
    // to the key.
    void Init(GameSystem* p_gameSystem, const std::string& p_key, const std::string& p_target,
              tw::Node* p_CanvasTransform, tw::Node* p_AnswerGroupTransform,
              ClearAnswerDelegate p_ClearAnswerDelegate, PutAnswerToEmptyDelegate p_PutAnswerToEmptyDelegate);

    // The word goes into a slot: asks the hub to place it, then greys the label.
    void PutAnswer();
    // The copy in a slot was tapped: tells the hub and removes the copy.
    void ClearReply();
    // The word left its slot: the card is free again (white label).
    void UnDoToNotReply();
    // Makes this object the slot copy: transparent background, isClone.
    void SetClone();
    // Moves the card under another container, keeping its place on screen.
    void SetParent(tw::Node* p_parent);

    // Fades, frame by frame, as routines of the card itself so that they
    // end with it. Neither sets a final value.
    tw::Routine IE_CreateEffect();
    tw::Routine IE_DeleteEffect();
    // True once the fade-out has begun: the card is leaving and ignores taps.
    bool IsDeleting() const { return deleting_; }
    // Opacity of the background and the label together.
    void SetOpacity(float alpha);

    // The target list holds "Reply_2".
    bool IsVerb() const;
    const std::string& GetKey() const { return m_key; }
    const std::string& GetTarget() const { return targetStr; }
    float GetDelectEffectTime() const { return deleteEffectTime; }
    float GetCreateEffectTime() const { return createEffectTime; }

    void OnPointer(tw::PointerEventKind kind, const tw::PointerEvent& event) override;

protected:
    void Awake() override;

private:
    bool deleting_ = false;
};

// The card's targets: `targetStr` split at "And", in order
// ("Reply_1AndReply_3" gives "Reply_1" and "Reply_3").
std::vector<std::string> SplitTargets(const std::string& targetStr);
