/*
 * Shows one tip from a fixed table in a popup, with buttons to close it or go on to the next.
 * Building a popup is what moves the rotation on: the constructor takes the tip at the stored
 * index, and the index is advanced in the same call. The next button therefore just opens another
 * popup of the same kind.
 */
#include "game/events/tutorial/TipsPopup.h"

#include "framework/qv/QVMath.h"
#include "framework/qv/QVRandom.h"
#include "game/core/Config.h"
#include "game/ui/popups/PopupManager.h"
#include "platform/storage/KeyValueStore.h"

#include <fmt/format.h>

namespace {

constexpr const char* HINT = "Did you know?";
constexpr const char* FACT = "Animal Fact";

// The stored index is a position in this table, so inserting or removing an entry shifts which tip
// a returning player sees next.
constexpr TipData TIPS[] = {
    {HINT, "You can turn off\nnotifications in the\nOptions menu."},
    {FACT, "Elephants are pretty big."},
    {HINT, "Tap the animal tabs\nin the rescue game\nto see the animal\npatterns."},
    {FACT, "A group of zebras is\ncalled a 'dazzle'."},
    {HINT, "Turn on cross-platform\nCloud Saves and Backups in\nMenu > Options > Cloud\nand activate your device."},
    {FACT, "Canaries are not\nflying bananas."},
    {HINT, "Turn on Protected Mode in\nMenu > Options > Advanced\nOptions to disable the\nStore, GroovaGlim spending,\n"
           "and more."},
    {FACT, "The platypus is a\nmonotreme (a mammal\nthat lays eggs)."},
    {HINT, "Leveling up an animal\nincreases its awake time\nand earning rate."},
    {FACT, "Celery isn't considered\nan animal anymore."},
    {HINT, "Use the map button\nto get around your vivar\nquickly."},
    {FACT, "Sheep and goats are not\nthe same thing."},
    {HINT, "Throw groova parties to\nkeep your animals awake\nand happy!"},
    {FACT, "Lions can reach speeds\nof 80 km/h in short\nbursts."},
    {HINT, nullptr},
    {HINT, "Learn the animal patterns\nto become an expert\nrescuer!"},
    {FACT, "Sasquatch is probably\nnot real."},
    {HINT, "Switch aircraft in the\nhangar to rescue from\ndifferent regions."},
    {FACT, "Penguins don't really\nwear tuxedos."},
    {FACT, "A group of rhinos\nis called a 'crash'."},
    {HINT, "You are reading this\ntext right now."},
    {HINT, "A 1-minute groova is a\ngreat way to wake up\nall of your animals\nat once!"},
};
constexpr int NUM_TIPS = std::size(TIPS);

} // namespace

std::string TipData::GetMessage() const {
    if (message)
        return message;
    // The numbers are drawn on each call, so two calls on the same tip give different sums.
    // Drawing 12 and 30 gives "12 + 30 = 42".
    const int a = QVRandom::Range(1, 1000);
    const int b = QVRandom::Range(1, 1000);
    return fmt::format("{} + {} = {}", a, b, a + b);
}

const TipData& TipManager::GetNextTip() {
    constexpr std::string_view INDEX_KEY = "TipIndex";
    platform::KeyValueStore& store = platform::KeyValueStore::Get();
    // Brings a stored index from a longer table back into range: with 22 tips, 25 becomes 3.
    const int index = QVMath::Mod(store.GetInt(INDEX_KEY), NUM_TIPS);
    // Saved before the tip is seen, so a popup that is closed at once still counts. After index 21
    // comes 0.
    store.SetInt(INDEX_KEY, (index + 1) % NUM_TIPS);
    return TIPS[index];
}

TipsPopup::TipsPopup() {
    constexpr Vector2 BUTTON_SIZE{62, 30};
    const TipData& tip = TipManager::GetNextTip();
    Setup(Config::POPUP_WIDTH, 120);
    AddTitle(tip.title);
    AddText(KJFonts::MEDIUM, tip.GetMessage(), {0, 9});

    // Adding 31, half a button's width, would make the three gaps equal. With 29 the buttons stand
    // slightly closer together: at a width of 190 the offset is 40, which leaves 18 between them
    // and 24 at each side.
    const float offset = (width - 2 * BUTTON_SIZE.x) / 6 + 29;
    AddButton("Close", BUTTON_SIZE, SimpleButtonColor::Orange, {-offset, 22 - height / 2})
        ->SignalTap.Connect(this, &Popup::Dismiss);
    // The new popup is made when the button is tapped and not here, since making it uses up a tip.
    AddButton("Next!", BUTTON_SIZE, SimpleButtonColor::Cyan, {offset, 22 - height / 2})
        ->SignalTap.Connect(this, [this] { manager->CloseThenShowPopup(Make<TipsPopup>()); });
}
