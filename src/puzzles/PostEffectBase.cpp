/*
 * Creates the screen effect named by shader on first use and keeps it in material_.
 * GenerateMaterial lets ShaderType vet the name before anything is created or attached.
 */
#include "puzzles/PostEffectBase.h"

#include <memory>

#include "platform/core/node.h"
#include "platform/core/reflect.h"

TW_REGISTER(PostEffectBase, tw::Component) { type.Field("shader", &PostEffectBase::shader); }

tw::ScreenBlur* PostEffectBase::_Material() {
    // A failed attempt leaves material_ null, so the next call tries again with the current
    // shader.
    if (!material_) material_ = GenerateMaterial(shader);
    return material_.Get();
}

const tw::TypeInfo* PostEffectBase::ShaderType(const std::string& p_shader) {
    const tw::TypeInfo* type = p_shader.empty() ? nullptr : tw::types::Find(p_shader);
    return type && type->IsA(tw::ScreenBlur::StaticType()) && type->create ? type : nullptr;
}

tw::ScreenBlur* PostEffectBase::GenerateMaterial(const std::string& p_shader) {
    const tw::TypeInfo* type = ShaderType(p_shader);
    if (!type) return nullptr;
    std::unique_ptr<tw::Component> made = type->create();
    if (!made) return nullptr;
    // The cast relies on ShaderType's IsA test.
    return static_cast<tw::ScreenBlur*>(GetNode().Attach(std::move(made)));
}
