// The level hub at work: judging a reply, replaying a saved level of 1,000
// replies, starting the level scene up to its first frame that takes
// input, and a whole frame (drawing included) of a level holding 10, 19 or
// 100 cards. The levels are made here from the game's level scene and card
// template: level 1-1 with generated tables of 1,000 answers, where answer
// k ("I_Use_K<k>") gives card K<k+1> and takes card K<k-1>; levels 1-2 to
// 1-4 with no answers and 10, 19 and 100 cards in hand from the start.
#include <benchmark/benchmark.h>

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

using namespace tw;
namespace fs = std::filesystem;

namespace {

constexpr int kAnswers = 1000;

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Appended, not prefixed: GCC 12 at -O3 takes `"K" + std::to_string(k)`
// for an overlapping copy (a false -Wrestrict).
std::string Card(int k) { return std::string("K").append(std::to_string(k)); }
std::string AnswerKey(int k) { return std::string("I_Use_").append(Card(k)); }

// Card counts of the levels 1-2, 1-3 and 1-4. With the two words in hand,
// 19 cards are what the screen shows of 100: seven rows, the last cut by
// the screen's edge.
constexpr int kCardLevels[] = {10, 19, 100};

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

// The bench level's content folder, made once.
const fs::path& BenchContent() {
    static const fs::path dir = [] {
        fs::path root = fs::temp_directory_path() / "triword-level-bench";
        fs::remove_all(root);
        const fs::path game = TRIWORD_CONTENT_DIR;
        for (const char* file : {"Scenes/GameScene.json", "Templates/Audio.json", "Templates/Game/Answer.json",
                                 "Templates/Game/GameTipItem.json"}) {
            fs::create_directories((root / file).parent_path());
            fs::copy_file(game / file, root / file);
        }
        std::string answers = "Key\tAction1\tAction2\tAction3\tItem1\tItem2\tItem3\tItem4\tDeleteItem1\tDeleteItem2\t"
                              "TriggerEvent\n";
        std::string items = "Key\tInitialOwnership\tTarget\nI\tTrue\tReply_1\nUse\tTrue\tReply_2\n";
        std::string terms = "Key\tEnglish\tTraditionalChinese\tSimplifiedChinese\n1_1_Title\tBench\tBench\tBench\n"
                            "1_1_StartText\tGo\tGo\tGo\nI\tI\tI\tI\nUse\tUse\tUse\tUse\n";
        for (int k = 0; k <= kAnswers; ++k) {
            items += Card(k) + (k == 0 ? "\tTrue" : "\tFalse") + "\tReply_3\n";
            terms += Card(k) + "\t" + Card(k) + "\t" + Card(k) + "\t" + Card(k) + "\n";
            if (k == kAnswers) break;
            const std::string taken = k == 0 ? "Null" : Card(k - 1);
            answers += std::to_string(k + 1) + "\tI\tUse\t" + Card(k) + "\t" + Card(k + 1) + "\tNull\tNull\tNull\t" +
                       taken + "\tNull\tNull\n";
            terms += "1_1_" + AnswerKey(k) + "_ResultText1\tDone.\tDone.\tDone.\n";
        }
        for (int level = 2; int cards : kCardLevels) WriteCardLevel(root, level++, cards, terms);
        WriteFile(root / "Data/LevelData/Game_1_1.txt", answers);
        WriteFile(root / "Data/LevelData/Item_1_1.txt", items);
        WriteFile(root / "Data/LevelData/Tip_1_1.txt", "Key\tName\n1\tK0\n");
        WriteFile(root / "Data/GameData/GameData.txt", "Key\tValue\n");
        WriteFile(root / "Localization/Bench.tsv", terms);
        return root;
    }();
    return dir;
}

// A continued game of a bench level with this save, its scene loaded (not
// started yet: that happens in the first frame).
void LoadLevel(const std::string& save, int level = 1) {
    Frame::Reset();
    PlayerData& record = *PlayerData::Create();
    record.tempSeries = 1;
    record.tempLevel = level;
    record.tempLevelData = save;
    SetCurrentLevel(1, level, true);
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
    std::string save;
    for (int k = 0; k < kAnswers; ++k) save.append(",").append(AnswerKey(k));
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
    LoadLevel("", 2 + static_cast<int>(card - std::begin(kCardLevels)));
    for (int frames = 0; !Hub().IsLevelReady() && frames < 600; ++frames) Frame::Run(1 / 60.f);
    for (int frames = 0; frames < 60; ++frames) Frame::Run(1 / 60.f);  // the cards have come in
    const int cards = static_cast<int>(Node::FindInScene("Canvas/AnswerGroup")->ChildCount());
    if (cards != state.range(0) + 2) state.SkipWithError("the level does not hold its cards");
    for (auto _ : state) Frame::Run(1 / 60.f);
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
