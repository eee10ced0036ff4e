#pragma once

#include <string>

/// Points the player to other games. House ads are switched off, and the park has no car of the partner game's to tap.
class CrossPromoManager {
public:
    CrossPromoManager();

    /// Asks for a house ad on the way home from a rescue trip.
    void DoCrossPromoCheck() const;
    /// An icon that cannot be read is left out.
    static void DisplayPipAd(const std::string& adText, const std::string& noButtonText,
                             const std::string& yesButtonText, const std::string& iconPngPath);
    void DisplayZigzagLanePromo() const;
};
