// Cloud sync with no server in the settings, as a new install has it.

#include "game/ui/popups/PopupManager.h"
#include "tests/play/PlayTest.h"
#include "tests/support/SaveBuilder.h"

namespace {

using SyncOffTest = PlayTest;

// An activation link and the Cloud button say the same: that sync is not set up, and no word of the network. The OK
// only closes the alert, and leads to no entry of an address.
TEST_F(SyncOffTest, ALinkAndTheCloudButtonSayThatSyncIsNotSetUp) {
    struct Case {
        const char* name;
        const char* script;
    };
    constexpr Case cases[] = {
        {"an activation link", R"(link "groovavivar://register/CODE1")"},
        {"the Cloud button", "press \"MENU\"\npress \"Options\"\npress \"Cloud\""},
    };
    SaveBuilder().TutorialsDone().Pen("sheep").Write();
    Start();
    Wait(1);
    for (const Case& way : cases) {
        SCOPED_TRACE(way.name);
        Play(way.script);
        Expect("Cloud sync is not set up\nin this game's settings,\nso nothing can be synced\nor backed up.");
        EXPECT_FALSE(Sees("Activation Error") || Sees("Server Error"));
        Press("Ok!");
        Wait(1);
        EXPECT_FALSE(Core::popupManager->IsShowing()) << "no prompt for an address";
    }
}

} // namespace
