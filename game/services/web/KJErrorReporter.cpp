/*
 * Sends what the save manager noted about its main and its alternative file as one web form.
 */
#include "game/services/web/KJErrorReporter.h"

#include "game/core/save/DataManager.h"
#include "game/services/web/ReplyBytes.h"
#include "platform/host/SystemInfo.h"
#include "platform/net/Http.h"

void KJErrorReporter::SendCorruptSaveData(const std::string& host, const DataManager& save) {
    if (host.empty())
        return;
    // Both files are described whichever of them failed, with the flags as the texts 1 and 0. No
    // reply handler is passed, so a failed report is not noticed or repeated here.
    platform::Http::Get().Send({.url = host + "/scripts/kj1_corruptsave.php",
                                .form = {{"mainExists", save.mainFileExists ? "1" : "0"},
                                         {"altExists", save.altFileExists ? "1" : "0"},
                                         {"mainError", save.mainCorruptDataString},
                                         {"altError", save.altCorruptDataString},
                                         {"version", platform::AppVersion()}},
                                .shouldDelayQuit = true,
                                .replyBytes = ReplyBytes::SHORT});
}
