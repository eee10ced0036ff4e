#pragma once

#include <vector>

class AnimalData;
class Quest;

/// Draws a reward from the price of a trip to the Moon, and then animals that are about worth it, from `candidates`,
/// which must not be empty. The caller chooses the owner.
Quest* GenerateQuest(const std::vector<AnimalData*>& candidates);

/// At least 1, and raised to a rounder number when above 50.
int RoundQuestReward(int spaceCoins);
