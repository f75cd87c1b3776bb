// PostEffectBase: a camera effect, an effect that works on the picture of
// everything the scene drew before its object ("Main Camera", drawn last).
// Its `shader` names the engine's screen effect that does the work; the
// effect's material is that screen effect, a component added to the
// camera's object the first time it is needed (GenerateMaterial). The
// engine has one such effect, the separable Gaussian of tw::ScreenBlur
// ("ScreenBlur"); a shader name that is empty or names no screen blur
// gives no material, and the picture is left as it is.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/screen_blur.h"

class PostEffectBase : public tw::Component {
    TW_COMPONENT(PostEffectBase)
public:
    std::string shader;  // the screen effect's type name

    // The material, made from the shader when there is none yet; null
    // while the shader gives none.
    tw::ScreenBlur* _Material();
    // The screen effect a shader name gives: a type of screen blur that can
    // be made; null for any other name.
    static const tw::TypeInfo* ShaderType(const std::string& p_shader);

protected:
    // A new screen effect of the shader's type on this object, or null
    // when the shader is missing or is no screen blur.
    tw::ScreenBlur* GenerateMaterial(const std::string& p_shader);
    // The material made so far, without making one.
    tw::ScreenBlur* MadeMaterial() const { return material_.Get(); }

private:
    tw::Ref<tw::ScreenBlur> material_;
};
