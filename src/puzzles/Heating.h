// Heating: the boiler puzzle. A heat bar drains by itself and rises by
// heatingAdd at every press of the heat button. The player first holds the
// heat strictly inside the band (bandLow..bandHigh) for StateOneTime
// seconds, then above highMark for StateTwoTime seconds; falling under the
// band in the second stage starts the first one again. The frame after
// both are held the reply is sent and the panel goes at once (no closing
// animation). A countdown shows the seconds left while the heat is where
// the stage wants it.
//
//   One  --held StateOneTime inside the band-->  Two  --held StateTwoTime
//   above highMark-->  Complete  --next frame-->  OnComplete: log "完成",
//   replyAnswer sent, Answer_Correct played, the panel removed
//   Two  --heat under bandLow-->  One (time reset)
//
// Its base Password_Base gives it the opening (completeItem held: "Game_IsOpened"
// and no panel), the close button and replyAnswer; it judges no answers.
//
// A finger can hold the heat button: bound through a PointerTrigger,
// OnHeatingDown presses once and then again every heatingRepeat seconds
// until OnHeatingUp. On the lock frame (LockPanel on the same object) the
// feedback line says what each stage wants, and the stage's mark on the
// bar stands out while the other one is dimmed.
#pragma once

#include <string>

#include "events/Password_Base.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

class Heating : public Password_Base {
    TW_COMPONENT(Heating)
public:
    enum class HeatingStatus : int { One, Two, Complete };

    // --- template data ---
    tw::Ref<tw::Image> heatingBarImage;  // a filled image; its fill shows the heat
    tw::Ref<tw::Label> resultTime;       // the countdown
    float heatingReduce = 0.1f;  // drained per second
    float heatingAdd = 0.05f;    // added by one press
    float heatingRepeat = 0.2f;  // seconds between presses while the button is held; 0: no repeat
    float bandLow = 0.44f, bandHigh = 0.6f;  // the first stage's band (both ends outside it)
    float highMark = 0.77f;                  // the second stage holds the heat above it
    float StateOneTime = 5;
    float StateTwoTime = 10;
    // The marks on the bar, placed from the values above when the panel
    // opens (their anchors span the band, and highMark to the top).
    tw::Ref<tw::Node> bandMarker;
    tw::Ref<tw::Node> highMarker;
    float idleMarkAlpha = 0.35f;  // the mark of the stage not being played
    std::string stageTwoTerm;     // the feedback line once the first stage is held
    std::string fellBackTerm;     // ... when the heat fell back to the first stage

    // --- state ---
    float heatingValue = 0;  // 0..1
    HeatingStatus heatingStatus = HeatingStatus::One;
    float tempTime = 0;  // held so far in the current stage

    // One press of the heat button: the heat rises, never above 1.
    void OnHeating();
    // The heat button pressed and released (a finger held on it heats on).
    void OnHeatingDown();
    void OnHeatingUp();
    // Both stages held: the reply, the sound, the panel removed.
    void OnComplete();

    // The seconds left as the countdown shows them: a plain decimal number
    // of up to seven significant digits ("4.983333"), never below 0.
    static std::string CountdownText(float seconds);

protected:
    void M_Init() override;
    void Update() override;

private:
    void Drain(float seconds);
    void TickStageOne(float seconds);
    void TickStageTwo(float seconds);
    void ShowHeat();
    void ShowCountdown(const std::string& text);
    void ShowStage(HeatingStatus stage, const std::string& feedbackTerm);
    void PlaceMarkers();
    tw::Routine IE_HoldHeating();

    tw::RoutineHandle holding_;
    bool completed_ = false;
};
