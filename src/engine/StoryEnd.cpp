/*
 * Records the reached ending first, then plays the end screen as a chain of routines. M_Init saves
 * before it starts IE_Start, so the result does not depend on the player watching to the end.
 * IE_Start and IE_NextPage both finish in IE_TypePage, which brings up the next button; Next
 * compares page_ with pages_ to choose between another page and IE_Next, which ends with the final
 * buttons. A missing label, cover or tween is stepped over and the chain goes on.
 */
#include "engine/StoryEnd.h"

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "engine/GameEnd.h"
#include "frontend/Audio.h"
#include "frontend/Game.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/text/reader_settings.h"
#include "platform/text/terms.h"
#include "platform/text/text_measurer.h"
#include "platform/text/text_scale.h"
#include "platform/ui/image.h"

TW_REGISTER(StoryEnd, EventBase) {
    type.Field("endingTextkey", &StoryEnd::endingTextkey);
    type.Field("storyNumber", &StoryEnd::storyNumber);
    type.Field("endNumber", &StoryEnd::endNumber);
    type.Enum("endType", &StoryEnd::endType, {"BadEnd", "NormalEnd", "TrueEnd"});
    type.Field("endingText", &StoryEnd::endingText);
    type.Field("endings", &StoryEnd::endings);
    type.Field("btns", &StoryEnd::btns);
    type.Field("gameUIMask", &StoryEnd::gameUIMask);
    type.Field("endingMask", &StoryEnd::endingMask);
    type.Field("nextBtn", &StoryEnd::nextBtn);
    type.Method("Next", &StoryEnd::Next);
    type.Method("OnBackToMenu", &StoryEnd::OnBackToMenu);
}

