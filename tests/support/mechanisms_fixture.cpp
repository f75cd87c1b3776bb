/*
 * Lays the game's public event templates, terms and settings over the fixture level's content, and
 * lets tests press on parts of a board. PressOn and Lift are two halves of one gesture, so a test
 * can move or wait in between.
 */
#include "support/mechanisms_fixture.h"

#include <filesystem>
#include <stdexcept>

#include "platform/input/input.h"

namespace fs = std::filesystem;

void MechanismsFixture::SetUpTestSuite() {
    EventFixture::SetUpTestSuite();
    const fs::path game = TRIWORD_CONTENT_DIR, dir = ContentDir();
    fs::copy(game / "Templates/Game/Event/Public", dir / "Templates/Game/Event/Public",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const char* file : {"Localization/Mechanisms.tsv", "Localization/Flow.tsv", "Settings/GameSettings.json"}) {
        fs::create_directories((dir / file).parent_path());
        fs::copy_file(game / file, dir / file, fs::copy_options::overwrite_existing);
    }
}

tw::Node& MechanismsFixture::Part(const tw::Component& owner, const std::string& path) {
    tw::Node* part = owner.GetNode().Find(path);
    if (!part) throw std::runtime_error("no " + path + " under " + owner.GetNode().Path());
    return *part;
}

void MechanismsFixture::PressOn(tw::Node& node) {
    tw::Input::PointerPressed(tw::Input::kMouse, node.ScreenRect().Center());
    Frames(1);
}

void MechanismsFixture::Lift() {
    // Releases at the pointer's current position, not at the pressed centre, so a drag made since
    // PressOn ends where it got to.
    tw::Input::PointerReleased(tw::Input::kMouse, tw::Input::PointerPosition(tw::Input::kMouse));
    Frames(1);
}
