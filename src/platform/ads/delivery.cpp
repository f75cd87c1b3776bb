#include "platform/ads/delivery.h"

#include "platform/core/frame.h"
#include "platform/core/main_thread.h"
#include "platform/core/time.h"

namespace tw::ads {

namespace {
// An event that waits in the main thread's queue, going back in at every
// frame until it is due; so nothing else has to tick the services, and
// Frame::Reset drops whatever is still waiting.
struct Waiting {
    double due;
    std::function<void()> event;

    void operator()() {
        if (Time::RealTime() >= due) {
            event();
            return;
        }
        Frame::MarkBusy();  // an idle window must not sleep through it
        MainThread::Post(std::move(*this));
    }
};
}  // namespace

void Deliver(float delay, std::function<void()> event) {
    Frame::MarkBusy();
    MainThread::Post(Waiting{Time::RealTime() + delay, std::move(event)});
}

}  // namespace tw::ads
