#include "support/level_fixture.h"
#include "support/play.h"

#include "support/temp_dir.h"

#include "data/GameData.h"
#include "data/PlayerData.h"
#include "engine/ResultText.h"
#include "platform/core/frame.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/io/files.h"
#include "platform/io/scene_loader.h"
#include "platform/text/terms.h"
#include "platform/ui/label.h"

namespace fs = std::filesystem;
using namespace tw;

TW_REGISTER(ProbeEvent, EventBase) { type.Field("label", &ProbeEvent::label); }

std::vector<ProbeEvent::Start>& ProbeEvent::Starts() {
    static std::vector<Start> starts;
    return starts;
}

void ProbeEvent::M_Init(bool isLoadGame) {
    Starts().push_back({label, isLoadGame});
    gameSystem->SetEventData(label, "ran");
}

namespace {
fs::path contentDir;  // this process's copy of the fixture content
}

fs::path LevelFixture::ContentDir() { return contentDir; }

void LevelFixture::SetUpTestSuite() {
    contentDir = testsupport::MakeTempDir("triword-level-fixture");
    const fs::path dir = contentDir;
    fs::copy(fs::path(TRIWORD_TEST_DIR) / "fixtures/level/content", dir, fs::copy_options::recursive);
    const fs::path game = TRIWORD_CONTENT_DIR;
    for (const char* file : {"Scenes/GameScene.json", "Templates/Audio.json", "Templates/Game/Answer.json",
                             "Templates/Game/GameTipItem.json"}) {
        fs::create_directories((dir / file).parent_path());
        fs::copy_file(game / file, dir / file, fs::copy_options::overwrite_existing);
    }
}

void LevelFixture::TearDownTestSuite() {
    fs::remove_all(contentDir);
    contentDir.clear();
}

void LevelFixture::SetUp() {
    world_.emplace(ContentDir(), "triword-level-data");
    ProbeEvent::Starts().clear();
}

void LevelFixture::TearDown() { world_.reset(); }

bool LevelFixture::StartLevel(int level, bool newGame) {
    GameData::nowLevel = level;
    GameData::isNewGame = newGame;
    if (!Scene::LoadNow("GameScene")) return false;
    for (int i = 0; i < 3600; ++i) {
        if (Hub().IsLevelReady()) return true;
        Frame::Run(1 / 60.f);
    }
    return false;
}

void LevelFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame::Run(1 / 60.f);
}

void LevelFixture::Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

void LevelFixture::UntilTyped() {
    auto* typer = Node::FindInScene("Canvas/ResultPanel/ResultText")->GetComponent<TextTypewriterEffect>();
    Frames(1);
    for (int i = 0; i < 1200 && typer->IsChanging(); ++i) Frames(1);
}

void LevelFixture::UntilSettled() {
    for (int i = 0; i < 1200 && RoutineScheduler::AnyWaitingOnTime(); ++i) Frames(1);
}

GameSystem& LevelFixture::Hub() const { return *Node::FindInScene("Canvas")->GetComponent<GameSystem>(); }

Answer* LevelFixture::Card(const std::string& key) {
    for (const char* container : {"Canvas/AnswerGroup/", "Canvas/HideArea/"})
        if (Node* node = Node::FindInScene(container + key)) return node->GetComponent<Answer>();
    return nullptr;
}

Answer* LevelFixture::CopyIn(int slot) const {
    Node& node = Hub().replysObj[static_cast<size_t>(slot)]->GetNode();
    for (size_t i = 0; i < node.ChildCount(); ++i)
        if (auto* copy = node.Child(i)->GetComponent<Answer>()) return copy;
    return nullptr;
}

std::vector<std::string> LevelFixture::CardKeys() const {
    std::vector<std::string> keys;
    for (const Ref<Answer>& card : Hub().GetAnswerList())
        if (card) keys.push_back(card->GetKey());
    return keys;
}

std::vector<std::string> LevelFixture::GroupOrder() const {
    std::vector<std::string> names;
    Node* group = Hub().GetAnswerGroupTransform();
    for (size_t i = 0; i < group->ChildCount(); ++i) names.push_back(group->Child(i)->Name());
    return names;
}

std::string LevelFixture::ResultShown() {
    return Node::FindInScene("Canvas/ResultPanel/ResultText/Text")->GetComponent<Label>()->text;
}

void LevelFixture::Tap(Node& node) { testsupport::TapOn(node); }

void LevelFixture::Reply(const std::string& a, const std::string& b, const std::string& c) {
    for (const std::string* key : {&a, &b, &c}) {
        Answer* card = Card(*key);
        ASSERT_NE(card, nullptr) << "no card " << *key;
        Tap(card->GetNode());
    }
    UntilSettled();
}
