#pragma once

#include <gio/gio.h>

#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// The game's entry in the desktop's docks and task bars, which can show a count on its icon. They hear of the count on
/// the session bus, by the name of the game's desktop file. Reaching the bus may block, so only a worker uses this.
class LauncherEntry {
public:
    /// The name of the installed desktop file, as "groovavivar.desktop".
    explicit LauncherEntry(std::string_view desktopFile);

    /// Below 1 hides the count.
    void SetCount(int count);

private:
    GDBusConnection* Bus();

    struct Unref {
        void operator()(GDBusConnection* bus) const { g_object_unref(bus); }
    };

    std::string _appUri;
    /// Kept, so that every count comes from the same sender, which a dock may forget once it leaves the bus.
    std::unique_ptr<GDBusConnection, Unref> _bus;
    bool _isBusOutOfReach = false;
    bool _isCountShown = false;
};

} // namespace platform
