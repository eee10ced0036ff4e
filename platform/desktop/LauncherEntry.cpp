/*
 * Broadcasts the count for the game's icon as an "Update" signal on the session bus, addressed to
 * no one in particular. `SetCount` drops calls that would change nothing on an icon without a
 * count, borrows the connection from `Bus`, and notes after a successful send whether a count now
 * shows. `Bus` connects on first use and keeps either the connection or the failure.
 */
#include "platform/desktop/LauncherEntry.h"

#include "platform/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

constexpr const char* LAUNCHER_PATH = "/com/groovavivar/LauncherEntry";
constexpr const char* LAUNCHER_INTERFACE = "com.canonical.Unity.LauncherEntry";

} // namespace

LauncherEntry::LauncherEntry(std::string_view desktopFile) : _appUri(fmt::format("application://{}", desktopFile)) {}

void LauncherEntry::SetCount(int count) {
    const bool isShown = count > 0;
    // Hiding a count that does not show sends nothing, and so never connects to the bus. The flag
    // changes only after a send that worked, so a failed hide is tried again at the next call.
    if (!isShown && !_isCountShown)
        return;
    GDBusConnection* bus = Bus();
    if (!bus)
        return;

    GVariantBuilder properties;
    g_variant_builder_init(&properties, G_VARIANT_TYPE("a{sv}"));
    // A count of -3 goes out as 0 with "count-visible" false.
    g_variant_builder_add(&properties, "{sv}", "count", g_variant_new_int64(std::max(count, 0)));
    g_variant_builder_add(&properties, "{sv}", "count-visible", g_variant_new_boolean(isShown));
    g_autoptr(GError) error = nullptr;
    // Flushed, so that a count taken away as the game quits has left before the process ends.
    if (g_dbus_connection_emit_signal(bus, nullptr, LAUNCHER_PATH, LAUNCHER_INTERFACE, "Update",
                                      g_variant_new("(sa{sv})", _appUri.c_str(), &properties), &error) &&
        g_dbus_connection_flush_sync(bus, nullptr, &error))
        _isCountShown = isShown;
    else
        Log("Could not set the count on the game's icon: {}", error ? error->message : "no reason given");
}

GDBusConnection* LauncherEntry::Bus() {
    // One failure is final for this object: later counts return at once instead of blocking on
    // another attempt.
    if (!_bus && !_isBusOutOfReach) {
        g_autoptr(GError) error = nullptr;
        _bus.reset(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error));
        _isBusOutOfReach = !_bus;
        if (_isBusOutOfReach)
            Log("The game's icon shows no count, as the session bus is out of reach: {}", error->message);
    }
    return _bus.get();
}

} // namespace platform
