#pragma once

#include "framework/core/Callback.h"

#include <string>
#include <vector>

/// Saves pictures of the screen in the data folder, at two pixels a point whatever the display.
class Photographer final : public Object {
public:
    using ShareAction = OneShot<void(const std::string& filePath, const std::string& message)>;

    Photographer();

    /// Takes the picture at the end of this frame, without cards and toasts. When it cannot be saved, an alert takes
    /// the place of `doShare`.
    void TakeScreenshotWithMessage(std::string fileName, std::string message, ShareAction doShare,
                                   OneShot<> onComplete);
    void TakeScreenshot(std::string fileName, ShareAction doShare, OneShot<> onComplete);
    void TakeScreenshotWithHUD(std::string fileName, ShareAction doShare, OneShot<> onComplete);

private:
    struct Request {
        std::string fileName;
        std::string message;
        ShareAction doShare;
        OneShot<> onComplete;
    };

    void HandleLateUpdate();
    static void DoTakeScreenshot(const Request& request);

    std::vector<Request> _requests;
};
