/*
 * Attaches a blur effect to the scene's camera and raises its radius each frame in a routine.
 * M_Init sets the effect up before starting the routine, which relies on it from its first line.
 */
#include "puzzles/GaussianBlurEvent.h"

#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/io/templates.h"

TW_REGISTER(GaussianBlurEvent, EventBase) {
    type.Field("shader", &GaussianBlurEvent::shader);
    type.Field("blurTime", &GaussianBlurEvent::blurTime);
    type.Field("cameraTemplate", &GaussianBlurEvent::cameraTemplate);
    type.Field("gaussianBlur", &GaussianBlurEvent::gaussianBlur);
}

// A root already marked as removed is passed over, so the effect is not added to a camera on its
// way out.
tw::Node* GaussianBlurEvent::SceneCamera(const std::string& p_cameraTemplate) {
    for (const auto& root : tw::Scene::Roots())
        if (root->Name() == kCameraName && !root->Removed()) return root.get();
    return tw::Templates::Instantiate(p_cameraTemplate, nullptr);
}

void GaussianBlurEvent::M_Init(bool) {
    tw::Node* camera = SceneCamera(cameraTemplate);
    if (!camera) {
        LogError("the scene has no \"" + std::string(kCameraName) + "\" and " + cameraTemplate +
                 " makes none; the screen is not blurred");
        GetNode().Remove();
        return;
    }
    gaussianBlur = camera->AddComponent<::GaussianBlur>();
    gaussianBlur->shader = shader;
    StartRoutine(IE_GaussianBlur());
}

tw::Routine GaussianBlurEvent::IE_GaussianBlur() {
    gaussianBlur->BlurRadius = 0;
    // The radius is the elapsed seconds: with blurTime 1 and frames of 0.25 it takes 0.25, 0.5,
    // 0.75, 1. A blurTime of 0 or less leaves it at 0.
    for (float elapsed = 0; elapsed < blurTime;) {
        elapsed += tw::Time::DeltaTime();
        if (gaussianBlur) gaussianBlur->BlurRadius = elapsed;
        co_await tw::NextFrame{};
    }
    GetNode().Remove();
}
