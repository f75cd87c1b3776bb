/*
 * Puts result text into a label and lets a typewriter effect reveal it, either over several frames
 * or at once. Each part is optional: without a typewriter, the routine only waits its two fixed
 * frames.
 */
#include "engine/ResultText.h"

#include "platform/text/terms.h"

TW_REGISTER(ResultText, tw::Component) {
    type.Field("textTypewriterEffect", &ResultText::textTypewriterEffect);
    type.Field("text", &ResultText::text);
    type.Method("FinishResultText", &ResultText::FinishResultText);
}

tw::Routine ResultText::ChangeResultText(const std::string& p_textKey) {
    return ChangeResultText_TextString(tw::Terms::Get(p_textKey));
}

// Taken by value because the routine outlives the call; a reference could point to a text already
// gone.
tw::Routine ResultText::ChangeResultText_TextString(std::string p_string) {
    if (text) text->text = p_string;
    // Only the local handle is used after a wait: the routine belongs to
    // whoever started it, not to the panel.
    tw::Ref<TextTypewriterEffect> typer = textTypewriterEffect;
    // The typewriter is first asked a frame after the text is set, which gives it time to begin.
    co_await tw::NextFrame{};
    while (typer && typer->IsChanging()) co_await tw::NextFrame{};
    co_await tw::NextFrame{};
}

void ResultText::FinishResultText() {
    if (textTypewriterEffect) textTypewriterEffect->FinishResultText();
}

void ResultText::ShowResultText(const std::string& p_string) {
    if (text) text->text = p_string;
    // Must follow the new text, which is what is to be shown at once.
    if (textTypewriterEffect) textTypewriterEffect->ShowAtOnce();
}

bool ResultText::HasTextToType() const { return textTypewriterEffect && textTypewriterEffect->HasNewText(); }
