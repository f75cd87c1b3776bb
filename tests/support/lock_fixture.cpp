/*
 * Adds the lock terms to the content folder that the base suite has set up, and reads the sound
 * effects back from the scene's audio player history.
 */
#include "support/lock_fixture.h"

#include <algorithm>
#include <filesystem>

#include "platform/audio/audio_player.h"
#include "platform/core/node.h"

namespace fs = std::filesystem;

void LockFixture::SetUpTestSuite() {
    LampsAndKeysFixture::SetUpTestSuite();
    const fs::path terms = "Localization/LockDevices.tsv";
    fs::copy_file(fs::path(TRIWORD_CONTENT_DIR) / terms, ContentDir() / terms, fs::copy_options::overwrite_existing);
}

std::vector<std::string> LockFixture::EffectsPlayed() {
    tw::Node* player = tw::Node::FindInScene("Audio/SoundEffect");
    if (!player || !player->GetComponent<tw::AudioPlayer>()) return {};
    return player->GetComponent<tw::AudioPlayer>()->History();
}

int LockFixture::TimesPlayed(const std::string& effect) {
    const std::vector<std::string> played = EffectsPlayed();
    // Whole entries are compared, so "Answer_Error" counts "play Audio/Answer_Error" and no longer
    // name; without a player the count is 0.
    return static_cast<int>(std::count(played.begin(), played.end(), "play Audio/" + effect));
}
