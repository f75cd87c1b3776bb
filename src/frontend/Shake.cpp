/*
 * Moves or dims an object for a moment and then puts it back. Start notes the resting place, ends
 * whatever still runs and begins one of two routines, both of which finish through Settle. Settle
 * undoes whichever effect is on, guided by away_ and flashed_, so restarting, hiding and cloning
 * share one way back.
 */
#include "frontend/Shake.h"

#include <cmath>
#include <numbers>

#include "frontend/Audio.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/text/reader_settings.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_element.h"

TW_REGISTER(Shake, tw::Component) {}

namespace {
// The object's group places it: a layout group of its parent is at work.
bool IsLaidOut(const tw::Node& node) {
    const tw::Node* parent = node.Parent();
    if (!parent || !(parent->ComponentRoles() & tw::RoleLayout) || !tw::TakesPartInLayout(node)) return false;
    for (const auto& component : parent->Components())
        if ((component->Roles() & tw::RoleLayout) && component->Enabled()) return true;
    return false;
}
}  // namespace

void Shake::Start(tw::Node& target) {
    Shake* shake = target.GetComponent<Shake>();
    if (!shake) shake = target.AddComponent<Shake>();
    if (!shake->IsActiveAndEnabled()) return;
    // A restart mid-swing keeps the old restX_; reading the swung position here would let the
    // object drift with repeated taps.
    if (!shake->away_) {
        shake->laidOut_ = IsLaidOut(target);
        shake->restX_ = target.rect.anchoredPosition.x;
    }
    shake->StopRoutine(shake->shaking_);
    // Settling before the next routine matters for the flash: IE_Flash would otherwise take the
    // dimmed alpha as restAlpha_, and 1 would end as 0.4.
    shake->Settle();
    bool still = tw::ReaderSettings::Current().reducedMotion;
    shake->shaking_ = shake->StartRoutine(still ? shake->IE_Flash() : shake->IE_Shake());
}

tw::Routine Shake::IE_Shake() {
    for (float t = 0; t < kSeconds; t += tw::Time::DeltaTime()) {
        const float share = t / kSeconds;
        // The swing fades linearly: at t = 0.01875 the share is 1/16, the sine is at its peak and
        // the offset is 14 * 15/16 = 13.125 units.
        MoveBy(kReach * (1 - share) * std::sin(share * kSwings * 2 * std::numbers::pi_v<float>));
        co_await tw::NextFrame{};
    }
    Settle();
}

tw::Routine Shake::IE_Flash() {
    tw::Group* group = GetNode().GetComponent<tw::Group>();
    if (!group) group = GetNode().AddComponent<tw::Group>();
    flashed_ = group;
    restAlpha_ = group->alpha;
    group->alpha = restAlpha_ * kFlashAlpha;
    for (float t = 0; t < kFlashSeconds; t += tw::Time::DeltaTime()) co_await tw::NextFrame{};
    Settle();
}

void Shake::MoveBy(float x) {
    tw::Node& node = GetNode();
    away_ = x != 0;
    if (laidOut_) {
        auto* element = node.GetComponent<tw::LayoutElement>();
        if (!element) element = node.AddComponent<tw::LayoutElement>();
        element->offset.x = x;
    } else {
        node.rect.anchoredPosition.x = restX_ + x;
    }
}

void Shake::Settle() {
    if (away_) MoveBy(0);
    if (flashed_) flashed_->alpha = restAlpha_;
    // Forgetting the group keeps a later Settle from overwriting an alpha set since.
    flashed_ = nullptr;
}

void Shake::OnDisable() { Settle(); }

void Shake::OnCloned() {
    shaking_ = {};  // the original's routine
    if (flashed_) flashed_ = GetNode().GetComponent<tw::Group>();  // the copy's own, dimmed as the original's
    Settle();
}

void RefuseTap(tw::Node& tapped) {
    Shake::Start(tapped);
    Audio::EffectPlay(SoundEffect::Answer_Error, false);
}
