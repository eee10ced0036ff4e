#include "platform/audio/Audio.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/audio/OpenAlAudio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/audio/Wav.h"

namespace platform {

AudioClipPtr Audio::LoadClip(std::string path) {
    const auto file = Resources::Get().Read(path + ".wav");
    return MakeClip(std::move(path), file);
}

AudioClipPtr Audio::MakeClip(std::string path, const std::optional<std::string>& file) {
    const auto wav = file ? Wav::Parse(*file) : std::nullopt;
    return wav ? CreateClip(std::move(path), *wav) : nullptr;
}

std::unique_ptr<Audio> OpenAudio() {
    try {
        return std::make_unique<OpenAlAudio>();
    } catch (const OpenAlAudio::Unavailable& reason) {
        Log("Playing without sound: {}", reason.what());
        return std::make_unique<SilentAudio>();
    }
}

} // namespace platform
