#include "support/lock_fixture.h"

#include <algorithm>
#include <filesystem>

#include "platform/audio/audio_player.h"
#include "platform/core/node.h"

namespace fs = std::filesystem;

void LockFixture::SetUpTestSuite() {
    EventFixture::SetUpTestSuite();
    const fs::path game = TRIWORD_CONTENT_DIR;
    const fs::path dir = ContentDir();
    fs::copy(game / "Templates/Game/Event/Public", dir / "Templates/Game/Event/Public",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const auto& file : fs::directory_iterator(game / "Localization"))
        if (file.path().filename().string().rfind("Lock", 0) == 0)
            fs::copy_file(file.path(), dir / "Localization" / file.path().filename(),
                          fs::copy_options::overwrite_existing);
}

std::vector<std::string> LockFixture::EffectsPlayed() {
    tw::Node* player = tw::Node::FindInScene("Audio/SoundEffect");
    if (!player || !player->GetComponent<tw::AudioPlayer>()) return {};
    return player->GetComponent<tw::AudioPlayer>()->History();
}

int LockFixture::TimesPlayed(const std::string& effect) {
    const std::vector<std::string> played = EffectsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), "play Audio/" + effect));
}
