// The level hub at work: judging a reply, replaying a saved level, and
// starting the level scene, new or continued, up to its first frame that
// takes input. The levels are made here: the game's level scene and card
// template with generated tables, where answer k ("I_Use_K<k>") gives card
// K<k+1> and takes card K<k-1>. Level 1-1 has 1,000 such answers; levels 1-2
// and 1-3 have 1,000 and 5,000, and open events as a real level does: every
// tenth answer opens Glance (dropped in a replay), every hundredth Mark
// (run in a replay as well). Levels 1-4 to 1-6 have no answers and 10, 19
// and 100 cards in hand from the start, for a whole frame (drawing
// included) of a level at rest.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "engine/GameSystem.h"
#include "engine/LevelEntry.h"
#include "platform/backends/headless/offscreen_display.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/io/files.h"
#include "platform/io/scene_loader.h"
#include "platform/render/display.h"
#include "platform/render/draw_list.h"
#include "platform/text/terms.h"
#include "support/temp_dir.h"

using namespace tw;
namespace fs = std::filesystem;

namespace {

constexpr int kAnswers = 1000;  // level 1-1
constexpr int kMostAnswers = 5000;

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Appended, not prefixed: GCC 12 at -O3 takes `"K" + std::to_string(k)`
// for an overlapping copy (a false -Wrestrict).
std::string Card(int k) { return std::string("K").append(std::to_string(k)); }
std::string AnswerKey(int k) { return std::string("I_Use_").append(Card(k)); }

// The first of the card levels, and their card counts. With the two words
// in hand, 19 cards are what the screen shows of 100: seven rows, the last
// cut by the screen's edge.
constexpr int kFirstCardLevel = 4;
constexpr int kCardLevels[] = {10, 19, 100};

// The event answer k opens on levels with events, or "Null".
std::string EventOf(int k, bool events) {
    if (!events || k % 10 != 9) return "Null";
    return k % 100 == 99 ? "Mark" : "Glance";
}

// The three tables of a chain level and its own terms.
void WriteChainLevel(const fs::path& root, int level, int answers, bool events) {
    const std::string name = "1_" + std::to_string(level);
    std::string table = "Key\tAction1\tAction2\tAction3\tItem1\tItem2\tItem3\tItem4\tDeleteItem1\tDeleteItem2\t"
                        "TriggerEvent\n";
    std::string items = "Key\tInitialOwnership\tTarget\nI\tTrue\tReply_1\nUse\tTrue\tReply_2\n";
    std::string terms = "Key\tEnglish\tTraditionalChinese\tSimplifiedChinese\n" + name + "_Title\tBench\tBench\tBench\n" +
                        name + "_StartText\tGo\tGo\tGo\n";
    for (int k = 0; k <= answers; ++k) {
        items += Card(k) + (k == 0 ? "\tTrue" : "\tFalse") + "\tReply_3\n";
        if (k == answers) break;
        const std::string taken = k == 0 ? "Null" : Card(k - 1);
        table += std::to_string(k + 1) + "\tI\tUse\t" + Card(k) + "\t" + Card(k + 1) + "\tNull\tNull\tNull\t" + taken +
                 "\tNull\t" + EventOf(k, events) + "\n";
        terms += name + "_" + AnswerKey(k) + "_ResultText1\tDone.\tDone.\tDone.\n";
    }
    WriteFile(root / ("Data/LevelData/Game_" + name + ".txt"), table);
    WriteFile(root / ("Data/LevelData/Item_" + name + ".txt"), items);
    WriteFile(root / ("Data/LevelData/Tip_" + name + ".txt"), "Key\tName\n1\tK0\n");
    WriteFile(root / ("Localization/Bench_" + name + ".tsv"), terms);
}

// A level without answers and `cards` cards in hand from its start.
void WriteCardLevel(const fs::path& root, int level, int cards, std::string& terms) {
    const std::string id = "1_" + std::to_string(level);
    std::string items = "Key\tInitialOwnership\tTarget\nI\tTrue\tReply_1\nUse\tTrue\tReply_2\n";
    for (int k = 0; k < cards; ++k) items += Card(k) + "\tTrue\tReply_3\n";
    WriteFile(root / ("Data/LevelData/Item_" + id + ".txt"), items);
    WriteFile(root / ("Data/LevelData/Game_" + id + ".txt"),
              "Key\tAction1\tAction2\tAction3\tItem1\tItem2\tItem3\tItem4\tDeleteItem1\tDeleteItem2\tTriggerEvent\n");
    WriteFile(root / ("Data/LevelData/Tip_" + id + ".txt"), "Key\tName\n1\tK0\n");
    terms += id + "_Title\tBench\tBench\tBench\n" + id + "_StartText\tGo\tGo\tGo\n";
}

// The bench levels' content folder.
fs::path MakeBenchContent() {
    const fs::path root = testsupport::MakeTempDir("triword-level-bench");
    const fs::path game = TRIWORD_CONTENT_DIR;
    for (const char* file : {"Scenes/GameScene.json", "Templates/Audio.json", "Templates/Game/Answer.json",
                             "Templates/Game/GameTipItem.json"}) {
        fs::create_directories((root / file).parent_path());
        fs::copy_file(game / file, root / file);
    }
    WriteChainLevel(root, 1, kAnswers, false);
    WriteChainLevel(root, 2, 1000, true);
    WriteChainLevel(root, 3, kMostAnswers, true);
    std::string cardTerms = "Key\tEnglish\tTraditionalChinese\tSimplifiedChinese\n";
    for (int level = kFirstCardLevel; int cards : kCardLevels) WriteCardLevel(root, level++, cards, cardTerms);
    WriteFile(root / "Localization/Bench_CardLevels.tsv", cardTerms);
    // Card labels are shared by the levels.
    std::string labels = "Key\tEnglish\tTraditionalChinese\tSimplifiedChinese\nI\tI\tI\tI\nUse\tUse\tUse\tUse\n";
    for (int k = 0; k <= kMostAnswers; ++k) labels += Card(k) + "\t" + Card(k) + "\t" + Card(k) + "\t" + Card(k) + "\n";
    WriteFile(root / "Localization/Bench_Cards.tsv", labels);
    WriteFile(root / "Templates/Game/Event/Public/Glance.json", R"({"components": [{"type": "EventBase"}]})");
    WriteFile(root / "Templates/Game/Event/Public/Mark.json",
              R"({"components": [{"type": "EventBase", "loadGameExcute": true}]})");
    WriteFile(root / "Data/GameData/GameData.txt", "Key\tValue\n");
    return root;
}

// Made once for this process (others may run the benchmarks at the same
// time) and removed at its end.
const fs::path& BenchContent() {
    static const struct Folder {
        fs::path path;
        ~Folder() { fs::remove_all(path); }
    } folder{MakeBenchContent()};
    return folder.path;
}

// The save of the first `replies` answers of a chain level.
std::string ChainSave(int replies) {
    std::string save;
    for (int k = 0; k < replies; ++k) save.append(",").append(AnswerKey(k));
    return save;
}

// Level 1-<level> of the bench, continued with this save (or new), its
// scene loaded (not started yet: that happens in the first frame).
void LoadLevel(const std::string& save, int level = 1, bool continued = true) {
    Frame::Reset();
    PlayerData& record = *PlayerData::Create();
    record.tempSeries = 1;
    record.tempLevel = level;
    record.tempLevelData = save;
    SetCurrentLevel(1, level, continued);
    Scene::LoadNow(kLevelSceneName);
}

GameSystem& Hub() { return *Node::FindInScene("Canvas")->GetComponent<GameSystem>(); }

class LevelBench {
public:
    LevelBench() {
        Log::SetEnabled(false);
        Files::SetContentFolder(BenchContent());
        Files::SetDataFolder(BenchContent() / "data");
        PlayerData::Reset();
        Terms::Clear();
        Terms::LoadAll();
        Terms::SetLanguage("English");
        InstallSceneLoader();
    }
    ~LevelBench() {
        Frame::Reset();
        PlayerData::Reset();
        Log::Reset();
    }
};

void BM_JudgeReply(benchmark::State& state) {
    LevelBench bench;
    LoadLevel("");
    Frame::Run(1 / 60.f);
    GameSystem& hub = Hub();
    // Known: the last answer of the table; unknown: a combination it lacks.
    const std::string thing = state.range(0) ? Card(kAnswers - 1) : "Nothing";
    for (auto _ : state) {
        hub.replys = {"I", "Use", ""};
        hub.OnPutAnswerEvent(2, thing);
        // The outcome's routine has taken its first step; the rest is typing.
        hub.StopAllRoutines();
        hub.CancelInvoke();
    }
    state.SetLabel(state.range(0) ? "known answer" : "refused");
}
BENCHMARK(BM_JudgeReply)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_ReplayThousandSavedReplies(benchmark::State& state) {
    LevelBench bench;
    const std::string save = ChainSave(kAnswers);
    for (auto _ : state) {
        state.PauseTiming();
        LoadLevel(save);
        state.ResumeTiming();
        Frame::Run(1 / 60.f);  // the level start: starting cards, answer table, replay
        state.PauseTiming();
        if (!Hub().HasItem(Card(kAnswers)) || Hub().GetAnswerList().size() != 4) {
            state.SkipWithError("the replay did not end on its last card");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReplayThousandSavedReplies)->Unit(benchmark::kMillisecond);

void BM_LevelStartToFirstInput(benchmark::State& state) {
    LevelBench bench;
    int frames = 0;
    for (auto _ : state) {
        LoadLevel("");
        for (frames = 0; !Hub().IsLevelReady() && frames < 600; ++frames) Frame::Run(1 / 60.f);
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_LevelStartToFirstInput)->Unit(benchmark::kMillisecond);

// The CPU time this thread has used, in milliseconds.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The level start, new (no replies) or continued with a save of the first
// range(1) answers, on the level of range(0) answers: the time is that of
// the first frame (starting cards, answer table, then the start text or
// the replay); the counters tell the slowest of the later frames up to the
// first that takes input, in CPU milliseconds, and how many there were.
void BM_LevelFirstFrame(benchmark::State& state) {
    LevelBench bench;
    const int level = state.range(0) == kMostAnswers ? 3 : 2;
    const auto replies = static_cast<int>(state.range(1));
    const std::string save = ChainSave(replies);
    double slowestLater = 0;
    int laterFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LoadLevel(save, level, replies > 0);
        state.ResumeTiming();
        Frame::Run(1 / 60.f);
        state.PauseTiming();
        if (replies > 0 && !Hub().HasItem(Card(replies))) {
            state.SkipWithError("the replay did not end on its last card");
            break;
        }
        for (laterFrames = 0; !Hub().IsLevelReady() && laterFrames < 600; ++laterFrames) {
            const double before = ThreadCpuMs();
            Frame::Run(1 / 60.f);
            slowestLater = std::max(slowestLater, ThreadCpuMs() - before);
        }
        state.ResumeTiming();
    }
    state.counters["slowest_later_ms"] = slowestLater;
    state.counters["later_frames"] = laterFrames;
    state.SetLabel(replies > 0 ? "continued" : "new game");
}
BENCHMARK(BM_LevelFirstFrame)
    ->ArgNames({"answers", "replies"})
    ->Args({1000, 0})
    ->Args({1000, 1000})
    ->Args({kMostAnswers, 0})
    ->Args({kMostAnswers, kMostAnswers})
    ->Unit(benchmark::kMillisecond);


// One frame of the level at rest: a function of its own, so that
// bench/frame_instructions.sh counts these frames and no others.
[[gnu::noinline]] void SteadyFrame() { Frame::Run(1 / 60.f); }

// A frame of a level at rest with its cards on the table, drawn the way a
// window draws it (SDL's software renderer, 720 x 1280). The cards that do
// not fit lie below the screen's edge.
void BM_LevelFrameWithCards(benchmark::State& state) {
    LevelBench bench;
    std::string error;
    std::unique_ptr<OffscreenDisplay> display = OffscreenDisplay::Create(error);
    if (!display || !display->OpenFont("", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Display::Install(display.get());
    const auto* card = std::find(std::begin(kCardLevels), std::end(kCardLevels), state.range(0));
    LoadLevel("", kFirstCardLevel + static_cast<int>(card - std::begin(kCardLevels)));
    for (int frames = 0; !Hub().IsLevelReady() && frames < 600; ++frames) Frame::Run(1 / 60.f);
    for (int frames = 0; frames < 60; ++frames) Frame::Run(1 / 60.f);  // the cards have come in
    const int cards = static_cast<int>(Node::FindInScene("Canvas/AnswerGroup")->ChildCount());
    if (cards != state.range(0) + 2) state.SkipWithError("the level does not hold its cards");
    for (auto _ : state) SteadyFrame();
    state.counters["commands"] = static_cast<double>(Frame::LastDrawList().commands.size());
    Display::Install(nullptr);
}
BENCHMARK(BM_LevelFrameWithCards)
    ->ArgName("cards")
    ->Arg(kCardLevels[0])
    ->Arg(kCardLevels[1])
    ->Arg(kCardLevels[2])
    ->Unit(benchmark::kMillisecond);

}  // namespace
