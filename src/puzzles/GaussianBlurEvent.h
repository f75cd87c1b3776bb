// GaussianBlurEvent: blurs the whole screen, from sharp to blurred over
// blurTime seconds, and leaves it blurred for the rest of the scene. It
// adds a GaussianBlur effect with its shader to the scene's "Main Camera"
// (a root object drawn after the scene's own layers; when the scene has
// none, it is made from cameraTemplate), grows the effect's BlurRadius
// with the time passed (so it ends at about blurTime), and then removes
// itself; the effect stays on the camera.
#pragma once

#include <string>

#include "engine/EventBase.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "puzzles/GaussianBlur.h"

class GaussianBlurEvent : public EventBase {
    TW_COMPONENT(GaussianBlurEvent)
public:
    static constexpr const char* kCameraName = "Main Camera";

    // --- template data ---
    std::string shader = "ScreenBlur";
    float blurTime = 1;
    std::string cameraTemplate = "Templates/Game/Event/Public/MainCamera";
    // The effect it added to the camera.
    tw::Ref<::GaussianBlur> gaussianBlur;  // "::": tw::GaussianBlur is the engine's pixel pass

    tw::Routine IE_GaussianBlur();

    // The scene's camera: the root named "Main Camera", else one made from
    // the template; null (reported) when neither can be had.
    static tw::Node* SceneCamera(const std::string& p_cameraTemplate);

protected:
    void M_Init(bool isLoadGame) override;
};
