// The game's sound: the Audio facade over the music and effect players of
// the "Audio" object (made from its real template), what reaches the audio
// output, and the object's survival across scene changes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "frontend/Audio.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_player.h"
#include "platform/core/frame.h"
#include "platform/core/keep_across_scenes.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/io/files.h"
#include "platform/io/templates.h"

using namespace tw;

namespace {

// An output that keeps what each channel is doing, as a backend would.
class RecordingOutput : public AudioOutput {
public:
    // The last state of one channel. Playing and muted are kept apart, because a muted sound goes
    // on running.
    struct Channel {
        std::string clip;
        bool loop = false, playing = false, muted = false;
        // Counts calls of Play, which tells a sound that was restarted from one that simply went
        // on.
        int starts = 0;
        bool Heard() const { return playing && !muted; }
    };
    // A channel gets its entry with the first call that names it, so a missing key proves that
    // nothing reached the output for that player.
    std::map<int, Channel> channels;

    // Leaves muted as it is, so a mute sent before the first sound still holds once it starts.
    void Play(int id, const std::string& clip, bool loop) override {
        Channel& c = channels[id];
        c.clip = clip;
        c.loop = loop;
        c.playing = true;
        ++c.starts;
    }
    // Clip and loop stay as they were, so a test can still see what was stopped.
    void Stop(int id) override { channels[id].playing = false; }
    void SetMute(int id, bool muted) override { channels[id].muted = muted; }
};

class AudioTest : public ::testing::Test {
protected:
    // The content folder and the installed output are global. The folder is remembered here and
    // both are set before a test makes its audio object.
    void SetUp() override {
        Frame::Reset();
        savedContent_ = Files::ContentFolder();
        Files::SetContentFolder(TRIWORD_CONTENT_DIR);
        AudioOutput::Install(&output);
    }
    void TearDown() override {
        // Resets the frame state while the output is still installed, then undoes the global
        // settings. The output is a member of this fixture, so it must be uninstalled before the
        // fixture is destroyed.
        Frame::Reset();
        // The scene change test installs a builder, and without this it would stay for the tests
        // that follow.
        Scene::SetBuilder(nullptr);
        AudioOutput::Install(nullptr);
        Files::SetContentFolder(savedContent_);
    }

    // No parent is given, so the object becomes a root of the scene and is found under the plain
    // path "Audio".
    static Node* MakeAudio() { return Templates::Instantiate("Templates/Audio", nullptr); }
    // Gives null both when the node is missing and when it has no player, so tests that doubt the
    // object must check the result before using it.
    static AudioPlayer* PlayerAt(const char* path) {
        Node* node = Node::FindInScene(path);
        return node ? node->GetComponent<AudioPlayer>() : nullptr;
    }
    // Indexing the map creates the entry when it is absent. A test that wants to show an untouched
    // channel therefore has to use count with the id instead.
    RecordingOutput::Channel& ChannelOf(const AudioPlayer* player) {
        return output.channels[player->ChannelId()];
    }

