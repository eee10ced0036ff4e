#pragma once

// Bridges to a phone's native plug-ins. Where there is no native side, as on a desktop, they do nothing. The game
// itself uses the platform's reminders and share sheet instead.

#include <cstdint>
#include <string>

/// Local notifications through the publisher's alarm plug-in. The pending ids are kept in the key-value store.
struct AlarmManager {
    static void SendNotification(const std::string& title, const std::string& message, std::int64_t delaySeconds);
    static void CancelAllNotifications();
    static void CancelLocalNotification(int id);
};

/// Sharing through the publisher's plug-in.
struct ImageShare {
    static void Share(const std::string& imgPath, const std::string& message, const std::string& title);
    static void DoShare(const std::string& imgPath, const std::string& message);
};

/// What the native side knows about the app.
struct AppUtil {
    /// "UNAVAIL" without a native side.
    static std::string VersionString();
    static void SetImmersive() {}
};

// These take the place of another platform's services.

struct iOSActivityViewBinding {
    static void Share(const std::string& /*message*/, const std::string& /*imgName*/) {}
};

struct iOSAudioSession {
    static bool OtherAudioIsPlaying() { return false; }
    static void ForceGameMusicToPlay() {}
};

struct iOSLocalNotifications {
    static void RegisterNotificationService() {}
};
