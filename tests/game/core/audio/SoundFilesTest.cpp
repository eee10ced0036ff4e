/*
 * Checks the game's sounds from two sides. One test plays the cues in a running game, gathers the
 * paths that the game reports and those that could not be opened, adds the songs' paths from the
 * catalogue, and compares the result with what lies in the Audio folder. The other reads each file
 * of that folder, decodes it where it is compressed, and checks its format, length, level and
 * ends. Both take their files from SoundFiles, whose paths are relative to the resource root and
 * so compare directly with the paths in use.
 */
#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/AnimalPedia.h"
#include "game/catalogue/RegionData.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/audio/MusicPlayer.h"
#include "game/core/economy/CoinType.h"
#include "platform/Resources.h"
#include "platform/audio/Vorbis.h"
#include "platform/audio/Wav.h"
#include "tests/play/PlayTest.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <set>

namespace {

using F = FXPlayer;

// clang-format off
constexpr void (*PLAIN_CUES[])() = {
    F::PopupOpen, F::NormalButtonTap, F::MinimapPlotTap, F::DisabledButtonTap, F::PanelSlideOpen, F::PanelSlideClosed,
    F::ShowToast, F::CloseToast, F::DragHatToStorage, F::DragHatFromStorage, F::ResetGame, F::TimeRewind,
    F::PenFinishedConstruction, F::WakeUpAnimals, F::DoHurry, F::Tip_Throw, F::MooBubble_Visitor, F::OpenHangar,
    F::BusTap, F::BusCorrectTaps, F::GotNewCardNotification, F::OpenCard, F::OpenPaperReviewPopup, F::OpenKJNews,
    F::GotTierUpgrade, F::GotTrophyGarden, F::MissingAnimal_OpenCard, F::MissingAnimal_ExclamationMarkTick,
    F::MissingAnimal_FoundAll, F::LostHat_OpenCard, F::LostHat_Found, F::LostHat_BuyHat, F::LostHat_Reward,
    F::HappyEvent_OpenCard, F::HappyEvent_Complete, F::SellAnimal_OpenCard, F::SellAnimal_Complete, F::QuestComplete,
    F::RefreshQuests, F::DoCoinBurst, F::DoGlimBurst, F::BuyIAP, F::PiggyAddGlim, F::PiggyAddGlimButFull,
    F::PiggyHitCap, F::RescueStart, F::RescueRevealGrid, F::RescueTileTap, F::CollectAnimalToken, F::OutOfScratches,
    F::GotMoreAttempts, F::RescueDone, F::AnimalUpped, F::AnimalLeveled, F::AddAnimalToVivar, F::DonateAnimalTap,
    F::SendToSpaceTap, F::BusSectionStart, F::BusPickMode, F::BusStart, F::BusFlap, F::BusExplode,
    F::BusBeatHighscore, F::BusFinishWithHighscore,
};
// clang-format on

/// The compiled assets, and what was looked for in them in vain.
struct WatchedResources final : platform::Resources {
    // Finishes the base class's read at once, so that a miss is known here, and hands the result
    // on as a read that is already done. A miss still goes back to the caller as an empty file.
    std::unique_ptr<platform::ResourceRead> Open(std::string_view path) const override {
        auto file = Resources::Open(path)->Finish();
        if (!file)
            missing.emplace(path);
        return platform::ResourceRead::Done(std::move(file));
    }

    // Mutable because Open is const; a path looked for in vain several times is kept once.
    mutable std::set<std::string> missing;
};

// Needs a started game, as the coins, animals and regions that it passes come from the loaded
// catalogue.
void PlayEveryCue() {
    for (const auto cue : PLAIN_CUES)
        cue();
    // These take a number, so they do not fit in PLAIN_CUES, whose entries take nothing.
    for (const auto cue : {F::ShowRescueTab, F::OpenMoreAttempts, F::RescueGameOver, F::RewardPopupOpen})
        cue(0);
    for (const CoinType& coin : CoinType::allCoinTypes) {
        F::Tip_Collect(&coin);
        F::RescueRevealCoin(&coin);
    }
    for (const AnimalData* animal : Core::animalPedia->allAnimals) {
        F::RescueRevealAnimal(animal);
        F::MissingAnimal_FoundSingle(animal);
    }
    for (const RegionData* region : Core::animalPedia->regions)
        F::BuyAircraft(&region->aircraft);
    // Played once already with the plain cues. It is repeated because a clip that no call happens
    // to reach would count below as a file without a use.
    for (int i = 0; i < 50; i++)
        F::MooBubble_Visitor();
    F::StartCrowdLoop();
    F::SlideVivar(1);
    F::BusPassCar(1);
    F::PlayAnimalSleepSound(1, 0);
}

// Lists the files at any depth below Audio, with their extensions, as in
// "Audio/Music/HappyDay.ogg". The order is whatever the file system gives, so callers must not
// rely on it.
std::vector<std::filesystem::path> SoundFiles() {
    std::vector<std::filesystem::path> paths;
    const auto root = platform::Resources().root();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Audio")) {
        if (entry.is_regular_file())
            paths.push_back(entry.path().lexically_relative(root));
    }
    return paths;
}

