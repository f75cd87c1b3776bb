// LockPanel: the frame every lock panel shares, so that all locks look and
// feel alike (docs/events.md, "The lock panel frame"). It sits on the root
// of the template Templates/Game/Event/Public/LockPanel, which a lock's
// template embeds, adding its event component, its own values for these
// fields and its device as children:
//
//   {"template": "Templates/Game/Event/Public/LockPanel", "name": "SafeLock",
//    "components": [
//      {"type": "LockPanel", "titleTerm": "Lock_Safe_Title", "device": "Device"},
//      {"type": "SafeLock", "answers": ["123"], "replyAnswer": "I_Open_Safe"}],
//    "children": [{"name": "Device", ...}]}
//
// The frame draws the dim cover, the rounded face with its title, the round
// close button (which calls the event's OnClose) and the feedback line
// under the device. The panel's opacity follows the root's scale between
// hiddenScale (clear) and 1 (solid), so the lock's scale tweens open and
// close it with a fade; the component therefore comes after the tweens on
// the root, so it reads the scale they wrote in the same frame.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/outline.h"

class LockPanel : public tw::Component {
    TW_COMPONENT(LockPanel)
public:
    // --- template data ---
    std::string titleTerm;     // the panel's title, a term
    std::string feedbackTerm;  // the feedback line when the panel opens, a term; "" for none
    tw::Ref<tw::Node> device;  // what a wrong entry shakes; the face when unset
    tw::Vec2 faceSize{640, 1000};  // the face's size in canvas units
    float hiddenScale = 0.85f;     // the root's scale at which the panel is clear
    tw::Color feedbackColor{0.949f, 0.902f, 0.788f, 1};  // cream
    tw::Color wrongColor{0.941f, 0.541f, 0.455f, 1};     // the warning red
    tw::Color solvedColor{0.910f, 0.690f, 0.294f, 1};    // amber
    // --- the frame's own objects (set in the frame template) ---
    tw::Ref<tw::Node> face;
    tw::Ref<tw::Label> title;
    tw::Ref<tw::Label> feedback;
    tw::Ref<tw::Outline> faceRim;

    // The feedback line shows the term in cream ("" empties it).
    void ShowFeedback(const std::string& p_term);
    // A wrong entry: the device shakes (0.3 s) and the line shows the term
    // in the warning red.
    void ShowWrong(const std::string& p_term);
    // A right entry: the face's rim and the line turn amber.
    void ShowSolved(const std::string& p_term);
    // A short horizontal shake of the device.
    void Shake();
    // The close button: calls OnClose of the event on the same object.
    void OnCloseButton();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void ShowLine(const std::string& p_term, tw::Color color);
};