namespace {

void Show(tw::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

// Plays the cover's fade from its start and shows the cover.
void FadeIn(tw::Node* cover, UTweenAlpha* tween) {
    if (tween) {
        tween->ReSetToStart();
        tween->SetEnabled(true);
    }
    Show(cover, true);
}

// False for a missing tween, so the loops that wait on a fade end at once instead of hanging.
bool Fading(const tw::Ref<UTweenAlpha>& tween) { return tween && tween->IsActiveAndEnabled() && tween->start; }

}  // namespace

void StoryEnd::Awake() {
    if (gameUIMask) gameUIMaskTweenAlpha = gameUIMask->GetComponent<UTweenAlpha>();
    if (endingMask) endingMaskTweenAlpha = endingMask->GetComponent<UTweenAlpha>();
    if (endingText) textTypewriterEffect = endingText->GetNode().GetComponent<TextTypewriterEffect>();
    if (!gameUIMaskTweenAlpha) LogError("gameUIMask has no UTweenAlpha; it shows without fading");
    if (!endingMaskTweenAlpha) LogError("endingMask has no UTweenAlpha; it shows without fading");
    if (!textTypewriterEffect) LogError("endingText has no TextTypewriterEffect; the text shows whole");
}

void StoryEnd::M_Init(bool) {
    PlayerData& record = *PlayerData::Create();
    record.FinishLevel(GameData::nowSeries, GameData::nowLevel);
    // RecordEnding changes the record, so it comes before Save. Its answer is kept because
    // afterwards the bits no longer tell whether they were new.
    const bool isNewEnding = RecordEnding(record);
    record.Save();
    StartRoutine(IE_Start());
    if (isNewEnding && !completionReported) ReportLevelComplete();
}

bool StoryEnd::RecordEnding(PlayerData& record) const {
    if (storyNumber < 0 || static_cast<size_t>(storyNumber) >= record.completeStory.size()) {
        LogError("storyNumber " + std::to_string(storyNumber) + " is not a story of the record (0 to " +
                 std::to_string(record.completeStory.size() - 1) + "); the ending is not recorded");
        return false;
    }
    int& reached = record.completeStory[static_cast<size_t>(storyNumber)];
    // One bit of endNumber missing from the record is enough to make the ending new. With reached
    // 1 and endNumber 2, 2 & ~1 is 2, so it is new and reached becomes 3; the next time 2 & ~3 is
    // 0. This has to be worked out before the OR below.
    const bool isNew = (endNumber & ~reached) != 0;
    reached |= endNumber;
    return isNew;
}

void StoryEnd::TakePages() {
    const std::string text = tw::Terms::Get(endingTextkey);
    page_ = 0;
    // Without a label there is still one page, so Next goes straight to IE_Next and IE_NextPage,
    // which uses the label unchecked, is not started.
    if (!endingText) {
        pages_ = {text};
        return;
    }
    pages_ = tw::PagesAtScale(text, endingText->settings, endingText->GetNode().LocalRect(), tw::TextMeasurer::Current(),
                              tw::TextScaleOf(tw::ReaderSettings::Current().textSize));
    endingText->text = pages_.front();
}

tw::Routine StoryEnd::IE_Start() {
    TakePages();
    for (tw::Node* node : {gameUIMask.Get(), endingMask.Get(), nextBtn.Get(), btns.Get()}) Show(node, false);
    if (endingText) Show(&endingText->GetNode(), false);
    for (tw::Ref<tw::Node>& ending : endings) Show(ending.Get(), false);
    co_await tw::WaitSeconds{1};
    FadeIn(gameUIMask.Get(), gameUIMaskTweenAlpha.Get());
    while (Fading(gameUIMaskTweenAlpha)) co_await tw::NextFrame{};
    if (endingText) Show(&endingText->GetNode(), true);
    co_await IE_TypePage();
}

tw::Routine StoryEnd::IE_TypePage() {
    if (endingText) co_await tw::NextFrame{};  // the typing starts in the text's next update
    while (textTypewriterEffect && textTypewriterEffect->IsChanging()) co_await tw::NextFrame{};
    Show(nextBtn.Get(), true);
}

void StoryEnd::Next() {
    // With three pages, page_ 0 and 1 lead to another page and page_ 2 leads to IE_Next.
    if (page_ + 1 < pages_.size()) StartRoutine(IE_NextPage());
    else StartRoutine(IE_Next());
}

tw::Routine StoryEnd::IE_NextPage() {
    // Hidden until the new page is typed, so a page cannot be skipped by a second press.
    Show(nextBtn.Get(), false);
    endingText->text = pages_[++page_];
    co_await IE_TypePage();
}

tw::Routine StoryEnd::IE_Next() {
    Show(nextBtn.Get(), false);
    FadeIn(endingMask.Get(), endingMaskTweenAlpha.Get());
    while (Fading(endingMaskTweenAlpha)) co_await tw::NextFrame{};
    co_await IE_ShowEndType();
    Show(btns.Get(), true);
}

tw::Routine StoryEnd::IE_ShowEndType() {
    // A negative value wraps to a huge size_t, so the one bound check below covers both ends.
    const size_t index = static_cast<size_t>(endType);
    tw::Node* ending = index < endings.size() ? endings[index].Get() : nullptr;
    if (!ending) {
        LogError("endings has no object for end type " + std::to_string(index) + "; no end type is shown");
        // Only this routine ends; IE_Next goes on and still shows the final buttons.
        co_return;
    }
    ending->SetActive(true);
    tw::Node* maskNode = ending->Find("Text/Mask");
    tw::Ref<tw::Image> mask = maskNode ? maskNode->GetComponent<tw::Image>() : nullptr;
    if (!mask) {
        LogError(ending->Name() + " has no image at Text/Mask; its name shows at once");
        co_return;
    }
    float t = 0;
    mask->fillAmount = 1;
    // A reader who asked for less motion sees the name at once.
    while (!tw::ReaderSettings::Current().reducedMotion) {
        co_await tw::NextFrame{};
        // The image may have gone during the wait, so the ref is checked again before it is used.
        if (!mask) co_return;
        t += tw::Time::DeltaTime();
        if (t >= kRevealSeconds) break;
        // At t = 0.2 of 0.8 s the fill is 1 - 0.25 = 0.75. The break above keeps the share from
        // reaching zero or less here.
        mask->fillAmount = 1 - t / kRevealSeconds;
    }
    mask->fillAmount = 0;  // gone, not a sliver of the last frame's share
}

void StoryEnd::OnBackToMenu() {
    Audio::EffectPlay(SoundEffect::ButtonCLick, false);
    Game::LoadScene("HomeScene", true);
}
