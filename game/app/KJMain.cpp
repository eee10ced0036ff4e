/*
 * Brings the game up on its host and forwards the host's events. The constructor seeds the random
 * numbers, starts the framework, loads atlases and fonts and works out the screen geometry before
 * it builds Core, which relies on all of these. Sizes are in points, each a whole number of pixels
 * chosen by `PixelScale`. After that, pause, resume and quit go to Core through its static
 * instance, and links go to the cloud manager.
 */
#include "game/app/KJMain.h"

#include "framework/atlas/FAtlasManager.h"
#include "framework/core/VexloParams.h"
#include "framework/qv/QVRandom.h"
#include "framework/qv/QVUtils.h"
#include "framework/render/FFacetType.h"
#include "framework/scene/FStage.h"
#include "framework/sprites/FSprite.h"
#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/core/KJNotifier.h"
#include "game/core/style/KJFonts.h"
#include "game/services/sync/CloudManager.h"
#include "platform/Display.h"
#include "platform/host/Entropy.h"

namespace {

constexpr int POINTS_ACROSS = 180;
constexpr int TOO_FEW_POINTS_HIGH = 310;
constexpr int MAX_PIXEL_SCALE = 8;
constexpr unsigned BACKGROUND_COLOR = 0x011020;
constexpr int QUADS_PER_STEP = 100;

void LoadAtlases() {
    // Point filtering keeps the pixels sharp-edged when they are enlarged.
    for (const char* path : {"Atlases/MainAtlas", "Atlases/TrophyAtlas"})
        Vexlo::atlasManager->LoadAtlas(path)->texture()->SetFilter(platform::Filter::Point);
}

void SetupGeometry() {
    // The names bind by position, so their order must match that of the members of `safeInsets`.
    const auto [top, right, bottom, left] = platform::Display::Get().safeInsets;
    const auto points = [](int pixels) { return static_cast<float>(pixels) / Vexlo::displayScale; };
    const Vector2 size{Vexlo::screen->width, Vexlo::screen->height};
    // The insets arrive in pixels and are turned into points. With a scale of 6, a size of 195 by
    // 422 points and insets of 141 pixels at the top and 102 at the bottom, the safe area starts
    // at y 17 and is 422 - 40.5 = 381.5 high.
    Config::Setup(size, {points(left), points(bottom), size.x - points(left + right), size.y - points(bottom + top)});
}

FSprite* AddImage(Core& core, const std::string& path) {
    return core.AddNew<FSprite>(Vexlo::atlasManager->LoadImage(path)->fullElement());
}

/// Darkens what scrolls under a notch.
void CoverTopInset(Core& core) {
    if (Config::SHOULD_TEST_SAFE_AREA)
        AddImage(core, "Images/iPhoneXInner")->SetSize(Config::WIDTH + 2, Config::HEIGHT + 2);
    if (Config::SAFE_Y_TOP <= 1)
        return;
    FSprite* gradient = AddImage(core, "Images/SafeZoneTopGradient");
    gradient->SetSize(Config::WIDTH + 2, Config::SAFE_Y_TOP + 2);
    // The y axis starts at mid-screen, so the centre of the strip lies half its height below the
    // top edge. For a height of 422 and an inset of 24 that is 211 - 12 = 199.
    gradient->SetY(Config::HALF_HEIGHT - Config::SAFE_Y_TOP * 0.5f);
    gradient->SetAlpha(0.9f);
}

} // namespace

int KJMain::PixelScale(int pixelWidth, int pixelHeight) {
    // The shorter side sets the first guess, and the clamp turns the 0 of a side under 180 pixels
    // into 1. The loop then lowers it until the height exceeds 310 points. 1170 by 2532 gives 6
    // and keeps it, as 2532 is over 1860. 1920 by 1080 also starts at 6 but drops to 3, the first
    // scale where 1080 is over 310 times the scale (930).
    int scale = std::clamp(std::min(pixelWidth, pixelHeight) / POINTS_ACROSS, 1, MAX_PIXEL_SCALE);
    while (scale > 1 && pixelHeight <= TOO_FEW_POINTS_HIGH * scale)
        scale--;
    return scale;
}

KJMain::KJMain() {
    QVRandom::Seed(platform::Entropy::Get().NextSeed());
    InitFramework();
    LoadAtlases();
    KJFonts::Load();
    // Reads the screen size and scale that `InitFramework` set up, and must precede Core, whose
    // layers are placed by the values in `Config`.
    SetupGeometry();

    Core* core = Vexlo::stage->AddNew<Core>();
    // Added after Core's constructor has added its layers, so the cover lies in front of them.
    CoverTopInset(*core);
    KJNotifier::CancelAllLocalNotifications();
}

void KJMain::InitFramework() {
    const platform::Display& display = platform::Display::Get();
    const bool isTablet = display.deviceModel.find("iPad") != std::string::npos;

    VexloParams params(false, false, true, isTablet);
    params.backgroundColor = QVUtils::GetColorFromHex(BACKGROUND_COLOR);
    params.shouldLerpToNearestResolutionLevel = false;
    params.resolutionLevelPickDimension = FResolutionLevelPickDimension::Shortest;
    params.resolutionLevelPickMode = FResolutionLevelPickMode::Downwards;
    // The only level, made to measure from this screen's shorter side, so the choice of level
    // always ends here.
    params.AddResolutionLevel(static_cast<float>(std::min(display.pixelWidth, display.pixelHeight)),
                              static_cast<float>(PixelScale(display.pixelWidth, display.pixelHeight)), 1, "");
    params.origin = {0.5f, 0.5f};
    _vexlo.Init(params);

    FFacetType::Quad.maxEmptyAmount = QUADS_PER_STEP;
    FFacetType::Quad.expansionAmount = QUADS_PER_STEP;
    FFacetType::Quad.initialAmount = QUADS_PER_STEP;
}

void KJMain::HandlePause() {
    // The instance is set in Core's constructor, so the host may send events only once this object
    // is fully built.
    Core::instance->HandleApplicationPause();
}

void KJMain::HandleResume() {
    Core::instance->HandleApplicationResume();
}

void KJMain::HandleQuit() {
    Core::instance->HandleApplicationQuit();
}

void KJMain::OpenLink(const std::string& url) {
    CloudManager::HandleURL(url);
}
