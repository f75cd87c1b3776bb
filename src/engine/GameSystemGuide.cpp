// The level hub: the tutorial of a series' first level — whether the level
// offers it, the overlay's steps, the tutorial button and its offer, and
// the fourth step added on the first placement of an object card.
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "engine/GameSystem.h"
#include "engine/LevelTables.h"
#include "frontend/BeginnerGuide.h"
#include "frontend/PopMessage.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/text/terms.h"
#include "platform/text/text_layout.h"

namespace {

// How long the overlay steps aside after the subject, the verb and the
// fourth step's card: long enough to see the word land in its slot.
constexpr float kStepDelay = 0.3f;

// The subject card's key: "I" in series 1, "<s>I" in the others.
std::string SubjectKey() { return GameData::nowSeries == 1 ? "I" : std::to_string(GameData::nowSeries) + "I"; }

// Wider than SubjectKey: the bare "I" counts in every series, so in series 2 both "I" and "2I"
// match.
bool IsSubject(const std::string& key) { return key == "I" || key == std::to_string(GameData::nowSeries) + "I"; }

}  // namespace

// The flag is set by the answers yes and no but not by later, so a postponed tutorial is still on
// offer.
bool GameSystem::IsBeginnerGuide() { return GameData::nowLevel == 1 && !Record().isShowBeginnerGuide; }

// Reads the cards out of answerList, so the starting cards must have been made before. On false no
// step has been added to the overlay.
bool GameSystem::InitBeginnerGuide() {
    const int verb = GetVerbIndex();
    const int subject = GetIIndex();
    const int other = GetOtherIndex(subject, verb);
    // Must come before the cards are fetched: an index of -1 cast to size_t would lie far outside
    // the list. The look-ups skip empty refs, so an index that passes here can be dereferenced.
    if (verb < 0 || subject < 0 || other < 0) {
        std::string missing;
        if (subject < 0) missing += " the subject \"" + SubjectKey() + "\";";
        if (verb < 0) missing += " a verb (Target \"Reply_2\");";
        if (other < 0) missing += " a third card;";
        tw::Log::Error(LevelTables::TableFile(LevelTables::CurrentItemTable()) +
                       ": the tutorial points at starting cards the level lacks:" + missing +
                       " the level offers no tutorial");
        return false;
    }
    if (!beginnerGuide) {
        LogError("no beginnerGuide; the level offers no tutorial");
        return false;
    }
    Answer& subjectCard = *answerList[static_cast<size_t>(subject)];
    Answer& verbCard = *answerList[static_cast<size_t>(verb)];
    Answer& otherCard = *answerList[static_cast<size_t>(other)];
    // Builds the key as OnPutAnswerEvent joins the slots, for example "I_eat_apple", and takes the
    // text of a first reply. Its length sets the delay of the third step.
    const std::string result = tw::Terms::Get(LevelTables::ResultTextTerm(
        subjectCard.GetKey() + "_" + verbCard.GetKey() + "_" + otherCard.GetKey(), true));
    // Uses the label the card already shows; a card without a text object falls back to the term
    // named by its key.
    const std::string otherLabel = otherCard.m_text ? otherCard.m_text->text : tw::Terms::Get(otherCard.GetKey());
    beginnerGuide->AddItem(&subjectCard.GetNode(), kStepDelay, tw::Terms::Get("BeginnerGuide_1"));
    beginnerGuide->AddItem(&verbCard.GetNode(), kStepDelay, tw::Terms::Get("BeginnerGuide_2"));
    // Placing the third card can fill the last slot and start the reply, so this step waits for
    // the result text to be read instead of the short kStepDelay.
    beginnerGuide->AddItem(&otherCard.GetNode(), BeginnerGuideDelayTime(result),
                           tw::Terms::Format("BeginnerGuide_3", {otherLabel}));
    return true;
}

// Reading time in seconds: 20 visible characters a second in English, 10 in other languages, plus
// half a second. Fifty characters take 50 / 20 + 0.5 = 3 s in English and 5.5 s otherwise; an
// empty text still gives 0.5 s.
float GameSystem::BeginnerGuideDelayTime(const std::string& p_text) {
    const float perSecond = Record().language == "English" ? 20.f : 10.f;
    return static_cast<float>(tw::CountVisibleCharacters(p_text, true)) / perSecond + 0.5f;
}

// While the result text's finish node is active, the press only finishes that text and no offer is
// opened.
void GameSystem::OnStartGuide() {
    tw::Node* skip = tw::Node::FindInScene("Canvas/FinshResultText");
    if (skip && skip->ActiveInHierarchy()) {
        OnFinishResultText();
        return;
    }
    // Hidden before the question opens; of the three answers only later shows it again.
    if (startGuideBtn) startGuideBtn->SetActive(false);
    tw::Ref<GameSystem> hub = this;
    PopMessage::YesNoMessage(
        "", tw::Terms::Get("GameCheckStartGuide"),
        [hub] {
            if (hub) hub->OnStartGuide_Yes();
        },
        [hub] {
            if (hub) hub->OnStartGuide_No();
        },
        [hub] {
            if (hub) hub->OnStartGuide_Later();
        });
}

// The tutorial counts as shown from the moment it starts, not when its last step is done.
void GameSystem::OnStartGuide_Yes() {
    if (beginnerGuide) beginnerGuide->StartBeginnerGuide();
    Record().isShowBeginnerGuide = true;
    Record().Save();
}

void GameSystem::OnStartGuide_No() {
    Record().isShowBeginnerGuide = true;
    Record().Save();
}

// Nothing is written to the record, so IsBeginnerGuide keeps its value.
void GameSystem::OnStartGuide_Later() {
    if (startGuideBtn) startGuideBtn->SetActive(true);
}

// Called with a copy just placed in a slot, as long as checkBeginnerGuideAddEvent is set. The flag
// goes down when the overlay is no longer shown or the fourth step has been added, which ends
// these calls.
void GameSystem::CheckBeginnerGuideAddEvent(Answer& p_copy) {
    if (!beginnerGuide || !beginnerGuide->IsShown()) {
        tw::Log::Info("關閉");
        checkBeginnerGuideAddEvent = false;
        return;
    }
    // A subject or verb leaves the flag up, so the next placement is examined again.
    if (IsSubject(p_copy.GetKey()) || p_copy.GetTarget() == "Reply_2") return;
    // The step points at the copy in the slot, not at the card in the group.
    beginnerGuide->AddItem(&p_copy.GetNode(), kStepDelay, tw::Terms::Get("BeginnerGuide_4"));
    checkBeginnerGuideAddEvent = false;
    tw::Log::Info("檢查");
}
