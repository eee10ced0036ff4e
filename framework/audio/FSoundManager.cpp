/*
 * Plays one-shot sounds through one shared source, loading each clip on first use and keeping it
 * in a map until Shutdown.
 */
#include "framework/audio/FSoundManager.h"

#include "platform/Log.h"
#include "platform/audio/AudioSource.h"

#include <map>

namespace {

platform::AudioSource source;
std::map<std::string, platform::AudioClipPtr> clips;

} // namespace

void FSoundManager::PlaySound(std::string_view name) {
    const std::string path = "Audio/" + std::string(name);
    // A failed load leaves a null entry here, so the next call tries again.
    platform::AudioClipPtr& clip = clips[path];
    if (!clip)
        clip = platform::Audio::Get().LoadClip(path);
    if (clip)
        source.PlayOneShot(clip);
    else
        platform::Log("Couldn't find sound at: {}", path);
}

void FSoundManager::Shutdown() {
    source = platform::AudioSource();
    clips.clear();
}
