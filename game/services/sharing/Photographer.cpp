#include "game/services/sharing/Photographer.h"

#include "framework/core/Vexlo.h"
#include "game/app/Core.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/PictureFile.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/storage/Files.h"

namespace {

constexpr float PIXELS_PER_POINT = 2;

std::string CapturePng() {
    const auto side = [](float screenPixels) {
        return static_cast<int>(screenPixels / Vexlo::displayScale * PIXELS_PER_POINT);
    };
    const platform::Image picture = Vexlo::instance->Capture(
        *Vexlo::instance->camera(), side(Vexlo::screen->pixelWidth), side(Vexlo::screen->pixelHeight));
    return platform::EncodePng(picture, platform::PngChannels::Rgb);
}

void ShowNotSaved() {
    Core::topPopupManager->Show<AlertPopup>("Sharing Failed", "The picture could\nnot be saved.", 100.0f, CanCancel::No)
        ->shouldPlayStoreMusic = false;
}

} // namespace

Photographer::Photographer() {
    Vexlo::instance->SignalLateUpdate.Connect(this, &Photographer::HandleLateUpdate);
}

void Photographer::TakeScreenshotWithMessage(std::string fileName, std::string message, ShareAction doShare,
                                             OneShot<> onComplete) {
    Core::HideHud();
    _requests.push_back({std::move(fileName), std::move(message), std::move(doShare), std::move(onComplete)});
}

void Photographer::TakeScreenshot(std::string fileName, ShareAction doShare, OneShot<> onComplete) {
    TakeScreenshotWithMessage(std::move(fileName), "", std::move(doShare), std::move(onComplete));
}

void Photographer::TakeScreenshotWithHUD(std::string fileName, ShareAction doShare, OneShot<> onComplete) {
    _requests.push_back({std::move(fileName), "", std::move(doShare), std::move(onComplete)});
}

void Photographer::HandleLateUpdate() {
    if (_requests.empty())
        return;
    for (const Request& request : std::exchange(_requests, {}))
        DoTakeScreenshot(request);
    Core::ShowHud();
}

void Photographer::DoTakeScreenshot(const Request& request) {
    platform::Files& files = platform::Files::Get();
    const std::string name = request.fileName + ".png";
    if (const platform::FileResult written = files.Write(name, CapturePng(), MAX_PICTURE_FILE_BYTES)) {
        request.doShare(std::filesystem::absolute(files.PathOf(name)).string(), request.message);
    } else {
        platform::LogLine(written.error);
        ShowNotSaved();
    }
    request.onComplete();
}
