// GameSystem: the level hub. It holds the level's answer table, the word
// cards and the three reply slots, judges a reply when all three slots are
// filled and runs its outcome (result text, cards taken and given, the
// level save, an event opened over the level). Events answer back only
// through it: ReplyTheAnswer, ChangeResultText, the level variables and
// HasItem. It also starts the level (new or continued) and leaves it.
//
// The operations are spread over files by topic: GameSystemReply.cpp
// (answer table and judging), GameSystemCards.cpp (cards and slots),
// GameSystemItems.cpp (items, level variables, level save),
// GameSystemReplay.cpp (the replay of a continued level),
// GameSystemText.cpp (result text and hints), GameSystemGuide.cpp (the
// level tutorial), GameSystem.cpp (level start).
//
// Several outcome routines may run side by side; they share the card list
// and read it afresh at every step.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Answer.h"
#include "engine/Reply.h"
#include "engine/ResultText.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"

class BeginnerGuide;
class EventBase;
class GameTipSystem;
class PlayerData;

class GameSystem : public tw::Component {
    TW_COMPONENT(GameSystem)
public:
    // The seven "_"-separated fields of an outcome text.
    enum class AnswerType : int { Item1, Item2, Item3, Item4, DelteItem1, DelteItem2, TriggerEvent };

    // One level variable; an unset variable reads "".
    struct EventDataClass {
        std::string eventName;
        std::string eventValue;
    };

    // --- configured in the level scene ---
    std::string answerPref = "Templates/Game/Answer";  // the card template
    tw::Ref<tw::Node> AnswerGroupTransform;  // the laid-out card group
    tw::Ref<tw::Node> hideAreaTransform;     // never shown; cards there are still held
    tw::Ref<tw::Node> CanvasTransform;       // the level screen's root; events go under it
    std::vector<tw::Ref<Reply>> replysObj;   // the three slots, "Reply_1" to "Reply_3"
    tw::Ref<ResultText> resultText;
    tw::Ref<tw::Node> maskGroup;   // cover whose children fade out by alpha tweens
    tw::Ref<tw::Label> titleText;
    tw::Ref<tw::Node> startGuideBtn;  // the tutorial button
    tw::Ref<GameTipSystem> gameTipSystem;
    tw::Ref<tw::Node> startBlack;  // black cover shown until the tables are loaded
    tw::Ref<BeginnerGuide> beginnerGuide;  // the tutorial overlay
    // The previous reply before the first one of the level.
    std::string preReplyAnswer;
    // Where the menu button leads.
    std::string backToMenuScene = "HomeScene";

    // --- the level's state ---
    // The card key in each slot; "" is empty.
    std::vector<std::string> replys = std::vector<std::string>(3);
    // The tutorial may still get its fourth step.
    bool checkBeginnerGuideAddEvent = true;

    // === answer table and judging ===
    // Builds answerData from the level's answer table; the first of two
    // rows with the same three actions wins.
    void CreateAnswerData();
    // Some slot whose tag is in p_target is empty.
    bool IsTargetReplyIsEmpty(const std::vector<std::string>& p_target) const;
    // A card wants a slot: the lowest free slot it may go to gets a copy of
    // it and its key.
    void OnPutAnswerToEmptyEvent(const std::string& p_replyItemKey, const std::vector<std::string>& p_target,
                                 Answer& p_answer);
    // Slot p_replyNumber now holds p_replyItemKey; judges when all three are filled.
    void OnPutAnswerEvent(int p_replyNumber, const std::string& p_replyItemKey);
    bool IsAllReplyNotEmpty() const;
    // Runs the outcome of an answer key as a routine of the hub, as if the
    // player had formed it (events answer this way). A key missing from
    // the answer table is reported and does nothing.
    void ReplyTheAnswer(const std::string& p_replyData);
    // This answer's outcome already ran in the level.
    bool IsGetItem(const std::string& p_replyData) const;
    const std::string& GetPreReplyAnswer() const { return preReplyAnswer; }
    const std::map<std::string, std::string>& GetAnswerData() const { return answerData; }

