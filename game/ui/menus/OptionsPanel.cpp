/*
 * Builds the options: switches for audio and reminders, buttons that open popups, and small print
 * at the bottom. Each switch is tied to one SettingsData field through a pointer to member, and
 * AddSwitch connects the handler that flips it. The audio and reminder code then adds a second
 * handler of its own, which acts on the changed setting. The cloud button chooses between three
 * outcomes by the state of QYSync.
 */
#include "game/ui/menus/OptionsPanel.h"

#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/core/economy/Accountant.h"
#include "game/core/records/SettingsData.h"
#include "game/services/ads/DataPrivacyPopup.h"
#include "game/services/sync/CloudManager.h"
#include "game/services/sync/CloudSyncPopup.h"
#include "game/services/sync/QYSync.h"
#include "game/ui/menus/AdvancedOptionsPopup.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/SwitchButton.h"
#include "platform/storage/KeyValueStore.h"

namespace {

// The checks go from the broadest to the narrowest: without a setup there is only a notice, with a
// player ID the sync popup opens, and otherwise an error is shown.
void ShowCloud() {
    if (!QYSync::isSetUp())
        return CloudManager::ShowNotSetUp();
    if (!QYSync::playerID().empty())
        return Core::popupManager->ShowPopup(Make<CloudSyncPopup>());
    auto* alert = Core::popupManager->Show<AlertPopup>(
        "Server Error", "Couldn't contact the server.\nPlease check your network\nconnection and try again later.",
        120.0f, CanCancel::No);
    // OK asks for the player ID again. It does not open the sync popup, so the player taps Cloud
    // once more.
    alert->OnOk(&QYSync::getPlayerIDIfNeeded);
}

void ShowDataPrivacy() {
    Core::popupManager->Show<DataPrivacyPopup>();
}

} // namespace

OptionsPanel::OptionsPanel() : Panel(PanelType::Options) {
    Setup(Config::PANEL_WIDTH, Config::PANEL_HEIGHT);
    AddAudio();
    AddNotifications();
    AddButtons();
    AddSmallPrint();
}

void OptionsPanel::AddAudio() {
    AddBorderBox(-10, 52);
    Place<DualLabel>(contentContainer, {0, -17.5f}, KJFonts::MEDIUM_BOLD, "Audio");
    Place<DualLabel>(contentContainer, {-28, -28}, KJFonts::SMALL, "Sounds are");
    Place<DualLabel>(contentContainer, {28, -28}, KJFonts::SMALL, "Music is");
    // The handler that flips the field was connected first, inside AddSwitch. This one is meant to
    // follow it, so that Init meets the new value.
    for (SimpleButton* button :
         {AddSwitch({-28, -46}, &SettingsData::sfxOn), AddSwitch({28, -46}, &SettingsData::musicOn)})
        button->SignalTap.Connect([] { Core::settingsData->Init(); });
}

void OptionsPanel::AddNotifications() {
    AddBorderBox(-67, 72);
    Place<DualLabel>(contentContainer, {0, -74}, KJFonts::MEDIUM_BOLD, "Notifications");
    AddReminder("First animal\nfalls asleep", -94, &SettingsData::shouldShowFirstAnimalSleepNotification);
    AddReminder("Last animal\nfalls asleep", -120, &SettingsData::shouldShowAllAnimalsSleepNotification);
}

void OptionsPanel::AddButtons() {
    AddButton("Cloud", SimpleButtonColor::Cyan, -155, ShowCloud)->GuardByProtectedMode();
    // Left without the guard that Cloud has, since protected mode is switched off from behind this
    // button.
    AddButton("Advanced Options", SimpleButtonColor::Purple, -182,
              [] { Core::popupManager->Show<AdvancedOptionsPopup>(); });
    AddButton("Data Privacy", SimpleButtonColor::Purple, -209, ShowDataPrivacy);
}

void OptionsPanel::AddSmallPrint() {
    constexpr Color ORANGE{0.95f, 0.59f, 0};
    // One point serves both corners, 7 points in from the side. The version negates x and is
    // anchored at its left end, the gift ID at its right, so both texts grow inwards.
    const Vector2 corner{width / 2 - 7, 10 - height + Config::SAFE_Y_TOP};
    Place<DualLabel>(contentContainer, {-corner.x, corner.y}, KJFonts::SMALL_NARROW, Core::versionString, ORANGE)
        ->SetAnchor(0, 0);
    // The gift ID appears only once one has been stored; until then the corner stays empty.
    if (const auto& store = platform::KeyValueStore::Get(); store.HasKey("giftID"))
        Place<DualLabel>(contentContainer, corner, KJFonts::SMALL_NARROW, store.GetString("giftID"), ORANGE)
            ->SetAnchor(1, 0);
}

void OptionsPanel::AddReminder(std::string_view caption, float y, bool SettingsData::*setting) {
    // Anchored at its right end, the caption stops at the centre line. The switch, 50 wide around
    // 28, begins at 3, so the two don't overlap however long the caption is.
    Place<DualLabel>(contentContainer, {0, y}, KJFonts::SMALL, caption)->SetAnchor(1, 0.5f);
    SimpleButton* button = AddSwitch({28, y - 2}, setting);
    button->GuardByProtectedMode();
    button->SignalTap.Connect([] { Core::accountant->ScheduleLocalNotifications(); });
}

SimpleButton* OptionsPanel::AddSwitch(Vector2 position, bool SettingsData::*setting) {
    // A reference to the field itself, not a copy. The handler below captures it and uses it after
    // this function has returned, so the settings object must outlive the button.
    bool& isOn = Core::settingsData->*setting;
    auto* button = Place<SwitchButton>(contentContainer, position, isOn, Vector2{50, 25}, TapOn::Press);
    // The assignment yields the new value, so the field and the picture on the switch change
    // together.
    button->SignalTap.Connect(button, [button, &isOn] { button->ShowState(isOn = !isOn); });
    return button;
}

SimpleButton* OptionsPanel::AddButton(std::string_view title, const SimpleButtonColor& color, float y,
                                      Callback<> onTap) {
    auto* button = Place<SimpleButton>(contentContainer, {0, y}, title, 106, 25, color, TapOn::Release);
    button->SignalTap.Connect(this, std::move(onTap));
    return button;
}
