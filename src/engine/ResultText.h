// ResultText: the result text panel of the level screen, where every
// answer of the game is typed out. Callers set a text (a term key or a
// ready-made text) and may wait until it has been typed.
#pragma once

#include <string>

#include "engine/TextTypewriterEffect.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"

class ResultText : public tw::Component {
    TW_COMPONENT(ResultText)
public:
    tw::Ref<TextTypewriterEffect> textTypewriterEffect;
    tw::Ref<tw::Label> text;  // the label the texts are written into

    // Routine: shows the term's text in the current language and ends once
    // it has been typed out (or skipped). Several routines may wait on the
    // panel; they all end when the newest text is done.
    tw::Routine ChangeResultText(const std::string& p_textKey);
    // The same for a ready-made text.
    tw::Routine ChangeResultText_TextString(std::string p_string);
    // Finishes the typing at once.
    void FinishResultText();
    // Shows a ready-made text whole at once, without typing it.
    void ShowResultText(const std::string& p_string);
    // A text was set that the typewriter has not taken yet.
    bool HasTextToType() const;
};
