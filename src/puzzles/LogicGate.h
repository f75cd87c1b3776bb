// LogicGate: the relay board. Four switches feed a fixed circuit
//
//   out1   = inputs[0] AND inputs[1]
//   out2   = NOT (inputs[2] OR inputs[3])
//   result = NOT out1 OR NOT out2          (NAND of the two outputs)
//
// and lamps show every input, both gate outputs and the result, green for
// true and red for false. Every change of a switch is judged at once: the
// switches read in order, "1" on and "0" off, are the entry, and its base
// Password_Base2 gives the answers (each with its own reply), the solved
// test by card or level variable, the opening, the closing and the success
// path. The answer depends only on the switches, never on the lamps.
//
// Hint pages that explain the circuit open from hint buttons, which show
// only once the player has the paper (level variable "Paper" is "Get").
//
// A wrong pattern changes nothing (every flip is an attempt, so there is no
// shake); a right one shows the frame's amber solved state with solvedTerm
// and plays the correct sound before the panel closes. The lamps follow
// the switches even while the board takes no input (a right pattern being
// shown, the panel closing); only the judging waits.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "events/Password_Base2.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/toggle.h"

class LogicGate : public Password_Base2 {
    TW_COMPONENT(LogicGate)
public:
    static constexpr size_t kInputs = 4;
    static constexpr const char* kPaperVariable = "Paper";
    static constexpr const char* kPaperHeld = "Get";

    // --- template data ---
    std::vector<tw::Ref<tw::Toggle>> siwtchs;  // inputs 0..3
    std::vector<tw::Ref<tw::Graphic>> inputImages;  // lamp i shows input i
    std::vector<tw::Ref<tw::Graphic>> out1Images;   // both output lists are walked
    std::vector<tw::Ref<tw::Graphic>> out2Images;   //   with the length of out1Images
    std::vector<tw::Ref<tw::Graphic>> resultImage;
    tw::Ref<tw::Node> tipBttons;  // the group of hint buttons
    std::vector<tw::Ref<tw::Node>> tipPages;
    tw::Color greenColor = tw::Color::FromBytes(96, 250, 104);
    tw::Color redColor = tw::Color::FromBytes(245, 94, 94);
    std::string solvedTerm = "Lock_Solved";  // the frame's line for a right pattern

    // --- the circuit at the last evaluation ---
    std::array<bool, kInputs> inputs{};
    bool out1 = false;
    bool out2 = true;
    bool result = true;

    // A switch changed: the lamps follow, then the pattern is judged.
    void OnSwitchClick();
    // Reads the switches into the circuit and colours the lamps.
    void CheckAnswer();
    // The pattern of the switches, one "1" (on) or "0" (off) each.
    std::string SwitchPattern() const;
    // Shows hint page p_page alone; OnCloseTipPage hides them all.
    void OnOpenTipPage(int p_page);
    void OnCloseTipPage();

    // The circuit's outputs for four inputs.
    struct Outputs {
        bool out1, out2, result;
    };
    static Outputs Evaluate(const std::array<bool, kInputs>& in);

protected:
    void M_Init() override;
    void Start() override;
    tw::Routine IE_CorrectAdditional() override;

private:
    // The first `count` lamps of the list (those it has).
    void Paint(const std::vector<tw::Ref<tw::Graphic>>& lamps, size_t count, bool lit) const;
    void PaintLamp(const tw::Ref<tw::Graphic>& lamp, bool lit) const;
};
