#include "bench/Measure.h"
#include "bench/Parks.h"
#include "framework/core/Vexlo.h"
#include "game/app/Core.h"
#include "game/park/VivarSection.h"
#include "game/ui/sections/SectionManager.h"
#include "platform/Log.h"
#include "platform/audio/SilentAudio.h"
#include "tools/drive/Driver.h"

#include <cstdlib>

namespace {

/// No frame of play may take more of a core than this, before rasterising.
constexpr double MAX_FRAME_CPU_US = 8000;
constexpr int ROUNDS = 4;

/// The processor time of this thread, which is the game's: the keyring, the reminders and the disk have their own.
double ThreadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

/// Each frame's processor time, whatever the frame held, and apart from that of the frames that went on to another
/// track of music.
class FrameMeter {
public:
    explicit FrameMeter(drive::Driver& game) : _game(game) {}

    void Frames(int count, const std::function<void()>& before = {}) {
        for (int frame = 0; frame < count; frame++) {
            const double start = ThreadCpuMicroseconds();
            if (frame == 0 && before)
                before();
            _game.Frames(1);
            benchmark::DoNotOptimize(Vexlo::instance->scene());
            Record(ThreadCpuMicroseconds() - start);
        }
    }

    /// The save that a pause writes, and the first frame after it.
    void PauseAndResume() {
        const double start = ThreadCpuMicroseconds();
        _game.Pause();
        _game.Resume();
        _game.Frames(1);
        Record(ThreadCpuMicroseconds() - start);
    }

    double worst() const { return _worst; }
    int frames() const { return _frames; }
    double worstTrackChange() const { return _worstTrackChange; }
    int trackChanges() const { return _trackChanges; }

private:
    void Record(double microseconds) {
        _worst = std::max(_worst, microseconds);
        _frames++;
        if (HasChangedTrack()) {
            _worstTrackChange = std::max(_worstTrackChange, microseconds);
            _trackChanges++;
        }
    }

    /// Whether the music went on to another track since the last look. Starting the first one, or the same one again
    /// after a pause, is no change.
    bool HasChangedTrack() {
        bool hasChanged = false;
        for (const platform::Event& event : _game.Events()) {
            if (event.kind != "music")
                continue;
            std::string track = event.Text("path");
            hasChanged = hasChanged || (!_track.empty() && track != _track);
            _track = std::move(track);
        }
        return hasChanged;
    }

    drive::Driver& _game;
    double _worst = 0;
    int _frames = 0;
    std::string _track;
    double _worstTrackChange = 0;
    int _trackChanges = 0;
};

/// The window's sound, so that a change of track costs what it costs in play: OpenAL, on its null output unless
/// ALSOFT_DRIVERS names another. It must be chosen before anything in the process opens OpenAL.
void HearTheMusic(drive::Driver& game) {
    setenv("ALSOFT_DRIVERS", "null", /*overwrite=*/0);
    game.machine.sound = drive::Sound::OpenAl;
}

/// Where no device opened, the run goes on silently: then the figures miss the cost of handing a track to the mixer.
void NoteAnySilence(benchmark::State& state) {
    if (dynamic_cast<const platform::SilentAudio*>(&platform::Audio::Get()))
        state.SetLabel("silent: OpenAL opened no device, so a change of track costs less than in play");
}

void ShowSection(SectionType type, SectionData data = {}) {
    Core::sectionManager->ShowSection(type, std::move(data));
}

/// A full park played through everything that makes a frame heavy: jumps from end to end, autosaves, pauses, and the
/// switches to a rescue trip, to the road game and back, each of which builds a whole section and changes the track
/// of music.
void WorstFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        platform::LogCapture log;
        TemporaryFolder folder;
        drive::Driver game(folder.path());
        HearTheMusic(game);
        bench::WriteFullPark(84);
        game.Start();
        NoteAnySilence(state);
        // The first frame builds the park at start-up, which the start's own figure covers.
        const double start = ThreadCpuMicroseconds();
        game.Frames(1);
        state.counters["firstFrameCpuUs"] = ThreadCpuMicroseconds() - start;
        FrameMeter meter(game);
        meter.Frames(120);
        RegionData* farm = Core::animalPedia->GetRegionWithSlug("Farm");
        for (int round = 0; round < ROUNDS; round++) {
            const VivarSection& park = *VivarSection::instance;
            for (const int lot : {park.adminIndex, park.endIndex, park.entranceIndex + 1, park.endIndex - 1})
                meter.Frames(30, [lot] { VivarSection::instance->GoToLot(lot, true); });
            meter.Frames(1, [] { Core::SaveAllData(); });
            meter.PauseAndResume();
            meter.Frames(120, [farm] { ShowSection(SectionType::Explore, farm); });
            meter.Frames(120, [] { ShowSection(SectionType::Vivar); });
            meter.Frames(120, [] { ShowSection(SectionType::Bus); });
            meter.Frames(120, [] { ShowSection(SectionType::Vivar); });
        }
        state.counters["frames"] = meter.frames();
        state.counters["trackChanges"] = meter.trackChanges();
        state.counters["worstTrackChangeCpuUs"] = meter.worstTrackChange();
        if (meter.trackChanges() == 0)
            state.SkipWithError("The run changed no track of music");
        bench::ReportLimit(state, "worstFrameCpuUs", meter.worst(), MAX_FRAME_CPU_US);
    }
}

} // namespace

BENCHMARK(WorstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
