#pragma once

#include "framework/core/Callback.h"
#include "platform/storage/WriteWatch.h"

#include <list>
#include <string>
#include <vector>

/// Saves pictures of the screen in the data folder, at two pixels a point whatever the display. The frame only reads
/// the pixels: the files' writer encodes and writes them, and the picture is shared in a later frame, once it has
/// landed.
class Photographer final : public Object {
public:
    using ShareAction = OneShot<void(const std::string& filePath, const std::string& message)>;

    Photographer();

    /// Takes the picture at the end of this frame, without cards and toasts, which come back at once. `doShare` gets
    /// the file once it is on the disk; when it cannot be saved, an alert takes its place. `onComplete` follows either.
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

    /// A picture handed to the files' writer.
    struct Developing {
        Developing(std::string name, std::uint64_t write, Request request)
            : write(std::move(name), write), request(std::move(request)) {}

        platform::WriteWatch write;
        Request request;
    };

    void HandleLateUpdate();
    void DoTakeScreenshot(Request request);
    /// Shares each picture that has landed, and tells of each that failed.
    void FinishDeveloped();

    std::vector<Request> _requests;
    /// Oldest first.
    std::list<Developing> _developing;
};
