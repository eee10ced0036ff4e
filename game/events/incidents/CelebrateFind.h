#pragma once

#include <string_view>

class AnimalEntity;

/// Lets the words rise over an animal that the player was looking for, in a burst of stars.
void CelebrateFind(const AnimalEntity* animal, std::string_view words);