    // === cards and slots ===
    // Routine: makes the card for a key (at once), then fades it in when asked.
    tw::Routine IE_CreateAnswerObj(std::string p_itemKey, bool p_CreateEffect);
    // The word p_answerStr left its slot.
    void OnClearAnswerEvent(const std::string& p_answerStr);
    // Orders the card group: verbs first, then the others, each in creation order.
    void SortAnswerGroup();
    // Every card held, hidden ones included, in creation order.
    const std::vector<tw::Ref<Answer>>& GetAnswerList() const { return answerList; }
    tw::Node* GetHideAreaTransform() const { return hideAreaTransform.Get(); }
    tw::Node* GetAnswerGroupTransform() const { return AnswerGroupTransform.Get(); }
    // Tutorial look-ups: the last matching card's index, -1 when none.
    int GetVerbIndex() const;
    int GetIIndex() const;
    int GetOtherIndex(int p_IIndex, int p_verbIndex) const;

    // === items, level variables, level save ===
    // Gives the cards the level starts with, in item table order.
    void CreateInitialAnswerObj();
    // A card with this key is held (hidden cards count).
    bool HasItem(const std::string& p_itemKey) const;
    // Routine: gives the cards of outcome fields 0-3.
    tw::Routine GetItem(std::vector<std::string> p_items);
    // Routine: takes the cards of outcome fields 4-5.
    tw::Routine DeleteItem(std::vector<std::string> p_items);
    // Routine: takes every card with this key at once; they fade out together.
    tw::Routine DeleteItem(std::string p_deleteItemKey);
    void SetEventData(const std::string& p_eventName, const std::string& p_eventValue);
    std::string GetEventData(const std::string& p_eventName) const;
    const std::vector<EventDataClass>& GetEventDataList() const { return eventData; }
    // Routine: opens the event of outcome field 6 and ends a frame later.
    tw::Routine ShowTriggerEvent(std::vector<std::string> p_TriggerEventKey, bool p_isLoadGame);
    // Makes the event of the template at `path` under the level's canvas
    // and starts it (EventBase::Init). Null, reported, when the template
    // does not load or has no EventBase; else the event, which may have
    // removed itself already (a replay, a lock already solved).
    EventBase* OpenEventTemplate(const std::string& path, bool p_isLoadGame);
    tw::Node* GetCanvasTransform() const { return CanvasTransform.Get(); }
    // Appends a finished reply to the level save and writes the record.
    void SaveTempLevelData(const std::string& p_replyData);
    // Empties the level save and writes the record.
    void ClearTempLevelData();
    // Replays the level save silently: deletions, first-time gains and
    // events (with isLoadGame) of every saved reply, in order. When it
    // returns, the cards are those that playing the replies one after the
    // other leaves, each standing whole (no fades), and the group sorted.
    void LoadGame();

    // === result text ===
    // Types the term's text as a routine of the hub; returns at once.
    void ChangeResultText(const std::string& p_textKey);
    void ChangeResultText_TextString(const std::string& p_string);
    // The skip control: finishes the typing at once.
    void OnFinishResultText();
    // Routine: types the level's start text and waits for it.
    tw::Routine IE_SetStartGameText();
    // A continued level shows where the player was: the text of
    // ContinuedGameTextTerm(), whole, not typed; unless an event of the
    // replay asked for a text of its own, which is typed instead.
    void ShowContinuedGameText();
    // The result text of the last reply the replay played (the first or the
    // later one, as the player read it), or the start text when it played none.
    std::string ContinuedGameTextTerm() const;

    // === level start and the way out ===
    void CreatePlayerData();
    void SetGameTitle();
    void SetMusicAndSound();
    void MaskGroupActive(bool p_active);
    // Switches on every alpha tween among the cover's children.
    void MaskGroupFadeOut();
    // The menu button: leaves the level, keeping its save.
    void OnBackToMenu();
    // The level start has set everything up and the player may play.
    bool IsLevelReady() const { return levelReady_; }

    // === hints ===
    void OnOpenGameTip();
    void OnCloseGameTip();

