// The level solver's speed: states explored per second on the game's
// level 1, and on a made level of thousands of states, where twelve looks
// each give a card of their own (2^12 sets of cards held, each with its way
// out) and only the way out opens an event.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/text/terms.h"
#include "solver/LevelSolver.h"

namespace fs = std::filesystem;

namespace {

// Each look is independent of the others, so raising this by one doubles the sets of cards the
// search can reach: 2 looks give 4 sets, 3 give 8.
constexpr int kLooks = 12;

// An output stream does not create folders, so the parents are made first. Binary mode keeps each
// line end as the single "\n" written here on any platform.
void WriteBenchFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The made level's content folder, made once.
const fs::path& ManyStatesContent() {
    // The lambda runs on the first call only, and later calls return the same path, so repeated
    // runs of the benchmark do not rebuild the folder.
    static const fs::path dir = [] {
        fs::path root = fs::temp_directory_path() / "triword-solver-bench";
        // Leftovers of an earlier run must go: copy_file, called below without an overwrite
        // option, throws when its target exists.
        fs::remove_all(root);
        const fs::path game = TRIWORD_CONTENT_DIR;
        for (const char* file : {"Scenes/GameScene.json", "Templates/Audio.json", "Templates/Game/Answer.json",
                                 "Templates/Game/GameTipItem.json", "Templates/Game/Event/Public/GameEnd.json",
                                 "Data/GameData/GameData.txt", "Localization/System.tsv", "Localization/Flow.tsv"}) {
            fs::create_directories((root / file).parent_path());
            fs::copy_file(game / file, root / file);
        }
        // Row 1 is the way out: I, Open, Door triggers GameEnd and gives no card.
        std::string answers =
            "Key\tAction1\tAction2\tAction3\tItem1\tItem2\tItem3\tItem4\tDeleteItem1\tDeleteItem2\t"
            "TriggerEvent\n1\tI\tOpen\tDoor\tNull\tNull\tNull\tNull\tNull\tNull\tGameEnd\n";
        std::string items =
            "Key\tInitialOwnership\tTarget\nI\tTrue\tReply_1\nLook\tTrue\tReply_2\nOpen\tTrue\tReply_2\n"
            "Door\tTrue\tReply_3\n";
        // For k = 1 this adds row 2, "I Look K1", which gives G1. Rows start at k + 1 because key
        // 1 is the way out. Things are owned from the start, gifts are not, so every look is open
        // at once and can be taken in any order.
        for (int k = 1; k <= kLooks; ++k) {
            const std::string thing = "K" + std::to_string(k), gift = "G" + std::to_string(k);
            answers +=
                std::to_string(k + 1) + "\tI\tLook\t" + thing + "\t" + gift + "\tNull\tNull\tNull\tNull\tNull\tNull\n";
            items += thing + "\tTrue\tReply_3\n" + gift + "\tFalse\tReply_3\n";
        }
        // The 1_2 in these names must match the series and level that the benchmark passes to the
        // solver.
        WriteBenchFile(root / "Data/LevelData/Game_1_2.txt", answers);
        WriteBenchFile(root / "Data/LevelData/Item_1_2.txt", items);
        WriteBenchFile(root / "Data/LevelData/Tip_1_2.txt", "Key\tName\n1\tDoor\n");
        return root;
    }();
    return dir;
}

// Swaps process-wide state (log, content folder, terms) for as long as it lives, and its
// destructor puts the shipped folder back for the benchmarks that follow. Keep it in scope for the
// whole run.
class SolverBench {
public:
    explicit SolverBench(const fs::path& content) {
        tw::Log::SetEnabled(false);
        tw::Files::SetContentFolder(content);
        tw::Terms::Clear();
        tw::Terms::LoadAll();
        tw::Terms::SetLanguage("English");
    }
    ~SolverBench() {
        tw::Terms::Clear();
        tw::Files::SetContentFolder(TRIWORD_CONTENT_DIR);
        tw::Log::Reset();
    }
};

void Solve(benchmark::State& state, int level) {
    size_t states = 0;
    for (auto _ : state) {
        const SolveResult result = SolveLevel(1, level);
        // A search that finds no way out or stops early would give a meaningless speed, so it ends
        // the benchmark as an error.
        if (!result.Finishable() || !result.Complete()) {
            state.SkipWithError("the level was not solved");
            break;
        }
        states = result.states;
    }
    state.counters["states"] = static_cast<double>(states);
    // The states of one iteration are multiplied by the iterations and divided by the time: 4000
    // states solved in 2 ms show as 2 million per second.
    state.counters["states_per_second"] =
        benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_SolveLevelOne(benchmark::State& state) {
    SolverBench bench(TRIWORD_CONTENT_DIR);
    Solve(state, 1);
}
BENCHMARK(BM_SolveLevelOne)->Unit(benchmark::kMillisecond);

void BM_SolveThousandsOfStates(benchmark::State& state) {
    SolverBench bench(ManyStatesContent());
    Solve(state, 2);
}
BENCHMARK(BM_SolveThousandsOfStates)->Unit(benchmark::kMillisecond);

}  // namespace
