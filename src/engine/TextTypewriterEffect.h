// TextTypewriterEffect: types a label's text out letter by letter. It
// watches its own label (m_text, drawn fully transparent): whenever that
// label's text changes, the new text is typed out on a second label laid
// exactly over it (m_text2), wordSpeed characters a second, with the
// looping key sound; the skip control is shown meanwhile. The visible
// label holds the whole text and reveals it through visibleCharacters, so
// typed words never jump between lines.
//
// With the reader's reduced motion the text shows a whole line at a time,
// the first at once and the next every kLineSeconds, the key sound and the
// skip control as usual.
//
// After taking a text, the watched label is given that text plus a marker
// digit, so setting the same text again is seen as a change and typed anew.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/text/reader_settings.h"
#include "platform/ui/label.h"

class TextTypewriterEffect : public tw::Component {
    TW_COMPONENT(TextTypewriterEffect)
public:
    // The speed value that means "show the rest now".
    static constexpr int kFinishNow = 99999;
    // Reduced motion: the seconds between two lines.
    static constexpr float kLineSeconds = tw::kReducedMotionLineSeconds;

    // Characters per second; 20 when the player's language is English.
    int wordSpeed = 10;
    // The skip control, shown while typing.
    tw::Ref<tw::Node> finishResultTextObj;
    tw::Ref<tw::Label> m_text;   // the watched label (the label on this object)
    tw::Ref<tw::Label> m_text2;  // the visible label, made over it at Awake
    int tempWordSpeed = 10;
    std::string changeString;  // the text being typed
    int nowNumber = 0;         // characters typed so far
    int changeCount = 0;       // characters of changeString
    float tempTime = 0;        // seconds gathered towards the next character
    float intervalTime = 0.1f;
    bool isChange = false;     // a text is being typed
    std::string oldString;     // the text last taken, with its marker digit
    int tempIndex = 0;         // the marker digit, 0 to 5 in turn

    bool IsChanging() const { return isChange; }
    // The watched label holds a text not taken yet (it is typed next frame).
    bool HasNewText() const { return m_text && m_text->text != oldString; }
    // Shows the rest of the text on the next frame.
    void FinishResultText() { tempWordSpeed = kFinishNow; }

    // Takes the watched label's new text and starts typing it.
    void OnChangSetting();
    // Takes the watched label's new text and shows it whole at once: no
    // typing, no key sound, no skip control (a text the player has read
    // before). A text being typed stops.
    void ShowAtOnce();
    // One frame of typing: at most one more character, or the end.
    void ChangeEff();
    // Shows one more character (reduced motion: the rest of the line).
    void ChangeText();
    // Makes the visible label over the watched one.
    void CreateText2();

protected:
    void Awake() override;
    void Update() override;

private:
    // The seconds between two steps: one character's, or one line's.
    float StepSeconds() const;
    // The watched label's text becomes the visible one, none of it shown yet.
    void TakeText();
    void FinishTyping();
};
