#pragma once

#include "framework/sprites/FSprite.h"
#include "game/park/entities/EntityArea.h"

/// A picture that stands in an area, with or without a shadow. It blocks nobody and is never tinted.
class SpriteEntity final : public Entity {
public:
    SpriteEntity(std::string_view elementName, EntityArea* area, float startX, float startY)
        : Entity(area, startX, startY), _mainSprite(AddPart<FSprite>(area->sortYContainer, elementName)) {
        _mainSprite->SetAnchorY(0);
    }

    SpriteEntity(std::string_view elementName, std::string_view shadowElementName, EntityArea* area, float startX,
                 float startY)
        : SpriteEntity(elementName, area, startX, startY) {
        _shadowSprite = AddPart<FSprite>(area->shadowContainer, shadowElementName);
        _shadowSprite->SetWidth(1.1f * _mainSprite->width());
    }

private:
    void Update() override {
        _mainSprite->SetPosition(x, y);
        if (_shadowSprite)
            _shadowSprite->SetPosition(x, y);
    }

    Ref<FSprite> _mainSprite;
    Ref<FSprite> _shadowSprite;
};
