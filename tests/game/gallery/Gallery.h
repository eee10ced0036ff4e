#pragma once

#include "framework/scene/FContainer.h"

#include <map>
#include <string>

class ScrollingStrip;

/// One screen with everything that the framework can draw. The game's fonts must be loaded.
class Gallery final : public FContainer {
public:
    static constexpr float STRIP_Y = -138;
    static constexpr float STRIP_TRAVEL = 120;
    static constexpr Vector2 VANISHING_BUTTON{0, -104};

    /// The PNG files that it loads as resources, by path.
    static std::map<std::string, std::string> DrawImages();

    Gallery();

    float scrollPosition() const;

private:
    void AddFonts();
    void AddSprites();
    void AddMeshes();
    void AddShaders();
    void AddMotion();
    void AddButtons();

    Ref<ScrollingStrip> _strip;
};
