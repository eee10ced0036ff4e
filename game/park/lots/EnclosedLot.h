#pragma once

#include "game/core/SayingPool.h"
#include "game/park/entities/WorkerEntity.h"
#include "game/park/lots/Lot.h"

/// A lot with a walkway in front and, behind a fence, an interior for its animals or workers.
class EnclosedLot : public Lot {
public:
    void Destroy() override;

    /// The interior. Its space is that of the builders.
    const Ref<EntityArea> entityArea;

protected:
    explicit EnclosedLot(int index);

    /// The base has the workers talk.
    void HandleUpdate() override;
    void UpdateMode(float duration) override;
    /// What the tint and the entities show. The base follows the party; a habitat follows its pen.
    virtual PenMode penMode() const;
    Color tint() const override { return TintFor(penMode()); }

    FRepeatMeshSprite* AddFloor(std::string_view elementName);
    FRepeatMeshSprite* AddWalkway(float width = Config::LOT_WIDTH);
    FRepeatMeshSprite* AddTopWall();
    /// Also keeps visitors out of the interior, over that width.
    FRepeatMeshSprite* AddFence(float width = Config::LOT_WIDTH);
    /// Five to nine, all along the walkway.
    void AddWalkwayVisitors();

    /// Puts a prop in the interior.
    CollidableEntity* AddCollidable(const CollidableData& collidableData, float x, float y);
    /// Calls `put` for so many free random spots of the interior, or for fewer where it is crowded.
    void Scatter(int count, const std::function<void(Vector2)>& put) const;
    /// Hires up to `count` workers. Now and then one says a line.
    void AddWorkers(WorkerType type, int count, const SayingPool& sayings);

    /// Counts down one frame, and tells when someone in the interior is due to speak.
    bool CountDownToBubble(float pace = 1);
    /// Shows a bubble on the side where there is room. At a party the line is shouted.
    void Say(HoppingEntity* speaker, const std::string& line) const;

private:
    std::vector<Ref<WorkerEntity>> _workers;
    const SayingPool* _workerSayings = nullptr;
    float _timeUntilNextBubble;
};
