// HouseAdvert: the full-screen advert the simulated services show, made
// from the template "Templates/Ads/HouseAdvert": a short text about the
// game in the current language, a countdown and a close button, drawn
// above everything (its Canvas sorts at kSortingOrder) over a cover that
// takes every touch. It is kept across scene changes, like an advert of a
// real service that lies over the whole app.
//
// Objects by path, for scripts: "HouseAdvert/Panel/Tag", ".../Title",
// ".../Body", ".../Countdown", ".../CloseButton".
#pragma once

#include <functional>

#include "platform/core/component.h"

namespace tw {
class Label;
class Localize;
}  // namespace tw

namespace tw::ads {

class HouseAdvert : public Component {
    TW_COMPONENT(HouseAdvert)
public:
    static constexpr const char* kTemplate = "Templates/Ads/HouseAdvert";
    // Above every other canvas of the game, message boxes included.
    static constexpr int kSortingOrder = 30000;

    struct Rules {
        float seconds = 5;              // the countdown
        bool closableEarly = false;     // the close button shows from the start
        bool rewardWhenWatched = false; // the countdown speaks of a reward
        bool testAdvert = false;        // the tag says it is a test advert
    };
    using Watched = std::function<void()>;
    // `watched`: whether the countdown had ended.
    using Closed = std::function<void(bool watched)>;

    // Puts an advert on screen. `onWatched` runs when the countdown ends,
    // `onClosed` once when it goes (by its close button, by the back key
    // while it may be closed, or removed any other way, which counts as
    // closed early). Null, with the error logged, when the template cannot
    // be built.
    static HouseAdvert* Open(const Rules& rules, Watched onWatched, Closed onClosed);

    // The close button: removes the advert.
    void OnClose();

    Ref<Localize> tag;
    Ref<Localize> body;
    Ref<Label> countdown;
    Ref<Node> closeButton;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Begin(const Rules& rules, Watched onWatched, Closed onClosed);
    float SecondsLeft() const;
    void ShowCountdown();
    void EndCountdown();

    Rules rules_;
    double shownAt_ = 0;
    bool watched_ = false;
    Watched onWatched_;
    Closed onClosed_;
};

}  // namespace tw::ads
