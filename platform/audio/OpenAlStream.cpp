/*
 * Streams compressed clips to OpenAL sources a short buffer at a time. `StreamPump` calls `Refill`
 * on its streams under its mutex, from its thread or from `Pump`. The first `Refill` opens the
 * decoder, and later ones take played buffers off the queue, decode into them and queue them
 * again. `_queuedStarts` mirrors OpenAL's queue, so position and playing state can be worked out
 * from it.
 */
#include "platform/audio/OpenAlStream.h"

#include "platform/Log.h"

#include <chrono>
#include <cmath>

namespace platform {
namespace {

/// A buffer lasts five times as long, so the thread is never late by more than one.
constexpr auto PUMP_INTERVAL = std::chrono::milliseconds(10);

} // namespace

OpenAlStream::OpenAlStream(ALuint source, const CompressedClip& clip, float position, bool isLooping)
    : _source(source), _path(clip.path()), _file(clip.file()), _startPosition(position), _isLooping(isLooping) {
    alGenBuffers(BUFFER_COUNT, _buffers.data());
    _free.assign(_buffers.rbegin(), _buffers.rend());
}

bool OpenAlStream::Open() {
    try {
        _decoder.emplace(_file);
    } catch (const std::runtime_error& error) {
        Log("{} stays silent: {}", _path, error.what());
        return false;
    }
    const VorbisTrack& track = _decoder->track();
    const auto frame = static_cast<std::int64_t>(std::llround(_startPosition * static_cast<float>(track.sampleRate)));
    // A fresh decoder already stands at frame 0, so only a later start seeks. A start past the end
    // wraps: 70 s into a 60 s track begins at 10 s.
    if (frame > 0 && !_decoder->Seek(frame % track.frameCount)) {
        Log("{} stays silent: it cannot be decoded at {} s", _path, _startPosition);
        return false;
    }
    // One buffer's worth of samples: at 44100 Hz 0.05 s is 2205 frames, so 4410 samples in stereo.
    _pcm.resize(static_cast<std::size_t>(std::ceil(BUFFER_SECONDS * static_cast<float>(track.sampleRate))) *
                static_cast<std::size_t>(track.channels));
    return true;
}

OpenAlStream::~OpenAlStream() {
    // OpenAL refuses to delete a buffer that a source still holds, so the queue is detached first.
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, AL_NONE);
    alDeleteBuffers(BUFFER_COUNT, _buffers.data());
}

void OpenAlStream::Refill() {
    // Opening failed before. Without this the file would be opened and the failure logged again on
    // each pass.
    if (_hasEnded && !_decoder)
        return;
    if (!_decoder && !Open()) {
        // `Open` can fail after the decoder was made. Ended without a decoder is the state that
        // `isPlaying` and `position` read as failed.
        _decoder.reset();
        _hasEnded = true;
        return;
    }
    ALint processed = 0;
    alGetSourcei(_source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && !_queuedStarts.empty(); processed--) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        _queuedStarts.pop_front();
        _free.push_back(buffer);
    }
    // A buffer leaves `_free` only once it is queued, so one that got no sound waits there.
    while (!_free.empty() && Fill(_free.back()))
        _free.pop_back();
    ALint state = AL_STOPPED;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    // Covers the first start as well as a source that stopped because its queue ran out.
    if (state != AL_PLAYING && !_queuedStarts.empty())
        alSourcePlay(_source);
}

bool OpenAlStream::Fill(ALuint buffer) {
    const VorbisTrack& track = _decoder->track();
    const auto channels = static_cast<std::size_t>(track.channels);
    const std::int64_t start = _decoder->frame();
    std::size_t frames = 0;
    // Goes on across the seek to 0, so one buffer can hold the track's last 205 frames and then
    // its first 2000.
    while (!_hasEnded && frames * channels < _pcm.size()) {
        const auto read = _decoder->Read(std::span(_pcm).subspan(frames * channels));
        if (!read) {
            Log("{} broke off where it is damaged", _path);
            _hasEnded = true;
        } else if (*read > 0) {
            frames += *read;
        } else if (!_isLooping || !_decoder->Seek(0)) {
            _hasEnded = true;
        }
    }
    if (frames == 0)
        return false;
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, _pcm.data(),
                 static_cast<ALsizei>(frames * channels * sizeof(std::int16_t)), track.sampleRate);
    alSourceQueueBuffers(_source, 1, &buffer);
    _queuedStarts.push_back(start);
    return true;
}

bool OpenAlStream::isPlaying() const {
    // A stream waiting for its first `Refill` counts as playing, or it would seem finished as soon
    // as it was started.
    if (!_decoder)
        return !_hasEnded;
    ALint state = AL_STOPPED;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || !_queuedStarts.empty();
}

float OpenAlStream::position() const {
    if (!_decoder)
        return _hasEnded ? 0 : _startPosition;
    if (_queuedStarts.empty())
        return 0;
    // The offset counts from the front of the queue. In a looping track of 44100 frames, a front
    // buffer from 43000 and an offset of 2000 give frame 900.
    ALint offset = 0;
    alGetSourcei(_source, AL_SAMPLE_OFFSET, &offset);
    const VorbisTrack& track = _decoder->track();
    return static_cast<float>((_queuedStarts.front() + offset) % track.frameCount) /
           static_cast<float>(track.sampleRate);
}

StreamPump::StreamPump(bool hasThread) {
    if (hasThread)
        _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void StreamPump::Add(OpenAlStream& stream) {
    _streams.push_back(&stream);
    _hasNewStream = true;
    _streamAdded.notify_one();
}

void StreamPump::Pump() {
    const std::lock_guard lock(_mutex);
    for (OpenAlStream* stream : _streams)
        stream->Refill();
}

void StreamPump::SetPaused(bool isPaused) {
    {
        const std::lock_guard lock(_mutex);
        _isPaused = isPaused;
    }
    _streamAdded.notify_one();
}

void StreamPump::Run(const std::stop_token& stop) {
    // The lock is held except while waiting, which is when other threads can add, remove or query
    // streams. A stop request ends either wait.
    std::unique_lock lock(_mutex);
    while (!stop.stop_requested()) {
        _hasNewStream = false;
        for (OpenAlStream* stream : _streams)
            stream->Refill();
        // A minimised game plays nothing, and then this thread does not wake.
        if (_streams.empty() || _isPaused)
            _streamAdded.wait(lock, stop, [this] { return !_streams.empty() && !_isPaused; });
        else
            _streamAdded.wait_for(lock, stop, PUMP_INTERVAL, [this] { return _hasNewStream; });
    }
}

} // namespace platform
