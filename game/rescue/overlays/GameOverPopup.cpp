/*
 * Builds the summary of a finished trip from the scratch page's results and staggers its parts
 * with delays counted from one start. The result box comes first because it collects the animal
 * nodes from which the piggy bank's glim later takes off. What was found decides between a row of
 * figures and a line of currency. The buttons then lead on: one pays for a new trip and brings a
 * fresh page, the other returns to the park.
 */
#include "game/rescue/overlays/GameOverPopup.h"

#include "framework/sprites/FSprite.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/core/KJUtils.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/records/StoreData.h"
#include "game/events/tutorial/Tutor.h"
#include "game/park/lots/travel/Travel.h"
#include "game/rescue/ExploreSection.h"
#include "game/rescue/RegionSkin.h"
#include "game/rescue/ScratchPage.h"
#include "game/rescue/SleepingPensLabel.h"
#include "game/rescue/tabs/TabStrip.h"
#include "game/services/promotion/CrossPromoManager.h"
#include "game/services/store/PiggyMiniView.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/PlateLabel.h"
#include "game/ui/widgets/PopIn.h"
#include "game/ui/widgets/SimpleButton.h"

#include <fmt/format.h>

namespace {

constexpr float POP_DURATION = 0.4f;
// Moves the layout down by half the tab height; the box, the remark and the buttons are placed
// from here.
constexpr float BASE_Y = -Config::SCRATCH_TAB_HEIGHT / 2;
constexpr float BUTTONS_Y = BASE_Y - 40;
/// The number comes from the store's feed, and each coin is a node.
constexpr int MAX_FLYING_GLIM_PER_ANIMAL = 1000;

std::string DrawRemark(std::size_t numRescued, std::size_t numOnBoard) {
    const auto oneOf = QVRandom::GetRandomString;
    const bool hasAll = numRescued == numOnBoard;
    // The remarks fit boards of up to three animals: three is praised as all of them without a
    // look at `hasAll`, and zero shares the default with larger numbers.
    switch (numRescued) {
    case 1:
        return hasAll ? oneOf({"Amazing job!", "Great rescue!", "Fantastic rescue!", "Wonderful!"})
                      : oneOf({"Not bad!", "Nice try!", "Good job!", "You got one!", "Good rescue!"});
    case 2:
        return hasAll ? oneOf({"Wow, you got both!", "Both animals? Wow!", "Amazing job!",
                               "Great rescue!\nYou got both animals!", "Fantastic rescue!", "Awesome rescue!"})
                      : oneOf({"You got two of them!\nNice job!", "Great rescue!", "Two animals? Great work!",
                               "Solid rescue!", "Very nice!"});
    case 3:
        return oneOf({"Wow, you got all three!", "All three? Wow!", "Great rescue! Amazing!", "Fantastic rescue!",
                      "Wonderful!", "Awesome rescue!"});
    default: return oneOf({"Nice try!", "Good attempt!", "Keep trying! :)"});
    }
}

DualLabel* MakeFundsLabel(Travel travel, std::string_view fontName, std::string_view text) {
    return travel == Travel::Space ? Make<DualLabel>(fontName, text, KJColors::SPACECOIN, KJColors::SPACECOIN_SHADOW)
                                   : Make<DualLabel>(fontName, text, KJColors::LIGHT_YELLOW);
}

} // namespace

GameOverPopup::GameOverPopup(ScratchPage* scratchPage) : _scratchPage(scratchPage), _region(scratchPage->region) {}

void GameOverPopup::Show(float delay) {
    const ScratchPage& page = *_scratchPage;
    ExploreSection::instance->isOnGameOver = true;
    // Coins do not count here, so a trip that brought only coins is reported as well.
    if (page.animalsFound.empty() && page.glimCollected == 0)
        _region->HandleNoAnimalsOrGlimFound();

    FXPlayer::RescueGameOver(delay);
    AddResultBox(delay);
    const std::string remark = DrawRemark(page.animalsFound.size(), page.scratchData.animals.size());
    PopIn(Place<PlateLabel>(this, {0, BASE_Y + 54}, KJFonts::MEDIUM_BOLD, remark, _region->theme.whiteTextColor),
          POP_DURATION, delay + 0.5f);
    AddRescueAgainButton(delay);
    AddBackButton(delay);
    if (Tutor::CanGiveGlim())
        AddPiggyBank(delay);
}

void GameOverPopup::AddResultBox(float delay) {
    const bool hasAnimals = !_scratchPage->animalsFound.empty();
    auto* box = Place<FContainer>(this, {0, BASE_Y + 8});
    box->AddNew<FSprite>(RegionSkin(_region, "GameOverBox"));
    PopIn(box, POP_DURATION, delay + 0.3f);
    auto* heading = Place<DualLabel>(box, {0, 21.5f}, KJFonts::SMALL_NARROW,
                                     hasAnimals ? "RESCUED ANIMALS" : "YOU FOUND", _region->theme.lightTextColor);
    PopIn(heading, POP_DURATION, delay + 0.6f);
    hasAnimals ? AddAnimalRow(box, delay) : AddCurrencyFound(box, delay);
}

