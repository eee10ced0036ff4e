#include "game/services/sharing/Photographer.h"

#include "framework/core/Vexlo.h"
#include "game/app/Core.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/PictureFile.h"
#include "platform/Image.h"
#include "platform/storage/Files.h"

namespace {

constexpr float PIXELS_PER_POINT = 2;

platform::Image Capture() {
    const auto side = [](float screenPixels) {
        return static_cast<int>(screenPixels / Vexlo::displayScale * PIXELS_PER_POINT);
    };
    return Vexlo::instance->Capture(*Vexlo::instance->camera(), side(Vexlo::screen->pixelWidth),
                                    side(Vexlo::screen->pixelHeight));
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
    FinishDeveloped();
    if (_requests.empty())
        return;
    for (Request& request : std::exchange(_requests, {}))
        DoTakeScreenshot(std::move(request));
    Core::ShowHud();
}

void Photographer::DoTakeScreenshot(Request request) {
    platform::Files& files = platform::Files::Get();
    std::string name = request.fileName + ".png";
    // The picture is never read, but a folder or a pipe under its name is kept as any other file's is.
    files.SetAsideIfNoRegularFile(name);
    // Encoding takes longer than a frame has. What could not be set aside takes no write, and the share fails at once.
    if (!files.WriteLater(
            name, [picture = Capture()] { return platform::EncodePng(picture, platform::PngChannels::Rgb); },
            MAX_PICTURE_FILE_BYTES, platform::FileAccess::Default)) {
        ShowNotSaved();
        request.onComplete();
        return;
    }
    const std::uint64_t write = files.LastWriteOf(name);
    _developing.emplace_back(std::move(name), write, std::move(request));
}

void Photographer::FinishDeveloped() {
    // In the order taken, so that of two shares of the file the later one opens last.
    while (!_developing.empty()) {
        const platform::WriteOutcome outcome = _developing.front().write.outcome();
        if (outcome == platform::WriteOutcome::Pending)
            return;
        const Request request = std::move(_developing.front().request);
        _developing.pop_front();
        // A failed write has been logged.
        if (outcome == platform::WriteOutcome::Landed) {
            const std::filesystem::path path = platform::Files::Get().PathOf(request.fileName + ".png");
            request.doShare(std::filesystem::absolute(path).string(), request.message);
        } else {
            ShowNotSaved();
        }
        request.onComplete();
    }
}