    // === level tutorial ===
    // The level offers the tutorial: level 1 of any series, until the
    // player has once answered the offer.
    bool IsBeginnerGuide();
    // Gives the overlay its three steps: the subject card, a verb and one
    // more card. False, and reported, when the level starts without one of
    // them; the level then offers no tutorial.
    bool InitBeginnerGuide();
    // How long the overlay steps aside after the third card: the time the
    // result text takes to type (20 characters a second in English, else
    // 10), plus half a second.
    float BeginnerGuideDelayTime(const std::string& p_text);
    // The tutorial button: finishes the typing of the result text if it
    // still types, else hides itself and offers the tutorial.
    void OnStartGuide();
    // The offer answered: both end the offers for good; yes starts the overlay.
    void OnStartGuide_Yes();
    void OnStartGuide_No();
    // The offer closed unanswered (the back key): it stays for later, and
    // the tutorial button shows again.
    void OnStartGuide_Later();
    // After a card was placed (p_copy is its copy in the slot): while the
    // overlay shows, the first object card placed gets the fourth step.
    void CheckBeginnerGuideAddEvent(Answer& p_copy);

protected:
    void Awake() override;
    void Start() override;

private:
    // The cards held while a save is replayed, worked out before they are made.
    class CardsInReplay;

    static constexpr AnswerType kGainFields[] = {AnswerType::Item1, AnswerType::Item2, AnswerType::Item3,
                                                 AnswerType::Item4};
    static constexpr AnswerType kDeletionFields[] = {AnswerType::DelteItem1, AnswerType::DelteItem2};
    // The outcome field, or "Null" when an event passed fewer fields.
    static const std::string& OutcomeField(const std::vector<std::string>& fields, AnswerType field);

    tw::Routine IE_StartLevel();
    // Routine: fades the cover out and hides it 1.5 s later. Each picture
    // of the cover lets taps through to the cards once it is at most half
    // opaque, so the cards take taps as soon as they show.
    tw::Routine IE_FadeMaskGroup();
    tw::Routine IE_ReplyTheAnswer(std::string p_replyData);
    tw::Routine IE_ShowCantDo();
    // The outcome fields of an answer key, or false (reported, naming the
    // key as `role`) when the key is unknown or its outcome is malformed.
    bool OutcomeOf(const std::string& p_replyData, std::vector<std::string>& fields, const char* role) const;
    // The player record, fetched on first use.
    PlayerData& Record();
    // The "Target" cell of a card to be given; false, and reported, when the
    // item table lacks the card.
    bool TargetOfItem(const std::string& key, std::string& target) const;
    // Makes the card at once, without its fade-in, at the end of the card
    // list; null (reported) when it cannot be made.
    Answer* MakeCard(const std::string& key, const std::string& target);
    // Sets a card (or a slot copy) up with the hub's containers and callbacks.
    void InitCard(Answer& card, const std::string& key, const std::string& target);
    // Shows a copy of the card in slot `index` and returns it.
    Answer& ShowCopyInReply(Answer& card, int index);
    // Removes the copy shown in a slot for this key (the first slot that has one).
    void RemoveCopyInReply(const std::string& key);
    // The template an event is made from ("" when it has none), looked for
    // once per name: the content folder does not change during a level.
    const std::string& EventTemplate(const std::string& name);
    // Creates the event of outcome field 6 under the level screen, not yet
    // started; null when the field is "Null" or the event cannot be made
    // (reported).
    EventBase* CreateTriggerEvent(const std::vector<std::string>& fields);
    // The event of the template at `path`, not yet started (null, reported,
    // when the template cannot be built or has no EventBase).
    EventBase* InstantiateEvent(const std::string& path);
    // One saved reply of a replay: its deletions, its gains the first time
    // and its event, which runs only if its template says so.
    void ReplayReply(const std::string& key, const std::vector<std::string>& fields, CardsInReplay& cards);
    // The fade times the closing waits of GetItem and DeleteItem use: the
    // first held card's, else those of the last card made (all cards come
    // from one template).
    float DeleteEffectTime() const;
    float CreateEffectTime() const;

    std::map<std::string, std::string> answerData;  // answer key -> outcome text
    std::set<std::string> getItemData;              // answer keys whose outcome ran
    std::map<std::string, std::string> eventTemplates_;  // event name -> template, once looked for
    std::vector<tw::Ref<Answer>> answerList;
    std::vector<EventDataClass> eventData;
    // The term of the result text of the last reply replayed, "" when none.
    std::string replayedResultText_;
    PlayerData* playerData = nullptr;
    float templateDeleteTime_ = 0.5f;
    float templateCreateTime_ = 0.5f;
    bool levelReady_ = false;
};
