/*
 * Turns resource files into clips and opens the sound output. The format is told from a file's
 * bytes, not from its extension: WAV is tried first, then Ogg Vorbis, and the device's own
 * CreateClip makes the clip.
 */
#include "platform/audio/Audio.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/audio/OpenAlAudio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/audio/Vorbis.h"
#include "platform/audio/Wav.h"

namespace platform {

AudioClipPtr Audio::LoadClip(std::string path, std::string_view fileType) {
    auto file = Resources::Get().Read(path + std::string(fileType));
    return MakeClip(std::move(path), std::move(file));
}

AudioClipPtr Audio::MakeClip(std::string path, std::optional<std::string> file) {
    if (!file)
        return nullptr;
    AudioClipPtr clip;
    if (const auto wav = Wav::Parse(*file)) {
        clip = CreateClip(path, *wav);
    } else {
        // The clip shares ownership of the bytes, as it decodes from them while it plays.
        auto held = std::make_shared<const std::string>(std::move(*file));
        if (const auto track = VorbisTrack::Inspect(held))
            clip = CreateClip(path, std::move(held), *track);
    }
    // Also reached when the device itself gave no clip.
    if (!clip)
        Log("{} is damaged, and stays silent", path);
    return clip;
}

std::unique_ptr<Audio> OpenAudio() {
    try {
        return std::make_unique<OpenAlAudio>();
    } catch (const OpenAlAudio::Unavailable& reason) {
        // Other exceptions pass on to the caller.
        Log("Playing without sound: {}", reason.what());
        return std::make_unique<SilentAudio>();
    }
}

} // namespace platform
