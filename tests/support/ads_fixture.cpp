/*
 * Gives the advert tests a small content folder, simulated adverts and control over time. The
 * folder is made once for the suite, while each test gets a new world, a log capture and freshly
 * written settings. Scene loads are recorded with their time and build nothing. Tests then start
 * the services and move time on by running frames of kStep, so nothing waits on a real clock.
 */
#include "support/ads_fixture.h"
#include "support/play.h"

#include <fstream>

#include "support/file_faults.h"
#include "support/temp_dir.h"

#include "data/DevelopMenu.h"
#include "data/GameData.h"
#include "data/PlayerData.h"
#include "platform/ads/simulation.h"
#include "platform/core/frame.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "platform/io/templates.h"
#include "platform/text/terms.h"
#include "services/GameSettings.h"

namespace {
std::filesystem::path adsContentDir;  // this process's content folder for the advert tests
}

void AdsFixture::SetUpTestSuite() {
    adsContentDir = testsupport::MakeTempDir("triword-ads-fixture");
    const std::filesystem::path game = TRIWORD_CONTENT_DIR;
    for (const char* file : {"Templates/Ads/HouseAdvert.json", "Templates/Services.json", "Localization/Ads.tsv"}) {
        std::filesystem::create_directories((adsContentDir / file).parent_path());
        // Without overwrite_existing, copy_file reports an error when the target is already there.
        std::filesystem::copy_file(game / file, adsContentDir / file, std::filesystem::copy_options::overwrite_existing);
    }
    // WriteSimulation opens a file in this folder, and an output stream does not create missing
    // folders.
    std::filesystem::create_directories(adsContentDir / "Settings");
}

void AdsFixture::TearDownTestSuite() {
    std::filesystem::remove_all(adsContentDir);
    adsContentDir.clear();
}

void AdsFixture::SetUp() {
    world_.emplace(adsContentDir, "triword-ads-data");
    tw::ads::Simulation::Reset();
    log_ = std::make_unique<tw::LogCapture>();
    // An empty patch writes the fixture's settings unchanged, so no test inherits the changes of
    // the one before.
    WriteSimulation("{}");
    DevelopMenu::ADTest = false;
    tw::Scene::SetBuilder([this](const std::string& name) {
        loads.push_back({name, tw::Time::RealTime()});
        // Returning true reports the load as done, though no scene was built.
        return true;
    });
}

void AdsFixture::TearDown() {
    DevelopMenu::ADTest = false;
    tw::Frame::Reset();
    tw::ads::Simulation::Reset();
    GameSettings::Reload();
    world_.reset();
    // The log is released last, so messages from the rest of the teardown are still captured.
    log_.reset();
}

// Every call starts from the fixture file again, so changes from two calls do not add up. By the
// rules of a merge patch, keys not named keep their values and a null removes its key.
void AdsFixture::WriteSimulation(const std::string& changes) {
    tw::Json settings, patch;
    std::string error;
    ASSERT_TRUE(tw::ParseJson(testsupport::ReadFile(std::filesystem::path(TRIWORD_TEST_DIR) / "fixtures/ads/GameSettings.json"),
                          settings, error))
        << error;
    ASSERT_TRUE(tw::ParseJson(changes, patch, error)) << error;
    settings["simulatedAdverts"].merge_patch(patch);
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before Reload reads it.
    std::ofstream(adsContentDir / GameSettings::kFile) << settings.dump(2);
    GameSettings::Reload();
}

void AdsFixture::StartServices() {
    ASSERT_NE(tw::Templates::Instantiate("Templates/Services", nullptr), nullptr);
    Frames(1);
}

double AdsFixture::Now() { return tw::Time::RealTime(); }

void AdsFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) tw::Frame::Run(kStep);
}

// Stops at the first frame that reaches the time, so it can end slightly past it. A time already
// reached runs no frame.
void AdsFixture::RunUntil(double time) {
    while (tw::Time::RealTime() < time) tw::Frame::Run(kStep);
}

void AdsFixture::Tap(tw::Node& node) { testsupport::TapOn(node, kStep); }

tw::Node* AdsFixture::Advert() { return tw::Node::FindInScene("HouseAdvert"); }

void AdsFixture::TapClose() {
    tw::Node* close = tw::Node::FindInScene("HouseAdvert/Panel/CloseButton");
    ASSERT_NE(close, nullptr);
    // The button can be in the scene while it or a parent is inactive, and a player could not tap
    // it then.
    ASSERT_TRUE(close->ActiveInHierarchy()) << "the close button is not showing";
    Tap(*close);
}

// Counts information and errors together: two of one and one of the other give 3, where
// LoggedErrors counts only the errors.
int AdsFixture::Logged(const std::string& part) const {
    return log_->Count(tw::LogLevel::Info, part) + log_->Count(tw::LogLevel::Error, part);
}

int AdsFixture::LoggedErrors(const std::string& part) const { return log_->Count(tw::LogLevel::Error, part); }
