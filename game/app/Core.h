#pragma once

#include "framework/scene/FContainer.h"
#include "game/core/CoreParts.h"
#include "game/core/StateParts.h"

#include <string_view>

class AdManager;
class AlertPopup;
class CardManager;
class CloudManager;
class CrossPromoManager;
class EffectManager;
class FStage;
class IncidentManager;
class InfoManager;
class KJGiftClient;
class KJNews;
class KJStore;
class NavBar;
class PanelManager;
class PartyManager;
class Photographer;
class PopupManager;
class Purchaser;
class SectionManager;
class Tipper;
class ToastManager;
class Tutor;

/// The root of the game's display tree, and the hub through which every manager, record and layer is reached.
/// Each pointer is set once while the game starts and is null again when it has ended; those of the state come from
/// `StateParts`.
class Core final : public FContainer, public StateParts {
public:
    static constexpr std::string_view versionString = "v1.5.0r000";

    static inline Core* instance = nullptr;

    // What makes things happen in the park.
    static inline Tipper* tipper = nullptr;
    static inline Tutor* tutor = nullptr;
    static inline IncidentManager* incidentManager = nullptr;
    static inline InfoManager* infoManager = nullptr;
    static inline PartyManager* partyManager = nullptr;
    static inline CardManager* cardManager = nullptr;
    static inline ToastManager* toastManager = nullptr;

    static inline FStage* backgroundStage = nullptr;
    static inline FStage* sectionStage = nullptr;

    // The layers, from back to front.
    static inline SectionManager* sectionManager = nullptr;
    static inline EffectManager* sectionEffectManager = nullptr;
    static inline PanelManager* panelManager = nullptr;
    static inline NavBar* navBar = nullptr;
    static inline EffectManager* topEffectManager = nullptr;
    static inline PopupManager* popupManager = nullptr;
    static inline PopupManager* topPopupManager = nullptr;
    static inline EffectManager* popupEffectManager = nullptr;

    // What reaches outside the game.
    static inline CloudManager* cloudManager = nullptr;
    static inline KJGiftClient* giftClient = nullptr;
    static inline KJNews* news = nullptr;
    static inline KJStore* storeFeed = nullptr;
    static inline Purchaser* purchaser = nullptr;
    static inline AdManager* adManager = nullptr;
    static inline CrossPromoManager* crossPromoManager = nullptr;
    static inline Photographer* photographer = nullptr;

    Core();
    ~Core() override;

    /// Writes both save files and renews the wake-up reminders. Does nothing while a time rewind fades in.
    static void SaveAllData();

    void HandleApplicationPause();
    void HandleApplicationResume();
    /// Saves, and leaves no reminder behind.
    void HandleApplicationQuit();

    /// Closes whatever is in front, or asks to leave the mini-game or the game.
    void DoBackAction();

    /// The card feed and the toasts, which a screenshot leaves out.
    static void HideHud();
    static void ShowHud();

    /// If the time machine is ready: saves, fades to white under a farewell party, and then rewinds.
    static void PrepTimeRewind();
    static void DoActualTimeRewind();
    /// Rebuilds everything that is not saved from the records.
    static void Refresh();
    static void ReloadAndRefresh();
    /// Each time rewind so far opens the timeless animal of one more region.
    static void RecalculateTimelessAnimalAvailability();

private:
    void CreateStages();
    void CreateAudio();
    void CreateManagers();
    void CreateLayers();
    void CreateSections();
    void StartServices();

    void ListenToBulletin();

    static void RefreshLayers();
    void AskToQuit();

    void HandlePreUpdate();
    void HandleUpdate();
    void UpdateMusic();

    CoreParts _parts;
    Weak<AlertPopup> _quitPopup;
    bool _shouldSetNotifications = true;
};
