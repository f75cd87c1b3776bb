/*
 * Runs one full-screen advert from its template to its removal. Open builds it and Begin stores
 * the rules, the start time and the two callbacks; Update then refreshes the countdown until it
 * runs out, when EndCountdown sets watched_ and reports it. Closing only removes the node:
 * OnDestroy passes watched_ on, so a removal from elsewhere is reported the same way.
 */
#include "platform/ads/house_advert.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ads/simulation.h"
#include "platform/core/frame.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/io/templates.h"
#include "platform/text/localize.h"
#include "platform/text/terms.h"
#include "platform/ui/label.h"

namespace tw::ads {

TW_REGISTER(HouseAdvert, Component) {
    type.Field("tag", &HouseAdvert::tag);
    type.Field("body", &HouseAdvert::body);
    type.Field("countdown", &HouseAdvert::countdown);
    type.Field("closeButton", &HouseAdvert::closeButton);
    type.Method("OnClose", &HouseAdvert::OnClose);
}

namespace {
// The texts about the game, one picked for each showing.
constexpr const char* kBodies[] = {"Ads_HouseText_1", "Ads_HouseText_2", "Ads_HouseText_3"};
constexpr size_t kBodyCount = sizeof kBodies / sizeof kBodies[0];
}  // namespace

HouseAdvert* HouseAdvert::Open(const Rules& rules, Watched onWatched, Closed onClosed) {
    auto* advert = Templates::InstantiateWith<HouseAdvert>(kTemplate, nullptr, "no advert shown");
    if (!advert) return nullptr;
    Scene::KeepAcrossScenes(&advert->GetNode());
    advert->Begin(rules, std::move(onWatched), std::move(onClosed));
    return advert;
}

void HouseAdvert::Begin(const Rules& rules, Watched onWatched, Closed onClosed) {
    rules_ = rules;
    shownAt_ = Time::RealTime();
    onWatched_ = std::move(onWatched);
    onClosed_ = std::move(onClosed);
    if (tag) tag->Show(rules.testAdvert ? "Ads_TestTag" : "Ads_Tag");
    // Draw gives a number in [0, 1), so the index stays within 0..2: 0.5 * 3 is 1.5, cut to 1. It
    // takes the next number of the sequence that also decides the fill rate, so each text picked
    // shifts the load results that follow.
    if (body) body->Show(kBodies[static_cast<size_t>(Simulation::Draw() * kBodyCount)]);
    if (closeButton) closeButton->SetActive(rules.closableEarly);
    ShowCountdown();
}

float HouseAdvert::SecondsLeft() const {
    // Subtracted in double and narrowed afterwards, so the result stays precise however large the
    // real time has grown.
    return rules_.seconds - static_cast<float>(Time::RealTime() - shownAt_);
}

void HouseAdvert::Update() {
    // The back key never reaches the game under the advert; it closes the
    // advert when the close button would.
    if (Input::TakeKeyDown(Key::Escape) && closeButton && closeButton->ActiveSelf()) {
        OnClose();
        return;
    }
    if (watched_) return;
    if (SecondsLeft() <= 0) {
        EndCountdown();
        return;
    }
    ShowCountdown();
    Frame::MarkBusy();
}

void HouseAdvert::ShowCountdown() {
    if (!countdown) return;
    const char* key = rules_.rewardWhenWatched ? "Ads_RewardIn" : rules_.closableEarly ? "Ads_EndsIn" : "Ads_CloseIn";
    // Rounded up: 4.2 seconds left shows 5, and 0 appears only once the time is up.
    int seconds = static_cast<int>(std::ceil(std::max(SecondsLeft(), 0.f)));
    std::string text = Terms::Format(key, {std::to_string(seconds)});
    if (countdown->text != text) countdown->SetText(text);
}

void HouseAdvert::EndCountdown() {
    // Set before onWatched_ runs, so that Update stops counting and a handler that closes the
    // advert at once has it reported as watched.
    watched_ = true;
    if (closeButton) closeButton->SetActive(true);
    if (countdown) countdown->SetText(rules_.rewardWhenWatched ? Terms::Get("Ads_RewardEarned") : "");
    if (onWatched_) onWatched_();
}

void HouseAdvert::OnClose() {
    // The countdown may have run out earlier in this frame than Update saw.
    if (!watched_ && SecondsLeft() <= 0) EndCountdown();
    if (!watched_ && !rules_.closableEarly) return;  // no close button yet
    GetNode().Remove();  // OnDestroy reports it
}

void HouseAdvert::OnDestroy() {
    if (!onClosed_) return;
    // Taken out of the member before the call, so the handler cannot run twice. A moved-from
    // std::function has unspecified content, hence the explicit null.
    Closed closed = std::move(onClosed_);
    onClosed_ = nullptr;
    closed(watched_);
}

}  // namespace tw::ads
