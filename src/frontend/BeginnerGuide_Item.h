// Typing a tutorial text out letter by letter, and BeginnerGuide_Item, the
// standalone typer that types one fixed text wherever it is placed.
//
// The typing: the label is emptied, then after a start delay one more
// character shows every 1 / wordSpeed seconds, at most one a frame; the
// clock's remainder carries over to the next character. Characters are
// the shown text's code points (rich-text tags are not typed), and the
// label holds the whole text from the start, so typed words never jump
// between lines. With the reader's reduced motion a whole line shows at a
// time instead, the first once the delay is over.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"

// The typing state of one label.
struct GuideTyping {
    std::string descriptionStr;  // the full text being typed
    bool changeText = false;     // typing is in progress
    float wordIntervalsTime = 0.2f;
    float tempTime = 0;  // typing clock; negative during the start delay
    int textIndex = 0;   // characters shown so far

    // Empties the label and starts typing `text` after `startDelay` seconds.
    void Begin(tw::Label& label, const std::string& text, float startDelay);
    // One frame of typing: at most one more character, and the end once the
    // whole text shows.
    void Step(tw::Label& label, float dt);
};

// Seconds between two characters at `wordSpeed` characters a second; a
// speed that is not positive is reported (naming `owner`) and 5 is used.
float GuideWordInterval(int wordSpeed, const tw::Component& owner);

class BeginnerGuide_Item : public tw::Component {
    TW_COMPONENT(BeginnerGuide_Item)
public:
    float textStartDelay = 0;
    int wordSpeed = 5;
    // The term whose text is typed, in the current language.
    std::string TextKey;
    tw::Ref<tw::Label> descriptionText;
    GuideTyping typing;

protected:
    void Start() override;
    // Types the text anew each time the object is shown.
    void OnEnable() override;
    void Update() override;
};
