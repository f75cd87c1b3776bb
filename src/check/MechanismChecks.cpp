/*
 * Checks the values of five events, mostly for settings that would leave them unplayable or
 * without effect. Each TW_EVENT_CHECK block reports against the field to be changed. The boiler's
 * rules are in HeatingProblems, apart from its block, so they can be run on a Heating without a
 * checker. The relay board borrows SwitchGridEntryProblem from the nine-grid checks for its
 * answers.
 */
#include "check/MechanismChecks.h"

#include <string>

#include "check/EventCheck.h"
#include "check/JiugonggeChecks.h"
#include "platform/core/quoted.h"
#include "platform/io/templates.h"
#include "puzzles/BoardDirections.h"
#include "puzzles/GaussianBlurEvent.h"
#include "puzzles/Heating.h"
#include "puzzles/LogicGate.h"
#include "puzzles/Rating.h"
#include "puzzles/RotateCube.h"

namespace {

// The variable exists only so that its initialiser runs and registers the two fields as term keys.
[[maybe_unused]] const bool kMechanismRoles = [] {
    RegisterEventFieldRole("stageTwoTerm", EventFieldRole::TermKey);
    RegisterEventFieldRole("fellBackTerm", EventFieldRole::TermKey);
    return true;
}();

// Whether presses alone (no drain) can leave the heat strictly inside the band.
bool SomePressCountLandsInBand(const Heating& h) {
    // heatingAdd must be above 0, or heat would never grow and the loop might not end;
    // HeatingProblems returns before this otherwise. For a band of 0.5 to 0.7, presses of 0.3
    // reach 0.6 and succeed, while presses of 0.4 go from 0.4 to 0.8 and miss it.
    for (float heat = h.heatingAdd; heat < h.bandHigh && heat <= 1; heat += h.heatingAdd)
        if (heat > h.bandLow) return true;
    return false;
}

// Whether the first stage can be held: the heat can stay inside the band
// for StateOneTime, pressed as it drains.
bool BandCanBeHeld(const Heating& h) {
    const float width = h.bandHigh - h.bandLow;
    // Without a drain the heat stays where the presses leave it, so one press count inside the
    // band is enough.
    if (h.heatingReduce <= 0) return SomePressCountLandsInBand(h);
    // Either a press is smaller than the band, so heat can be topped up within it, or the drain
    // from top to bottom alone outlasts StateOneTime. A band of 0.5 to 0.7 drained by 0.1 a second
    // lasts about 2 s: with a press of 0.3, holding for 1.5 s is possible and for 3 s is not.
    return h.heatingAdd < width || width / h.heatingReduce > h.StateOneTime;
}

}  // namespace

std::vector<FieldProblem> HeatingProblems(const Heating& h) {
    using BoardDirections::ShortNumber;
    std::vector<FieldProblem> problems;
    // Written as a negation so that NaN is caught too. The return matters, as the later tests need
    // a press that adds heat.
    if (!(h.heatingAdd > 0)) {
        problems.push_back({"heatingAdd", ShortNumber(h.heatingAdd) + ": a press adds no heat, the bar never rises"});
        return problems;
    }
    const std::string band = ShortNumber(h.bandLow) + " to " + ShortNumber(h.bandHigh);
    // The tests below use the band's width and limits, so a band that is empty, reversed or
    // outside 0 to 1 ends the checks here.
    if (!(h.bandLow >= 0 && h.bandLow < h.bandHigh && h.bandHigh <= 1)) {
        problems.push_back({"bandHigh", "the band " + band + " holds no heat between 0 and 1"});
        return problems;
    }
    const bool markPassable = h.highMark >= h.bandLow && h.highMark < 1;
    if (!markPassable)
        problems.push_back({"highMark", ShortNumber(h.highMark) + " cannot be passed: the heat stops at 1 and must " +
                                            "stay above " + ShortNumber(h.bandLow) + " in the second stage"});
    if (!BandCanBeHeld(h))
        problems.push_back({"heatingAdd", "a press of " + ShortNumber(h.heatingAdd) + " jumps over the band " +
                                              band + ", which the drain of " + ShortNumber(h.heatingReduce) +
                                              " a second empties before " + ShortNumber(h.StateOneTime) +
                                              " s are held"});
    // Compares the heat lost between two repeats with the room above the mark. A drain of 0.5 a
    // second with a repeat of 0.5 s loses 0.25, too much for a mark of 0.8, which leaves 0.2, but
    // not for one of 0.7. It is skipped when the mark is already reported or there is no positive
    // repeat time.
    if (markPassable && h.heatingRepeat > 0 && h.heatingReduce * h.heatingRepeat >= 1 - h.highMark)
        problems.push_back({"heatingReduce", ShortNumber(h.heatingReduce) + " a second drains more than 1 - " +
                                                 ShortNumber(h.highMark) + " between two presses of the held button " +
                                                 "(every " + ShortNumber(h.heatingRepeat) +
                                                 " s), so the heat cannot stay above the mark"});
    return problems;
}

// The boiler: both stages can be held with the template's values.
TW_EVENT_CHECK(Heating) {
    for (const auto& [field, why] : HeatingProblems(event)) check.Problem(event, field, why);
}

// The relay board: four switches, and answers that can be set on them.
TW_EVENT_CHECK(LogicGate) {
    if (event.siwtchs.size() != LogicGate::kInputs)
        check.Problem(event, "siwtchs",
                      "the board has " + std::to_string(event.siwtchs.size()) + " switches; its circuit takes " +
                          std::to_string(LogicGate::kInputs));
    for (size_t i = 0; i < event.answers.size(); ++i) {
        // The length is measured against the switches the board has, not kInputs, so a wrong
        // switch count is reported once above and not again for each answer that fits the board.
        const std::string entry = SwitchGridEntryProblem(event.answers[i].answer, event.siwtchs.size());
        if (!entry.empty()) check.Problem(event, "answers[" + std::to_string(i) + "].answer", entry);
    }
    // Only a longer out2Images is reported; a shorter one passes.
    if (event.out2Images.size() > event.out1Images.size())
        check.Problem(event, "out2Images",
                      std::to_string(event.out2Images.size()) + " lamps, but both output lists are lit as far as " +
                          "out1Images goes (" + std::to_string(event.out1Images.size()) + "); the others never light");
}

// The cube's buttons turn something.
TW_EVENT_CHECK(RotateCube) {
    if (!event.cubeObj) check.Problem(event, "cubeObj", "unset: the buttons turn nothing");
}

// The end screen the rating prompt hands over to can be made.
TW_EVENT_CHECK(Rating) {
    if (!tw::Templates::Exists(event.gameEndTemplate))
        check.Problem(event, "gameEndTemplate",
                      "there is no template " + tw::Quoted(event.gameEndTemplate) +
                          ": the level would end without its end screen");
}

// The blur names the screen effect that does it, and has a camera to sit on.
TW_EVENT_CHECK(GaussianBlurEvent) {
    if (!PostEffectBase::ShaderType(event.shader))
        check.Problem(event, "shader",
                      tw::Quoted(event.shader) +
                          " is no screen blur of the game (\"ScreenBlur\" is); the screen stays sharp");
    if (!tw::Templates::Exists(event.cameraTemplate))
        check.Problem(event, "cameraTemplate",
                      "there is no template " + tw::Quoted(event.cameraTemplate) +
                          ": a scene without a \"Main Camera\" is not blurred");
}
