#pragma once

#include "framework/tween/TweenConfig.h"
#include "game/core/KJDestroyable.h"

#include <concepts>

namespace KJExtensions {

/// Destroys the tween's target when the tween completes, as its completion, which a later one replaces. The target
/// stays alive until then; a killed tween destroys nothing.
template <std::derived_from<KJDestroyable> Target>
TweenConfig<Target> destroyWhenComplete(TweenConfig<Target> config) {
    return config.onComplete(config.target(), &KJDestroyable::Destroy);
}

} // namespace KJExtensions
