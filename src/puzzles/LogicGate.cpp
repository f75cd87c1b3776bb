/*
 * Turns the switches into a lit circuit and a text entry. CheckAnswer copies the switches into
 * inputs, runs Evaluate and paints the lamps. OnSwitchClick does that first, then hands
 * SwitchPattern's text to the base through nowAnswer and JudgmentAnswer. Start paints once as
 * well, so the lamps match the switches before the first click.
 */
#include "puzzles/LogicGate.h"

#include "engine/GameSystem.h"
#include "events/LockPanel.h"
#include "frontend/Audio.h"
#include "platform/core/node.h"

TW_REGISTER(LogicGate, Password_Base2) {
    type.Field("siwtchs", &LogicGate::siwtchs);
    type.Field("inputImages", &LogicGate::inputImages);
    type.Field("out1Images", &LogicGate::out1Images);
    type.Field("out2Images", &LogicGate::out2Images);
    type.Field("resultImage", &LogicGate::resultImage);
    type.Field("tipBttons", &LogicGate::tipBttons);
    type.Field("tipPages", &LogicGate::tipPages);
    type.Field("greenColor", &LogicGate::greenColor);
    type.Field("redColor", &LogicGate::redColor);
    type.Field("solvedTerm", &LogicGate::solvedTerm);
    type.Field("out1", &LogicGate::out1);
    type.Field("out2", &LogicGate::out2);
    type.Field("result", &LogicGate::result);
    type.Method("OnSwitchClick", &LogicGate::OnSwitchClick);
    type.Method("CheckAnswer", &LogicGate::CheckAnswer);
    type.Method("OnOpenTipPage", &LogicGate::OnOpenTipPage);
    type.Method("OnCloseTipPage", &LogicGate::OnCloseTipPage);
}

LogicGate::Outputs LogicGate::Evaluate(const std::array<bool, kInputs>& in) {
    const bool and01 = in[0] && in[1];
    const bool nor23 = !(in[2] || in[3]);
    // Only the switches 1, 1, 0, 0 make both gates true and so result false; the other fifteen
    // patterns leave at least one gate false and result true.
    return {and01, nor23, !and01 || !nor23};
}

void LogicGate::M_Init() {
    // The comparison goes straight to SetActive, so this hides the group as well as showing it,
    // whatever state the template left it in.
    if (tipBttons) tipBttons->SetActive(gameSystem->GetEventData(kPaperVariable) == kPaperHeld);
}

void LogicGate::Start() {
    CheckAnswer();
    OnCloseTipPage();
}

void LogicGate::OnSwitchClick() {
    CheckAnswer();
    if (!TakesInput() || iswork) return;
    nowAnswer = SwitchPattern();
    JudgmentAnswer();
}

std::string LogicGate::SwitchPattern() const {
    std::string pattern;
    // An unset toggle still adds its "0", so the later switches keep their places: on, unset, on,
    // off gives "1010".
    for (const tw::Ref<tw::Toggle>& toggle : siwtchs) pattern += toggle && toggle->isOn ? '1' : '0';
    return pattern;
}

void LogicGate::CheckAnswer() {
    // A missing or unset switch counts as off.
    for (size_t i = 0; i < kInputs; ++i) inputs[i] = i < siwtchs.size() && siwtchs[i] && siwtchs[i]->isOn;
    for (size_t i = 0; i < inputImages.size() && i < kInputs; ++i) PaintLamp(inputImages[i], inputs[i]);
    const Outputs shown = Evaluate(inputs);
    out1 = shown.out1;
    out2 = shown.out2;
    result = shown.result;
    Paint(out1Images, out1Images.size(), out1);
    Paint(out2Images, out1Images.size(), out2);
    Paint(resultImage, resultImage.size(), result);
}

void LogicGate::Paint(const std::vector<tw::Ref<tw::Graphic>>& lamps, size_t count, bool lit) const {
    // count may come from another list, so the list's own size bounds the loop too.
    for (size_t i = 0; i < count && i < lamps.size(); ++i) PaintLamp(lamps[i], lit);
}

void LogicGate::PaintLamp(const tw::Ref<tw::Graphic>& lamp, bool lit) const {
    if (lamp) lamp->color = lit ? greenColor : redColor;
}

void LogicGate::OnOpenTipPage(int p_page) {
    // Hiding comes before the range test, so a page number outside the list leaves no page open.
    OnCloseTipPage();
    if (p_page >= 0 && static_cast<size_t>(p_page) < tipPages.size() && tipPages[static_cast<size_t>(p_page)])
        tipPages[static_cast<size_t>(p_page)]->SetActive(true);
}

void LogicGate::OnCloseTipPage() {
    for (const tw::Ref<tw::Node>& page : tipPages)
        if (page) page->SetActive(false);
}

tw::Routine LogicGate::IE_CorrectAdditional() {
    if (LockPanel* frame = GetNode().GetComponent<LockPanel>()) frame->ShowSolved(solvedTerm);
    Audio::EffectPlay(SoundEffect::Answer_Correct, false);
    co_await tw::NextFrame{};
}
