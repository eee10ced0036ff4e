/*
 * Builds the footer of a travel lot and keeps it in step with the destination stored for its kind
 * of travel. The constructor makes both buttons, then HandleUpdate compares the stored destination
 * with the cached one, redraws the labels on a change and refreshes the button states. Taps go out
 * through OpenHangar, StartTrip and ShowNeedsFundsFor.
 */
#include "game/park/lots/travel/TravelLotFooter.h"

#include "framework/qv/QVStringExtensions.h"
#include "framework/text/FLabel.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalPedia.h"
#include "game/core/records/VivarData.h"
#include "game/events/tutorial/Tutor.h"
#include "game/park/entities/Cadence.h"
#include "game/ui/widgets/MultiDualLabel.h"
#include "game/ui/widgets/SimpleButton.h"

TravelLotFooter::TravelLotFooter(Travel travel)
    : _travel(travel), _regionMulti(AddTitle("CURRENT DESTINATION:  ", "NONE")) {
    const bool isSpace = travel == Travel::Space;
    _changeButton = AddButton(isSpace ? "SPACE\nHANGAR" : "AIRCRAFT\nHANGAR",
                              isSpace ? SimpleButtonColor::DarkBlue : SimpleButtonColor::Blue, 57, -47,
                              {this, [this] { OpenHangar(_travel); }});
    AddGoButton();
    // Comes last because the update uses both buttons. If a destination is already set, this call
    // fills in its name and price.
    HandleUpdate();
}

void TravelLotFooter::AddGoButton() {
    const bool isSpace = _travel == Travel::Space;
    // The go button needs a colour before any destination is known, so it borrows the first
    // region's. The pointer is used unchecked, so both slugs must exist in the catalogue.
    const RegionData* firstRegion = Core::animalPedia->GetRegionWithSlug(isSpace ? "Moon" : "Farm");
    _goButton = AddButton("", firstRegion->theme.simpleButtonColor, 93, 29, {this, [this] { StartTrip(_region); }});
    _goButton->AddSubLabel(Make<DualLabel>(KJFonts::SMALL_BOLD, "",
                                           isSpace ? KJColors::SPACECOIN : KJColors::LIGHT_YELLOW,
                                           isSpace ? KJColors::SPACECOIN_SHADOW : KJColors::TEXT_SHADOW),
                           4, -3);
    _goButton->SignalDisabledTap.Connect(this, [this] { ShowNeedsFundsFor(_travel); });
}

void TravelLotFooter::HandleUpdate() {
    // The exchange stores the new destination and yields the old one, so the labels are rebuilt
    // only on a change to a real region. From null to null, the title keeps its "NONE".
    if (std::exchange(_region, DestinationOf(_travel)) != DestinationOf(_travel) && _region)
        ShowDestination();
    _goButton->canTapWhileDisabled = _region != nullptr;
    // Funds equal to the cost are enough.
    _goButton->SetIsEnabled(_region && FundsFor(_travel) >= _region->GetExploreCost());
    UpdateBlinking();
}

void TravelLotFooter::ShowDestination() {
    const RegionTheme& theme = _region->theme;
    const auto& labels = _regionMulti->labels();
    labels[0]->mainLabel->SetColor(theme.lightTextColor);
    labels[1]->mainLabel->SetColor(theme.whiteTextColor);
    labels[1]->SetText(ToUpper(_region->title));
    // Aligned after the text is set, because the width depends on the region's name.
    _regionMulti->Align(0.5f);

    _goButton->SetColor(theme.simpleButtonColor);
    _goButton->mainLabel->SetText("START RESCUE!");
    _goButton->subLabel->SetText(TripPriceText(_region));
}

void TravelLotFooter::UpdateBlinking() {
    if (_travel == Travel::Air && !Tutor::HasDoneFirstExploreTutorial()) {
        // A new player is shown the next thing to do.
        _changeButton->SetShouldBlink(!_region);
        _goButton->SetShouldBlink(_region != nullptr);
    } else if (IsEveryNthFrame(30, 19)) {
        _changeButton->SetShouldBlink(_travel == Travel::Space ? Core::vivarData->IsNextSpaceRegionPurchasable()
                                                               : Core::vivarData->IsNextRegionPurchasable());
    }
}
