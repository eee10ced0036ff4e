#include "bench/Measure.h"
#include "platform/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/OpenAlAudio.h"

namespace {

/// A frame has 8 ms, and starting a track is one thing among many in it.
constexpr double MAX_FRAME_US = 1500;
/// The stream's first feed, on the audio's thread, comes before anything is heard; a buffer lasts 50 ms.
constexpr double MAX_FIRST_FEED_US = 5000;
constexpr int ROUNDS = 50;

/// The park's track, the longest, started at a stored position. The game's thread checks its pages and hands it to
/// the mixer, and the stream's first feed opens it there and decodes four buffers. Its file has been read in the
/// frames before.
void StartATrack(benchmark::State& state) {
    const auto file = platform::Resources().Read("Audio/Music/HappyDay.ogg");
    platform::LoopbackAudio mixer;
    platform::AudioSource source(platform::AudioSource::Kind::Music);
    source.SetLooping(true);
    bench::Stopwatch frame, firstFeed;
    for ([[maybe_unused]] auto round : state) {
        source.SetClip(nullptr);
        auto copy = file;
        frame.Time([&] {
            source.SetClip(mixer.MakeClip("Audio/Music/HappyDay", std::move(copy)));
            source.Play(30);
        });
        firstFeed.Time([&] { mixer.Render(0.001f); });
    }
    bench::ReportLimit(state, "frameUs", frame.MedianMicroseconds(), MAX_FRAME_US);
    bench::ReportLimit(state, "firstFeedUs", firstFeed.MedianMicroseconds(), MAX_FIRST_FEED_US);
}

} // namespace

BENCHMARK(StartATrack)->Iterations(ROUNDS)->Unit(benchmark::kMicrosecond);
