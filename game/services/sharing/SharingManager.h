#pragma once

#include "framework/core/Callback.h"

#include <string>

/// Shares a picture of the screen, with a message.
struct SharingManager {
    /// Screens show their share buttons only while this is on.
    static constexpr bool SharingEnabled = true;

    /// All that a share button does: refuses in protected mode, or tells analytics which screen it was and shares.
    /// `onComplete` runs in either case.
    static void ShareScreen(std::string_view screen, std::string message, OneShot<> onComplete = nullptr);
    /// `onComplete` runs at the end of the frame, when the picture has been taken.
    static void Share(std::string imgName, std::string message, OneShot<> onComplete = nullptr);
    static void DoShare(const std::string& filePath, const std::string& message);
};
