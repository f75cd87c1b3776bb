// The switch grids, the nine keys and the telegraph key over the fixture
// level (see event_fixture.h): the game's own templates of
// Templates/Game/Event/Public/ and their terms, laid over the fixture's
// content. A test makes a lock from its template and opens it as the hub
// does; its replies are set to keys of the fixture level's answer table.
#pragma once

#include <ostream>
#include <string>

#include "platform/core/node.h"
#include "platform/core/ref.h"
#include "support/event_fixture.h"

class LampsAndKeysFixture : public EventFixture {
protected:
    static void SetUpTestSuite();

    // The event T of the game's template Templates/Game/Event/Public/<name>,
    // made under the level's canvas (not yet opened).
    template <class T>
    T& MakeLock(const std::string& name) {
        EventBase* event = MakeFromTemplate("Templates/Game/Event/Public/" + name);
        T* lock = dynamic_cast<T*>(event);
        if (!lock) ADD_FAILURE() << "no " << name << " lock";
        return *lock;
    }
    // The object at `path` under the lock's object (the test fails, by an
    // exception, when there is none).
    static tw::Node& Part(const tw::Component& lock, const std::string& path);
    // The lock's close button was just pressed: the panel is still there
    // 0.1 s later and gone after its 0.2 s closing tween, and nothing was
    // replied.
    static void ExpectClosesWithoutReply(tw::Component& lock);
    // Opens the lock as a replay does, with the case's loadGameExcute: it
    // must stay open exactly when the case says. The lock while it is open,
    // else null.
    template <class T, class Case>
    T* OpenInReplay(T& lock, const Case& replay) {
        lock.loadGameExcute = replay.loadGameExcute;
        tw::Ref<T> alive = &lock;
        Open(lock, true);
        EXPECT_EQ(bool(alive), replay.opens);
        return alive.Get();
    }
};

// The two cases of a lock's loadGameExcute in a replay, for a test of
// whether the lock opens:
//   INSTANTIATE_TEST_SUITE_P(Cases, MyReplayTest, LockReplayCases(), LockReplayCaseName);
struct LockReplayCase {
    const char* name;
    bool loadGameExcute;
    bool opens;
};
inline void PrintTo(const LockReplayCase& c, std::ostream* os) { *os << c.name; }
inline auto LockReplayCases() {
    return ::testing::Values(LockReplayCase{"WithoutLoadGameExcute", false, false},
                             LockReplayCase{"WithLoadGameExcute", true, true});
}
inline std::string LockReplayCaseName(const ::testing::TestParamInfo<LockReplayCase>& info) {
    return info.param.name;
}