using SoundFilesInPlay = PlayTest;

// The game says nothing about a missing clip.
TEST_F(SoundFilesInPlay, EveryCueVoiceAndTrackHasAFileAndEveryFileAUse) {
    Start();
    // Made after the start, so it records only what is looked for from here on.
    const WatchedResources resources;
    PlayEveryCue();
    // Gives the game time to open and report the clips before the report is read.
    Wait(1);
    const auto root = platform::Resources().root();
    std::set<std::string> used;
    // The reported paths have no extension. One with neither kind of file becomes an ".ogg" path
    // that is not in the folder, and so fails the comparison below.
    for (const std::string& path : Reported("sound", "path"))
        used.insert(path + (std::filesystem::exists(root / (path + ".wav")) ? ".wav" : ".ogg"));
    // The songs are not played here; their paths are built from the catalogue, and only the
    // comparison with the folder proves that the files exist.
    for (const MusicSong& song :
         {MusicPlayer::IN_VIVAR, MusicPlayer::GROOVA, MusicPlayer::STORE, MusicPlayer::BUS_MENU, MusicPlayer::BUS_GAME})
        used.insert("Audio/Music/" + song.resourcePath + ".ogg");
    for (const RegionData* region : Core::animalPedia->regions)
        used.insert("Audio/Music/" + region->song.resourcePath + ".ogg");

    const auto files = SoundFiles();
    // A long effect is looked for as a WAV file before it is found as an Ogg one.
    std::set<std::string> missing;
    // Drops a missing "X.wav" when "X.ogg" is in use; the 4 is the length of ".wav".
    std::ranges::copy_if(resources.missing, std::inserter(missing, missing.end()), [&](const std::string& path) {
        return !path.ends_with(".wav") || !used.contains(path.substr(0, path.size() - 4) + ".ogg");
    });
    EXPECT_THAT(missing, testing::IsEmpty());
    // Fails both ways: a path only in the first set is a sound without a file, and one only in the
    // second is a file without a use.
    EXPECT_EQ(used, std::set<std::string>(files.begin(), files.end()));
    // The two sets could shrink together and still be equal, so the number is fixed here and has
    // to change whenever a sound is added or removed.
    EXPECT_EQ(used.size(), 149u);
}

// The first row whose text occurs in the path wins, so the order matters:
// "Audio/Music/HappyDay.ogg" also contains "Music/", but gets 60 to 120 seconds. The empty text of
// the last row occurs in any path, so the search always finds a row.
std::pair<float, float> AllowedSeconds(const std::string& path) {
    const std::tuple<const char*, float, float> limits[] = {
        {"HappyDay", 60, 120},   {"Music/", 20, 90},    {"Aircraft_", 2.6f, 4},
        {"TimeMachine", 10, 12}, {"CrowdLoop", 10, 20}, {"", 0.05f, 3},
    };
    const auto* limit =
        std::ranges::find_if(limits, [&](const auto& row) { return path.find(std::get<0>(row)) != path.npos; });
    return {std::get<1>(*limit), std::get<2>(*limit)};
}

