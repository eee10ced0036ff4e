#pragma once

#include "framework/scene/FContainer.h"

class AnimalData;
class Quest;

/// One request in the list: who wants which animals, and its reward or, when all are held, the button that sends them.
class QuestGroup final : public FContainer {
public:
    static constexpr float HEIGHT = 50;

    QuestGroup(Quest* quest, float width);

private:
    void AddBackground(float width, bool hasMetGoal);
    void AddAnimalChunk(const AnimalData* animal, float x);
    void AddSendButton(float x);
    void AddReward(float x);
    std::string RewardText() const;
    void Send();

    Ref<Quest> _quest;
};
