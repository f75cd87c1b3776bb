// MorseKey: a telegraph key, as a finger works one: a press shorter than
// dashSeconds keys a dot (onShort), a longer one a dash (onLong), told
// when the key comes up, wherever the finger then is. While the key is
// down its lever sinks by pressDepth, its face darkens (the pressed tint
// of a button) and its lamp burns; once the panel is solved (ShowSolved)
// the lamp stays amber and the key keys nothing more.
//
//   {"type": "MorseKey", "targetGraphic": "Knob", "lever": "Lever", "lamp": "../Lamp/Light",
//    "onShort": [{"target": "/", "method": "MorseCode.OnShort"}],
//    "onLong":  [{"target": "/", "method": "MorseCode.OnLong"}]}
//
// One finger works the key at a time; another finger pressing it
// meanwhile keys nothing.
#pragma once

#include "platform/core/actions.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

class MorseKey : public tw::Selectable {
    TW_COMPONENT(MorseKey)
public:
    // Template data: a press this long or longer is a dash (seconds).
    float dashSeconds = 0.3f;
    // Template data: what a dot and a dash call.
    tw::ActionList onShort;
    tw::ActionList onLong;
    // Template data: the lever that sinks while the key is down, and by
    // how much (canvas units).
    tw::Ref<tw::Node> lever;
    float pressDepth = 8;
    // Template data: the lamp's light and its colours: burning while the
    // key is down (the lit green), out, and solved (amber).
    tw::Ref<tw::Image> lamp;
    tw::Color lampLitColor{0, 1, 0, 1};
    tw::Color lampOutColor{0, 0, 0, 0};
    tw::Color lampSolvedColor{0.910f, 0.690f, 0.294f, 1};

    // The panel was solved: the lamp stays amber, the key keys nothing.
    void ShowSolved();
    // Held by a finger now.
    bool IsDown() const { return heldBy_ != kNobody; }

    void OnPointer(tw::PointerEventKind kind, const tw::PointerEvent& event) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    static constexpr int kNobody = -1;
    void GoDown(int pointerId);
    void ComeUp(int pointerId);
    void ShowDown(bool down);

    int heldBy_ = kNobody;  // the pointer holding the key
    double downSince_ = 0;  // real time of the press
    float leverRestY_ = 0;
    bool solved_ = false;
};
