/*
 * Assembles trophies from a stand, a statue, party lights and a sparkle. The base class owns the
 * optional parts and updates them on a mode change, while the subclasses choose in their
 * constructors which ones to add. The order of adding matters, since later children of the holder
 * are drawn over earlier ones.
 */
#include "game/park/props/Trophies.h"

#include "framework/qv/QVStringExtensions.h"
#include "framework/sprites/FSliceSprite.h"
#include "framework/text/FLabel.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/TrophyType.h"
#include "game/core/records/VivarData.h"
#include "game/park/entities/ParkView.h"
#include "game/ui/toasts/GroovaBall.h"
#include "game/ui/widgets/SimpleButton.h"
#include "game/ui/widgets/SparkleSprite.h"

namespace {

constexpr QVRect GARDEN_RECT{-6, -3, 12, 9};
constexpr QVRect PEDESTAL_RECT{-21, -2, 42, 10};
constexpr float STAND_TOP = 9;
constexpr Color NAME_COLOR{0.1f, 0.05f, 0, 0.5f};
constexpr Color DIAMOND_NAME_COLOR{0, 0.6f, 0.9f, 0.5f};

std::string ElementOf(const TrophyType& trophy, std::string_view name) {
    return fmt::format("{}/{}", trophy.title, name);
}

} // namespace

// Names no sprite, so `mainSprite` is null and a trophy's look comes entirely from the parts added
// later.
TrophyBase::TrophyBase(QVRect rect, EntityArea* area, float startX, float startY)
    : CollidableEntity({.rect = rect}, area, startX, startY) {}

FSprite* TrophyBase::AddStand(const std::string& elementName, float width, float height) {
    auto* stand = holder->AddNew<FSliceSprite>(elementName, width, height, 0, 10, 0, 10);
    AddTinted(stand);
    return stand;
}

FSprite* TrophyBase::AddPedestal(const TrophyType& trophy, float offsetX) {
    FSprite* stand = AddStand(ElementOf(trophy, "TrophyStand_Pen"), 34, 14);
    _standLightsSprite = holder->AddNew<FSprite>(ElementOf(trophy, "TrophyStand_PenLights"));
    // Stays hidden until a mode change finds a party running.
    _standLightsSprite->SetIsVisible(false);
    AddLight(_standLightsSprite);
    // The same anchor and x for both make the lights lie exactly over the stand.
    for (FSprite* sprite : {stand, _standLightsSprite.get()}) {
        sprite->SetAnchorY(0);
        sprite->SetX(offsetX);
    }
    return stand;
}

void TrophyBase::AddSparkle(const FSprite& sized) {
    const Rect& size = sized.localRect();
    // Centres the area on the holder and starts it at the stand's top: a 30 by 40 sprite gives x
    // from -15 to 15 and y from 9 to 49.
    _sparkle = holder->AddNew<SparkleSprite>(Rect{-size.width / 2, STAND_TOP, size.width, size.height}, true);
}

void TrophyBase::UpdateMode(float duration) {
    CollidableEntity::UpdateMode(duration);
    // Both parts are optional: a garden trophy has no stand lights, and only diamond trophies and
    // the mirror ball's pedestal have a sparkle.
    if (_standLightsSprite)
        _standLightsSprite->SetIsVisible(isGroovaing());
    if (_sparkle)
        _sparkle->SetColor(Brightened(tint()));
}

TrophyEntity::TrophyEntity(const AnimalData* animal, const TrophyType* trophy, bool shouldFaceRight, EntityArea* area,
                           float startX, float startY, bool isInPenPedestal)
    : TrophyBase(isInPenPedestal ? PEDESTAL_RECT : GARDEN_RECT, area, startX, startY), animal(animal), trophy(trophy) {
    if (isInPenPedestal)
        AddPedestal(*trophy, -1);
    else
        AddGardenStand();
    // Trophy types are compared by address, so a copy of `Pedestal` would not match and would get
    // a statue.
    if (trophy != &TrophyType::Pedestal)
        AddStatue(shouldFaceRight);
}

void TrophyEntity::AddGardenStand() {
    AddStand(ElementOf(*trophy, "TrophyStand"), 38, 12)->SetAnchorY(0.05f);
    AddTapArea(48, 28, 10, SimpleButtonColor::Trophy)->SignalTap.Connect(this, &TrophyEntity::GoToPen);

    auto* name = holder->AddNew<FLabel>(KJFonts::GARDEN_TINY, ToUpper(animal->GetAnimalTitleShort()));
    name->SetColor(trophy == &TrophyType::Diamond ? DIAMOND_NAME_COLOR : NAME_COLOR);
    name->SetY(4.5f);
}

void TrophyEntity::AddStatue(bool shouldFaceRight) {
    // Added before the statue so that it lies beneath it.
    auto* shadow = holder->AddNew<FSprite>("Garden/TrophyShadow");
    auto* statue = holder->AddNew<FSprite>(ElementOf(*trophy, animal->slug));
    statue->SetAnchorY(0);
    // A negative scale mirrors the picture, which faces left as drawn.
    statue->SetScaleX(shouldFaceRight ? -1 : 1);
    shadow->SetWidth(statue->localRect().width);
    shadow->SetAlpha(0.7f);
    for (FSprite* sprite : {shadow, statue}) {
        sprite->SetPosition(-1, STAND_TOP);
        AddTinted(sprite);
    }
    if (trophy == &TrophyType::Diamond)
        AddSparkle(*statue);
}

// Looks the pen up at the tap rather than at construction, so it follows the animal's current pen.
// Without a pen or a park view, the tap does nothing.
void TrophyEntity::GoToPen() const {
    PenData* pen = Core::vivarData->GetPenForAnimal(animal);
    if (pen && ParkView::current)
        ParkView::current->GoToPen(pen);
}

GroovaBallTrophyEntity::GroovaBallTrophyEntity(EntityArea* area, float startX, float startY)
    : TrophyBase(PEDESTAL_RECT, area, startX, startY) {
    const FSprite* stand = AddPedestal(TrophyType::Diamond, 0);
    holder->AddNew<GroovaBall>(false)->SetY(44);
    // The sparkle takes its size from the stand, since there is no statue to measure.
    AddSparkle(*stand);
}

// Outside a party the pedestal keeps its own colours, whatever the pen's mode.
Color GroovaBallTrophyEntity::tint() const {
    return penMode() == PenMode::Groovaing ? TintFor(penMode()) : Color::white;
}
