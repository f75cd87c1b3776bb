// Hand-over to the main thread: work posted from anywhere runs at the start
// of the next frame, before the frame's own work, in the order posted.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/core/node.h"

namespace {

// Needs no lock: the other threads in these tests only queue work, and the steps are written when
// the main thread runs it.
std::vector<std::string> mainThreadSteps;

// Writes down each Update, to see where posted work falls in the frame.
class MainThreadProbe : public tw::Component {
    TW_COMPONENT(MainThreadProbe)
protected:
    void Update() override { mainThreadSteps.push_back("update"); }
};

}  // namespace

TW_REGISTER(MainThreadProbe, tw::Component) {}

namespace {

class MainThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        tw::Frame::Reset();
        mainThreadSteps.clear();
    }
    void TearDown() override { tw::Frame::Reset(); }
    static void Step(const std::string& name) { mainThreadSteps.push_back(name); }
};

TEST_F(MainThreadTest, WorkFromOtherThreadsRunsAtTheStartOfTheNextFrameInOrder) {
    tw::Node::Create("Probe")->AddComponent<MainThreadProbe>();
    std::thread service([] {
        EXPECT_FALSE(tw::MainThread::IsMainThread());
        tw::MainThread::RunOnMain([] { Step("first"); });
        tw::MainThread::Post([] { Step("second"); });
    });
    // Joined before the frame runs, so both tasks are certain to be queued by then. The empty list
    // that follows shows that RunOnMain, called off the main thread, queues its work as Post does.
    service.join();
    EXPECT_TRUE(mainThreadSteps.empty());
    tw::Frame::Run(1 / 60.f);
    EXPECT_EQ(mainThreadSteps, (std::vector<std::string>{"first", "second", "update"}));
}

TEST_F(MainThreadTest, OnTheMainThreadRunOnMainRunsAtOnce) {
    EXPECT_TRUE(tw::MainThread::IsMainThread());
    tw::MainThread::RunOnMain([] { Step("now"); });
    EXPECT_EQ(mainThreadSteps, std::vector<std::string>{"now"});
}

TEST_F(MainThreadTest, WorkPostedWhileDrainingWaitsForTheFrameAfter) {
    tw::MainThread::Post([] {
        Step("outer");
        // Posted while the queue is being emptied. If it ran in the same pass, a task that posts
        // itself again would keep the frame from ever going on.
        tw::MainThread::Post([] { Step("inner"); });
    });
    tw::Frame::Run(1 / 60.f);
    EXPECT_EQ(mainThreadSteps, std::vector<std::string>{"outer"});
    tw::Frame::Run(1 / 60.f);
    EXPECT_EQ(mainThreadSteps, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(MainThreadTest, AFailingTaskIsLoggedAndTheOthersStillRun) {
    tw::LogCapture log;
    // The exception must stop at its own task: it is logged once, and neither the task behind it
    // nor the frame is lost.
    tw::MainThread::Post([] { throw std::runtime_error("broken"); });
    tw::MainThread::Post([] { Step("after"); });
    tw::Frame::Run(1 / 60.f);
    EXPECT_EQ(log.Count(tw::LogLevel::Error, "broken"), 1);
    EXPECT_EQ(mainThreadSteps, std::vector<std::string>{"after"});
}

TEST_F(MainThreadTest, ResetDropsWhatIsQueued) {
    tw::MainThread::Post([] { Step("dropped"); });
    // Queued work belongs to the state that is reset, so one test's leftovers cannot run in the
    // next.
    tw::Frame::Reset();
    tw::Frame::Run(1 / 60.f);
    EXPECT_TRUE(mainThreadSteps.empty());
}

// Atomic because the waker may be called on the thread that posts.
std::atomic<int> wakes = 0;

TEST_F(MainThreadTest, WorkFromAnotherThreadWakesASleepingBackend) {
    wakes = 0;
    tw::MainThread::InstallWaker([] { ++wakes; });
    tw::MainThread::Post([] {});  // the main thread's own: seen before it sleeps
    EXPECT_EQ(wakes, 0);
    EXPECT_TRUE(tw::MainThread::HasQueued());
    std::thread service([] { tw::MainThread::Post([] { Step("posted"); }); });
    service.join();
    // Read before any frame runs: the post itself called the waker, not the draining of the queue.
    EXPECT_EQ(wakes, 1);
    // Taken out again so that later posts do not count here.
    tw::MainThread::InstallWaker(nullptr);
    tw::Frame::Run(1 / 60.f);
    EXPECT_FALSE(tw::MainThread::HasQueued());
    EXPECT_EQ(mainThreadSteps, std::vector<std::string>{"posted"});
}

}  // namespace
