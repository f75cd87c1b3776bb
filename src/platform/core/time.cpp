/*
 * Advances the game and real clocks together, scaling the game clock's share, and converts a
 * game-time target into a real wait.
 */
#include "platform/core/time.h"

#include <limits>

namespace tw {

double Time::RealSecondsUntil(double gameTime) {
    if (gameTime <= time_) return 0;
    if (scale_ <= 0) return std::numeric_limits<double>::infinity();
    // At game time 10 and scale 0.5, a target of 13 is 6 real seconds away.
    return (gameTime - time_) / scale_;
}

void Time::BeginFrame(float realDelta) {
    if (realDelta < 0) realDelta = 0;
    unscaledDelta_ = realDelta;
    delta_ = realDelta * scale_;
    time_ += delta_;
    realTime_ += realDelta;
    ++frame_;
}

void Time::PassIdle(double realSeconds) {
    if (realSeconds <= 0) return;
    time_ += realSeconds * scale_;
    realTime_ += realSeconds;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = 0;
    scale_ = 1;
    time_ = realTime_ = 0;
    frame_ = 0;
}

}  // namespace tw
