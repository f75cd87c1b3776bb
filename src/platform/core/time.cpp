#include "platform/core/time.h"

namespace tw {

void Time::BeginFrame(float realDelta) {
    if (realDelta < 0) realDelta = 0;
    unscaledDelta_ = realDelta;
    delta_ = realDelta * scale_;
    time_ += delta_;
    realTime_ += realDelta;
    ++frame_;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = 0;
    scale_ = 1;
    time_ = realTime_ = 0;
    frame_ = 0;
}

}  // namespace tw