void GameOverPopup::AddAnimalRow(FContainer* box, float delay) {
    constexpr float GAP = 4;
    constexpr Vector2 FEET{0, -9};
    auto* row = Place<FContainer>(box, {0, -8});
    // `left` is where the next figure begins. Widths of 30 and 20 put the nodes at 15 and 44 and
    // leave 58; without the last gap the row is 54 wide, so it moves 27 to the left.
    float left = 0;
    for (const AnimalData* animal : _scratchPage->animalsFound) {
        auto* node = row->AddNew<FContainer>();
        auto* shadow = Place<FSprite>(node, FEET, "Extra/animal_shadow_big");
        auto* figure = Place<FSprite>(node, FEET, animal->bigElement());
        // Anchored at the bottom, figures of different heights stand on one line.
        figure->SetAnchorY(0);
        shadow->SetAlpha(0.13f);
        shadow->SetWidth(figure->width() * 1.2f);
        node->SetX(left + figure->width() / 2);
        left += figure->width() + GAP;
        // The size is read before this node is added, so the waits run 0.8, 1.0, 1.2.
        PopIn(node, POP_DURATION, delay + 0.8f + 0.2f * static_cast<float>(_animalNodes.size()));
        _animalNodes.emplace_back(node);
    }
    row->SetX(-std::floor((left - GAP) / 2));
}

void GameOverPopup::AddCurrencyFound(FContainer* box, float delay) {
    const int glim = _scratchPage->glimCollected;
    const int coins = _scratchPage->coinsCollected;
    // Glim takes the line when there is any, and the coins then go unmentioned. With neither, it
    // reads "0 COINS".
    const std::string text =
        glim > 0 ? fmt::format("{} GROOVAGLIM", glim) : fmt::format("{} COIN{}", coins, coins == 1 ? "" : "S");
    const Color color = glim > 0 ? Color{0.9f, 0.95f, 1} : _region->theme.whiteTextColor;
    PopIn(Place<DualLabel>(box, {0, 0}, KJFonts::MEDIUM_BOLD, text, color), POP_DURATION, delay + 0.6f, 2);
}

void GameOverPopup::AddRescueAgainButton(float delay) {
    auto* button = Place<SimpleButton>(this, {32, BUTTONS_Y}, "Rescue again?", 90.0f, 32.0f,
                                       _region->theme.simpleButtonColor, TapOn::Release);
    const Travel travel = TravelTo(_region);
    button->AddSubLabel(MakeFundsLabel(travel, KJFonts::SMALL_BOLD, TripPriceText(_region)), 4, -4.5f);
    // Without this, a player who is short of funds would get no answer from the button.
    button->canTapWhileDisabled = true;
    // Funds and cost are looked up on each call, so a change in either counts at the next check.
    button->SetEnableCheck({this, [this, travel] { return FundsFor(travel) >= _region->GetExploreCost(); }});
    button->SignalTap.Connect(this, &GameOverPopup::HandleRescueAgainTap);
    button->SignalDisabledTap.Connect(this, [travel] { ShowNeedsFundsFor(travel); });
    PopIn(button, POP_DURATION, delay + 0.8f);

    if (travel == Travel::Space) {
        const std::string text = "YOU HAVE " + KJUtils::Commafy(FundsFor(travel)) + FundsGlyphFor(travel);
        DualLabel* balance = MakeFundsLabel(travel, KJFonts::SMALL, text);
        balance->SetPosition(button->x(), BUTTONS_Y - 21.5f);
        AddChild(balance);
        FadeIn(balance, 0.6f, delay + 1.1f);
    }
}

void GameOverPopup::AddBackButton(float delay) {
    _backToVivarButton = Place<SimpleButton>(this, {-46, BUTTONS_Y}, "Back to\nthe vivar", 62.0f, 32.0f,
                                             SimpleButtonColor::Orange, TapOn::Release);
    _backToVivarButton->SetShouldBlink(Tutor::ShouldBlinkBackToVivar());
    // Captures nothing of the popup, so the second call does not need it to outlive the return to
    // the park.
    _backToVivarButton->SignalTap.Connect([] {
        ExploreSection::instance->ReturnToVivar();
        Core::crossPromoManager->DoCrossPromoCheck();
    });
    PopIn(_backToVivarButton, POP_DURATION, delay + 0.8f);
    PopIn(Place<SleepingPensLabel>(this, {_backToVivarButton->x(), BUTTONS_Y - 28}, _backToVivarButton,
                                   SleepingPensLabel::Lines::Two),
          POP_DURATION, delay + 0.85f);
}

void GameOverPopup::AddPiggyBank(float delay) {
    _scratchPage->tabStrip()->CloseAllTabs(1);
    // Up 50 with the bank 130 below: it ends up 80 under the popup's former origin.
    SetY(50);
    auto* piggyBox = Place<FContainer>(this, {0, -130});
    PopIn(piggyBox, POP_DURATION, delay + 0.5f);
    GlimFlyer* flyer = piggyBox->AddNew<PiggyMiniView>()->glimFlyer;
    // A feed value of 5000 is cut to 1000 for each animal, and zero or less lets nothing fly.
    const int glimPerAnimal = std::min(Core::storeData->piggy_glimPerAnimal, MAX_FLYING_GLIM_PER_ANIMAL);
    // Needs the nodes from `AddAnimalRow`; after a trip without animals the bank appears but the
    // loop has nothing to do.
    for (int animal = 0; animal < std::ssize(_animalNodes); animal++) {
        for (int i = 0; i < glimPerAnimal; i++)
            flyer->CreateGlim(_animalNodes[animal], delay, animal, i);
    }
}

void GameOverPopup::HandleRescueAgainTap() {
    // Funds are not compared here, as the button's enable check stands in front. The trip is paid
    // for before the new page is built.
    _region->PurchaseRescueTrip();
    ExploreSection::instance->ShowPage(Make<ScratchPage>(_region));
}