    RecordingOutput output;

private:
    std::filesystem::path savedContent_;
};

TEST_F(AudioTest, TemplateMakesTheKeptAudioObjectWithItsTwoPlayers) {
    EXPECT_TRUE(Templates::Check("Templates/Audio").empty());
    Node* audio = MakeAudio();
    ASSERT_NE(audio, nullptr);
    EXPECT_NE(audio->GetComponent<KeepAcrossScenes>(), nullptr);
    EXPECT_TRUE(Scene::IsKept(audio));
    AudioPlayer* music = PlayerAt("Audio/Music");
    AudioPlayer* effect = PlayerAt("Audio/SoundEffect");
    ASSERT_NE(music, nullptr);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(music->clip, "Audio/Game");
    EXPECT_TRUE(music->loop);
    // With a shared channel, stopping or muting the effects would do the same to the music.
    EXPECT_NE(music->ChannelId(), effect->ChannelId());
}

TEST_F(AudioTest, MusicPlaysTheNamedPieceFromItsStart) {
    MakeAudio();
    Audio::MusicPlay(MusicType::Game, true);
    Audio::MusicPlay(MusicType::Game, true);
    const auto& music = ChannelOf(PlayerAt("Audio/Music"));
    EXPECT_EQ(music.clip, "Audio/Game");
    EXPECT_TRUE(music.loop);
    EXPECT_TRUE(music.Heard());
    EXPECT_EQ(music.starts, 2);  // a second call restarts it
}

TEST_F(AudioTest, ACardPlacedWhileTypingReplacesTheKeySoundUntilTheTypingStopsIt) {
    MakeAudio();
    AudioPlayer* effect = PlayerAt("Audio/SoundEffect");
    Audio::EffectPlay(SoundEffect::Key, true);
    // The effect player holds one sound at a time, so this call takes over the channel and also
    // ends the looping that the key sound asked for.
    Audio::EffectPlay(SoundEffect::AnswerUp, false);
    EXPECT_EQ(ChannelOf(effect).clip, "Audio/AnswerUp");
    EXPECT_FALSE(ChannelOf(effect).loop);
    EXPECT_TRUE(effect->IsPlaying());

    // Stops whatever the effect player has now, here AnswerUp, although the loop was started for
    // Key.
    Audio::EffectStop();
    EXPECT_FALSE(ChannelOf(effect).playing);
    EXPECT_FALSE(effect->IsPlaying());
    // No "stop" is recorded between the two plays: the second replaces the first directly.
    EXPECT_EQ(effect->History(),
              (std::vector<std::string>{"play Audio/Key loop", "play Audio/AnswerUp", "stop"}));
    EXPECT_EQ(output.channels.count(PlayerAt("Audio/Music")->ChannelId()), 0u);  // music untouched
}

TEST_F(AudioTest, EveryEffectPlaysItsOwnResource) {
    MakeAudio();
    AudioPlayer* effect = PlayerAt("Audio/SoundEffect");
    const std::vector<std::pair<SoundEffect, std::string>> effects = {
        {SoundEffect::AnswerUp, "Audio/AnswerUp"},         {SoundEffect::AnswerDown, "Audio/AnswerDown"},
        {SoundEffect::Key, "Audio/Key"},                   {SoundEffect::Answer_Error, "Audio/Answer_Error"},
        {SoundEffect::Answer_Correct, "Audio/Answer_Correct"}, {SoundEffect::ButtonCLick, "Audio/ButtonCLick"}};
    // Nothing is stopped between the rounds, so each resource has to displace the one before it.
    for (const auto& [value, resource] : effects) {
        Audio::EffectPlay(value, false);
        EXPECT_EQ(ChannelOf(effect).clip, resource);
    }
}

TEST_F(AudioTest, MutedEffectsPlaySilentlyAndUnmutingMakesThemHeard) {
    MakeAudio();
    AudioPlayer* effect = PlayerAt("Audio/SoundEffect");
    Audio::SetSoundEffectActive(false);
    Audio::EffectPlay(SoundEffect::Key, true);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_TRUE(ChannelOf(effect).playing);
    EXPECT_FALSE(ChannelOf(effect).Heard());

    // Unmuting changes the channel that is already running. A start count of 2 would mean the
    // sound had begun again from the top.
    Audio::SetSoundEffectActive(true);
    EXPECT_TRUE(ChannelOf(effect).Heard());
    EXPECT_EQ(ChannelOf(effect).starts, 1);  // heard where it is, not restarted
}

TEST_F(AudioTest, MutingTheMusicBeforeAnyMusicStillReachesItsPlayer) {
    MakeAudio();
    // Comes before any MusicPlay on purpose: the mute must find the player by itself and be kept
    // until the music starts.
    Audio::SetMusicActive(false);
    AudioPlayer* music = PlayerAt("Audio/Music");
    EXPECT_TRUE(music->mute);
    Audio::MusicPlay(MusicType::Game, true);
    EXPECT_TRUE(ChannelOf(music).playing);
    EXPECT_FALSE(ChannelOf(music).Heard());
}

TEST_F(AudioTest, MissingAudioObjectIsReportedOnceAndRefoundWhenItComesBack) {
    Node* audio = MakeAudio();
    // These two calls let the facade find both players while the object exists. Without them the
    // calls after the removal would not show that players found earlier are given up.
    Audio::SetMusicActive(true);
    Audio::SetSoundEffectActive(true);
    audio->Remove();
    Frame::Run(1 / 60.f);  // frees it: the players found before are gone

    LogCapture log;
    Audio::MusicPlay(MusicType::Game, true);
    Audio::EffectPlay(SoundEffect::Key, true);
    Audio::EffectStop();
    Audio::SetMusicActive(false);
    Audio::SetSoundEffectActive(false);
    // Five calls find no audio object, yet only the first is reported.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "\"Audio\""), 1);

    // The facade looks again once the object is back, and the error count stays at 1 because this
    // call succeeds.
    MakeAudio();
    Audio::EffectPlay(SoundEffect::ButtonCLick, false);
    EXPECT_TRUE(ChannelOf(PlayerAt("Audio/SoundEffect")).Heard());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(AudioTest, SoundNumberOutsideTheEnumPlaysNothing) {
    MakeAudio();
    LogCapture log;
    // The cast makes a value that matches no enumerator. It must be reported by its number and
    // must not fall through to some clip.
    Audio::EffectPlay(static_cast<SoundEffect>(9), false);
    EXPECT_EQ(log.Count(LogLevel::Error, "9"), 1);
    EXPECT_FALSE(PlayerAt("Audio/SoundEffect")->IsPlaying());
}

TEST_F(AudioTest, AudioObjectOutlivesSceneChangesAndTheNextScenesCopyIsDropped) {
    // The builder makes an audio object for every scene, as the game's scenes would, so loading
    // the second one meets the copy kept from the first.
    Scene::SetBuilder([](const std::string& name) {
        Node::Create(name + "Canvas");
        MakeAudio();
        return true;
    });
    ASSERT_TRUE(Scene::LoadNow("Home"));
    // A Ref, so that the test can tell the first object surviving from another one of the same
    // name taking its place.
    Ref<Node> audio = Node::FindInScene("Audio");
    Audio::MusicPlay(MusicType::Game, true);
    AudioPlayer* music = PlayerAt("Audio/Music");

    // Load, unlike LoadNow, does not switch at once; the frames below carry out the change.
    Scene::Load("Level");
    Frame::Run(1 / 60.f);
    Frame::Run(1 / 60.f);

    ASSERT_TRUE(audio);
    EXPECT_EQ(Node::FindInScene("Audio"), audio.Get());
    int audioRoots = 0;
    // The comparison adds 1 for each root of that name, so a second copy left in the scene would
    // give 2.
    for (const auto& root : Scene::Roots()) audioRoots += root->Name() == "Audio";
    EXPECT_EQ(audioRoots, 1);
    EXPECT_EQ(Node::FindInScene("HomeCanvas"), nullptr);
    EXPECT_NE(Node::FindInScene("LevelCanvas"), nullptr);

    // The music goes on across the change, on the same player.
    EXPECT_TRUE(ChannelOf(music).Heard());
    EXPECT_EQ(ChannelOf(music).starts, 1);
    // Reaches the surviving player, so the facade did not hold on to the dropped copy.
    Audio::SetMusicActive(false);
    EXPECT_TRUE(music->mute);
}

TEST_F(AudioTest, DisablingAPlayerStopsItAndAPlayerOffTheSceneRefusesToPlay) {
    MakeAudio();
    AudioPlayer* effect = PlayerAt("Audio/SoundEffect");
    Audio::EffectPlay(SoundEffect::Key, true);
    // Disabling has to stop the looping sound at the output too, not just mark the player as idle.
    effect->SetEnabled(false);
    EXPECT_FALSE(ChannelOf(effect).playing);
    EXPECT_FALSE(effect->IsPlaying());

    LogCapture log;
    // The disabled player is asked to play again: the request is refused with an error naming its
    // path, and the channel stays silent.
    Audio::EffectPlay(SoundEffect::Key, true);
    EXPECT_EQ(log.Count(LogLevel::Error, "Audio/SoundEffect"), 1);
    EXPECT_FALSE(ChannelOf(effect).playing);
}

TEST_F(AudioTest, ClipNamesOutsideTheContentFolderAreRefused) {
    MakeAudio();
    AudioPlayer* effect = PlayerAt("Audio/SoundEffect");
    LogCapture log;
    // Four names that lead to no file inside the folder: an empty one, one that climbs at the
    // start, an absolute one, and one that enters Audio and then climbs two levels, ending above
    // the folder. Each gives one error.
    for (const char* clip : {"", "../secrets", "/etc/passwd", "Audio/../../x"}) {
        effect->SetClip(clip);
        effect->Play();
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot play clip"), 4);
    // The clips were refused before the output was called, so this player's channel has no entry
    // at all.
    EXPECT_EQ(output.channels.count(effect->ChannelId()), 0u);
}

}  // namespace