// Checks one channel of interleaved 16-bit samples. There must be at least one frame, as the count
// is a divisor.
void ExpectCleanChannel(const platform::Wav& wav, int channel, bool isLoop) {
    const auto count = static_cast<long>(wav.frameCount());
    // Wraps around the ends, so frame -1 is the last one and frame `count` the first. With two
    // channels, channel 1 of frame 3 starts at byte (3 * 2 + 1) * 2 = 14. The bytes are copied
    // because they need not be aligned for a 16-bit read.
    const auto at = [&](long frame) {
        std::int16_t sample;
        std::memcpy(&sample, wav.pcm.data() + ((frame + count) % count * wav.channels + channel) * 2, 2);
        return sample / 32768.0;
    };
    double sum = 0, peak = 0;
    for (long i = 0; i < count; i++) {
        const double sample = at(i);
        sum += sample;
        peak = std::max(peak, std::abs(sample));
    }
    EXPECT_GT(peak, 0.1);
    EXPECT_LT(peak, 0.9);
    // A mean away from zero would be a constant offset in the wave.
    EXPECT_NEAR(sum / count, 0, 0.001);
    // A sound that is not looped starts from silence and ends in it, so a first or last sample
    // away from zero would click.
    if (!isLoop) {
        EXPECT_NEAR(at(0), 0, 0.001);
        EXPECT_NEAR(at(-1), 0, 0.001);
        return;
    }

    // At the seam the wave bends no more sharply than it does just before, and it has not been faded to hide a join.
    const auto bend = [&](long i) { return std::abs(at(i - 1) - 2 * at(i) + at(i + 1)); };
    double sharpestBefore = 0, loudestBefore = 0;
    // Frames -200 to -2 are the end of the track. The bend at -2 reads no further than frame -1,
    // so none of these touches the seam, while the bends at -1 and 0 both reach across it.
    for (long i = -200; i < -1; i++) {
        sharpestBefore = std::max(sharpestBefore, bend(i));
        loudestBefore = std::max(loudestBefore, std::abs(at(i)));
    }
    EXPECT_LT(std::max(bend(-1), bend(0)), 1.5 * sharpestBefore + 0.001);
    EXPECT_GT(loudestBefore, 0.002);
}

/// The samples that a track decodes to, whole, as a WAV file holds them.
std::string Decode(const std::string& file, int& channels, int& sampleRate) {
    platform::VorbisDecoder decoder(std::make_shared<const std::string>(file));
    channels = decoder.track().channels;
    sampleRate = decoder.track().sampleRate;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(decoder.track().frameCount * channels));
    // The whole track has to come out in one read; the count is in frames, not in samples.
    EXPECT_EQ(decoder.Read(samples), decoder.track().frameCount);
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(std::int16_t)};
}

TEST(SoundFiles, AreCleanAndAllDifferent) {
    const platform::Resources resources;
    std::set<std::size_t> hashes;
    for (const std::string path : SoundFiles()) {
        SCOPED_TRACE(path);
        const std::string file = resources.Read(path).value();
        const bool isMusic = path.starts_with("Audio/Music/");
        const bool isCompressed = path.ends_with(".ogg");
        // Declared outside the branch, like the file, so that both outlive `wav` and its samples
        // stay valid even if it only refers to them.
        std::string decoded;
        std::optional<platform::Wav> wav;
        if (isCompressed) {
            // Ends the test at a file that is no usable track, before a decoder is built on it.
            ASSERT_TRUE(platform::VorbisTrack::Inspect(std::make_shared<const std::string>(file)));
            wav.emplace();
            decoded = Decode(file, wav->channels, wav->sampleRate);
            wav->pcm = decoded;
        } else {
            wav = platform::Wav::Parse(file);
        }
        ASSERT_TRUE(wav);
        // The hash is of the whole file, so the same clip stored under two names fails.
        EXPECT_TRUE(hashes.insert(std::hash<std::string>()(file)).second);

        EXPECT_EQ(wav->channels, isMusic ? 2 : 1);
        // An equality, so it also refuses a compressed effect that is shorter than half a second.
        EXPECT_EQ(isCompressed, isMusic || wav->seconds() >= 0.5f)
            << "music and long effects are held compressed, and short effects play from memory at once";
        const auto [shortest, longest] = AllowedSeconds(path);
        EXPECT_GE(wav->seconds(), shortest);
        EXPECT_LE(wav->seconds(), longest);
        for (int channel = 0; channel < wav->channels; channel++)
            ExpectCleanChannel(*wav, channel, isMusic || path.ends_with("CrowdLoop.ogg"));
    }
}

} // namespace
