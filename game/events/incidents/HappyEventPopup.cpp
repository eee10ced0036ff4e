/*
 * Draws one of the storytellers, lets it make up a title, a message and a word for the prize, and
 * shows them above a single button that pays the coins. The story has no effect on the amount,
 * which the incident fixed when it was made. The popup holds its own reference to the incident,
 * because collecting ends it and the manager then lets go of it before the coins are read.
 */
#include "game/events/incidents/HappyEventPopup.h"

#include "framework/qv/QVRandom.h"
#include "framework/qv/QVStringExtensions.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/economy/Accountant.h"
#include "game/core/records/StatsData.h"
#include "game/events/incidents/HappyEventIncident.h"
#include "game/park/VivarSection.h"

namespace {

struct Story {
    std::string title;
    std::string message;
    /// What the button calls the coins.
    std::string prize;
};

Story TellOfContest(const AnimalData& animal) {
    // Drawn once and used twice: "Hopping" gives the title "Hopping Contest!" and "a hopping
    // contest!" in the message.
    const std::string contest =
        QVRandom::GetRandomString({"Beauty", "Cuteness", "Eating", "Dancing", "Hopping", "Partying"});
    return {contest + " Contest!", "Your " + animal.titlePlural + " won\na " + ToLower(contest) + " contest!",
            "Reward"};
}

Story TellOfSale(const AnimalData& animal) {
    const std::string sale = QVRandom::GetRandomString({"Super", "Crazy", "Awesome"});
    const std::string buyers = QVRandom::GetRandomString(
        {"tourists", "grandmas", "clowns", "pilots", "kids", "athletes", "teachers", "artists", "blipkins"});
    // In lower case because it lands in mid-sentence, as in "fox mugs" for an animal titled "Fox".
    const std::string mascot = ToLower(animal.title);
    const std::string goods =
        QVRandom::GetRandomString({"ice cream", "hot dogs", "hamburgers", "sausages", "lemonade", "bobble heads",
                                   "snow globes", "vivar maps", mascot + " mugs", mascot + " t-shirts", "snow cones"});
    return {sale + " sale!", "A bus load of " + buyers + "\njust bought all of\nthe " + goods + "!", "Earnings"};
}

// The animal goes unused, but the parameter is needed to match the other storytellers.
Story TellOfDay(const AnimalData&) {
    const std::string day = QVRandom::GetRandomString({"Vivar Day", "Animal Day"});
    return {day + "!", "The mayor has declared\ntoday as " + day + "!", "Reward"};
}

Story TellOfAward(const AnimalData&) {
    const std::string giver = QVRandom::GetRandomString(
        {"The Vivar Association", "The Vivar Lover Club", "The Animal Club", "The Vivar Council", "Vivars R Us",
         "The Vivar Board", "Vivarcademy", "Animal Academy", "Fabulous Fauna"});
    // The message puts "a" before this word, so a new one should begin with a consonant.
    const std::string quality = QVRandom::GetRandomString(
        {"Prestigious", "Fancy", "Rare", "Respected", "Very Special", "Distinguished", "Significant", "Momentous"});
    return {quality + " Award!", giver + "\nhas awarded your vivar\na " + ToLower(quality) + " award!", "Award"};
}

// std::array deduces a single element type, so every storyteller must have exactly the same
// signature. A new one can be drawn as soon as it is listed here.
constexpr std::array STORYTELLERS{TellOfContest, TellOfSale, TellOfDay, TellOfAward};

} // namespace

HappyEventPopup::HappyEventPopup(HappyEventIncident* incident)
    : IncidentPopup(Sheet::Pink, Config::POPUP_WIDTH, 120), _incident(incident) {
    // Relies on penData being set, which holds because Start posts the card only for an incident
    // that found a pen.
    const Story story = QVRandom::GetRandomItem(STORYTELLERS)(*incident->penData->animalData);
    AddStory(story.title, story.message);

    SimpleButton* collect = AddAnswer("Collect " + story.prize, {110, 32}, SimpleButtonColor::Purple, 0);
    AddPayout(collect, incident->coins);
    collect->SignalTap.Connect(this, &HappyEventPopup::HandleCollect);
}

void HappyEventPopup::HandleCollect() {
    Dismiss();
    // If another incident is running by now, this leaves it alone, and the coins are paid all the
    // same.
    _incident->End();
    Core::accountant->ModifyCoins(_incident->coins, "HappyEvent");
    Core::statsData->ModifyStat("HappyEvent", 1);
    if (VivarSection* park = VivarSection::instance)
        park->Refresh();
    FXPlayer::HappyEvent_Complete();
}
