/*
 * Blends from one party colour to the next and picks a new target when the interval runs out.
 * Update drives the timer and the blend, and ChooseNextColor sets the target along with the base
 * colour that GroovaLayer reads. The owner passes in the lighting on every update, so a changed
 * choice shows from the next pick.
 */
#include "game/park/party/PartyManager.h"

#include "framework/qv/QVColor.h"
#include "framework/qv/QVRandom.h"
#include "game/core/records/PartyLightingType.h"
#include "game/core/style/KJColors.h"

namespace {

constexpr float COLOR_SECONDS = 0.12f;
constexpr float STROBE_SECONDS = 0.1f;
constexpr float RAINBOW_HUE_STEP = 0.27f;
constexpr float HUE_JITTER = 0.05f;
constexpr Color LIGHTS_OFF{0, 0, 0, 0.3f};
constexpr Color STROBE_DARK{KJColors::GROOVA_TINT.r - 0.2f, KJColors::GROOVA_TINT.g - 0.2f,
                            KJColors::GROOVA_TINT.b - 0.2f};

Color Vivid(float hue, float lightness = 0.6f) {
    return QVColor::ColorFromHSL(hue, 1, lightness);
}

} // namespace

void PartyManager::Init() {
    _rainbowHue = QVRandom::Float();
    _nextColor = _currentColor;
    _prevColor = _currentColor = Vivid(_rainbowHue);
}

void PartyManager::Update(const PartyLightingType* lighting, float deltaTime) {
    // Leaves the timer and the base colour as they were, so the cycle resumes from there.
    if (lighting == PartyLightingType::Off) {
        _currentColor = LIGHTS_OFF;
        return;
    }

    const float interval = lighting == PartyLightingType::Strobe ? STROBE_SECONDS : COLOR_SECONDS;
    _timeSinceColorChange += deltaTime;
    // The timer starts at 1, beyond either interval, so the first lit update picks a colour at
    // once. It restarts from zero, so a long frame causes one change and not several.
    if (_timeSinceColorChange >= interval) {
        _timeSinceColorChange = 0;
        // The old target becomes the start of the new blend, so the colour doesn't jump.
        _prevColor = _nextColor;
        ChooseNextColor(lighting);
    }
    _currentColor = Lerp(_prevColor, _nextColor, _timeSinceColorChange / interval);
}

void PartyManager::ChooseNextColor(const PartyLightingType* lighting) {
    if (lighting == PartyLightingType::Rainbow) {
        // Wrapped, because a hue that grew for days on end would lose its fraction.
        _rainbowHue = std::fmod(_rainbowHue + RAINBOW_HUE_STEP, 1.0f);
        _nextColor = _baseColor = Vivid(_rainbowHue);
        return;
    }

    _isStrobeOn = !_isStrobeOn;
    if (lighting == PartyLightingType::Strobe) {
        _nextColor = _isStrobeOn ? STROBE_DARK : Color::white;
        // Constant, so the overlay's spots don't flash with the strobe.
        _baseColor = {0.9f, 0.9f, 0.9f};
    } else {
        const float hue = lighting->hue() + QVRandom::Range(-HUE_JITTER, HUE_JITTER);
        _nextColor = Vivid(hue, _isStrobeOn ? 0.8f : 0.5f);
        _baseColor = Vivid(hue);
    }
}
