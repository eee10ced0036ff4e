#pragma once

#include "platform/audio/Audio.h"
#include "platform/audio/Vorbis.h"

#include <AL/al.h>

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

/// Plays a compressed clip on one source through a few short buffers, each decoded again once it has been played.
class OpenAlStream {
public:
    static constexpr std::size_t BUFFER_COUNT = 4;
    static constexpr float BUFFER_SECONDS = 0.05f;

    /// Decodes nothing yet: the first `Refill` opens the file at `position` seconds and starts the source, so that the
    /// game's thread never decodes.
    OpenAlStream(ALuint source, const CompressedClip& clip, float position, bool isLooping);
    OpenAlStream(const OpenAlStream&) = delete;
    OpenAlStream& operator=(const OpenAlStream&) = delete;
    /// Stops the source and takes its buffers back.
    ~OpenAlStream();

    /// A loop runs from the last frame into the first without a gap.
    void SetLooping(bool isLooping) { _isLooping = isLooping; }
    /// Decodes into every buffer that has been played, and starts the source again if it ran dry.
    void Refill();

    bool isPlaying() const;
    /// In seconds of the track.
    float position() const;

private:
    /// False, and logged, when the file cannot be decoded there.
    bool Open();
    /// False when nothing was left to decode into it.
    bool Fill(ALuint buffer);

    ALuint _source;
    /// For the log.
    std::string _path;
    std::shared_ptr<const std::string> _file;
    float _startPosition;
    std::optional<VorbisDecoder> _decoder;
    std::array<ALuint, BUFFER_COUNT> _buffers{};
    std::vector<ALuint> _free;
    /// The track's frame at which each queued buffer begins, the first queued first.
    std::deque<std::int64_t> _queuedStarts;
    std::vector<std::int16_t> _pcm;
    bool _isLooping;
    bool _hasEnded = false;
};

/// Keeps every stream fed: on a thread of its own, or only when asked. A stream is touched only under `mutex()`.
class StreamPump {
public:
    explicit StreamPump(bool hasThread);
    StreamPump(const StreamPump&) = delete;
    StreamPump& operator=(const StreamPump&) = delete;

    std::mutex& mutex() { return _mutex; }
    /// The caller holds the mutex, and removes the stream before it goes.
    void Add(OpenAlStream& stream);
    void Remove(const OpenAlStream& stream) { std::erase(_streams, &stream); }

    /// Refills every stream. Takes the mutex.
    void Pump();
    /// While the device is paused no buffer is played, and the thread sleeps until it is resumed. Takes the mutex.
    void SetPaused(bool isPaused);

private:
    /// Refills every stream now and then, and sleeps while there is none.
    void Run(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _streamAdded;
    std::vector<OpenAlStream*> _streams;
    /// Wakes the thread at once, so that a new stream starts within a frame of being played.
    bool _hasNewStream = false;
    bool _isPaused = false;
    /// Declared last, so that it stops first.
    std::jthread _thread;
};

} // namespace platform
