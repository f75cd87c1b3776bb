// StoryEnd: the end screen of a level that ends one of a series' endings,
// an event opened by the level's last answer. Like GameEnd it clears the
// level save and unlocks the next level when the finished one was the
// highest unlocked; it records the ending in the record's completeStory
// and reports the first time the ending is reached. Then it plays the
// ending: the level fades under a cover, the ending text types itself out,
// the next button leads on, a second cover fades in and the name of the
// end type is revealed as the mask over it shrinks away; last come the
// final buttons.
#pragma once

#include <string>
#include <vector>

#include "engine/EventBase.h"
#include "engine/TextTypewriterEffect.h"
#include "frontend/UTweenAlpha.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"

class PlayerData;

class StoryEnd : public EventBase {
    TW_COMPONENT(StoryEnd)
public:
    enum class EndType : int { BadEnd, NormalEnd, TrueEnd };

    // Seconds the mask over the end type's name takes to shrink away.
    static constexpr float kRevealSeconds = 0.8f;

    // --- configured per ending in its template ---
    std::string endingTextkey;  // term of the ending text
    int storyNumber = 0;        // index into the record's completeStory
    int endNumber = 0;          // the bit(s) this ending adds there
    EndType endType = EndType::NormalEnd;  // index into endings
    tw::Ref<tw::Label> endingText;  // types itself (a TextTypewriterEffect beside it)
    // One per end type; each has an image at "Text/Mask" over its name.
    std::vector<tw::Ref<tw::Node>> endings;
    tw::Ref<tw::Node> btns;        // the final buttons
    tw::Ref<tw::Node> gameUIMask;  // covers, each fading in by its UTweenAlpha
    tw::Ref<tw::Node> endingMask;
    tw::Ref<tw::Node> nextBtn;     // from the ending text to the end type
    // Set by an event that hands over to the ending (the rating prompt)
    // after it reported this completion itself: the ending then records
    // what it must but reports nothing more.
    bool completionReported = false;

    // The next button: turns to the ending text's next page (IE_NextPage)
    // while there is one, else begins IE_Next.
    void Next();
    // Plays the click and goes home.
    void OnBackToMenu();

    // Sets the ending text and hides everything; after 1 s fades the level
    // under gameUIMask, then shows the ending text, waits while it types,
    // and shows the next button.
    tw::Routine IE_Start();
    // Hides the next button, types the next page of the ending text and
    // shows the next button again. At a larger text size a long ending is
    // read a page at a time (PagesAtScale) instead of shrinking back to the
    // normal size to fit.
    tw::Routine IE_NextPage();
    // Hides the next button, fades endingMask in, reveals the end type
    // (IE_ShowEndType) and shows the final buttons.
    tw::Routine IE_Next();
    // Shows endings[endType] with its mask's fill share at 1, then
    // shrinks it by frame time to nothing in kRevealSeconds; ends at the
    // first frame at or after that.
    tw::Routine IE_ShowEndType();

    // The ending text's pages at the reader's text size (one at the normal
    // size), and the one shown.
    const std::vector<std::string>& Pages() const { return pages_; }
    size_t Page() const { return page_; }

protected:
    // Takes the covers' alpha tweens and the ending text's typing.
    void Awake() override;
    // The level end and the ending's record; the load flag is not looked at.
    void M_Init(bool isLoadGame) override;

private:
    // Adds endNumber to completeStory[storyNumber]; true when it added a
    // bit that was not there.
    bool RecordEnding(PlayerData& record) const;
    // Cuts the ending text into its pages and puts the first in endingText.
    void TakePages();
    // Waits for the shown page to be typed, then shows the next button.
    tw::Routine IE_TypePage();

    std::vector<std::string> pages_;
    size_t page_ = 0;
    tw::Ref<UTweenAlpha> gameUIMaskTweenAlpha;
    tw::Ref<UTweenAlpha> endingMaskTweenAlpha;
    tw::Ref<TextTypewriterEffect> textTypewriterEffect;
};
