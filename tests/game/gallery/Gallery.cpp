/*
 * Lays out the framework's sprites, meshes, shaders, tweens, particles and buttons in one
 * container, using three small images that it computes itself. DrawImages returns those images as
 * PNG files, and they must be among the resources before a Gallery is made, because the
 * constructor loads them by name. Each Add method then fills one band of the screen, from the text
 * at the top down to the buttons. The strip at the bottom follows its own scroller, and
 * scrollPosition reads the position back from where the strip stands.
 */
#include "tests/game/gallery/Gallery.h"

#include "framework/atlas/FAtlasManager.h"
#include "framework/buttons/FButton.h"
#include "framework/buttons/FSliceButton.h"
#include "framework/core/Vexlo.h"
#include "framework/mesh/FRepeatMeshSprite.h"
#include "framework/mesh/FSimpleTileMap.h"
#include "framework/particles/FParticleSystem.h"
#include "framework/qv/QVColor.h"
#include "framework/qv/QVRandom.h"
#include "framework/qv/QVScroller.h"
#include "framework/sprites/FFlipbookSprite.h"
#include "framework/sprites/FRadialWipeSprite.h"
#include "framework/sprites/FRepeatSprite.h"
#include "framework/sprites/FWipeSprite.h"
#include "framework/tween/Tweens.h"
#include "game/core/style/KJFonts.h"
#include "platform/Graphics.h"

namespace {

constexpr const char* PANEL = "Gallery/Panel";
/// A disc whose quarters are red, green (top), blue and yellow (bottom), so that any flip or turn shows.
constexpr const char* BALL = "Gallery/Ball";
constexpr const char* TILE = "Gallery/Tile";

// Row 0 is the top of the picture, and pixel i lies at column i % size of row i / size.
std::string Draw(int size, Color (*colorAt)(int x, int y)) {
    platform::Image image(size, size);
    for (int i = 0; i < size * size; i++)
        image.pixels[i] = colorAt(i % size, i / size).ToRgba();
    return platform::EncodePng(image);
}

// A grey square with a rim two pixels wide, light in the upper half and dark in the lower. The sum
// cuts three pixels off each corner, such as (0, 0), (1, 0) and (0, 1). The rim fits within the
// 4-pixel borders that the slice sprites below keep unstretched.
Color PanelAt(int x, int y) {
    const int fromSide = std::min(x, 31 - x);
    const int fromEnd = std::min(y, 31 - y);
    if (fromSide + fromEnd < 2)
        return {0, 0, 0, 0};
    return std::min(fromSide, fromEnd) < 2 ? (y < 16 ? Color::white : Color{0.4f, 0.4f, 0.4f})
                                           : Color{0.7f, 0.7f, 0.7f};
}

// The centre of 24 pixels lies at 11.5. The quarter's index is its column plus twice its row: (13,
// 2) gives 1 + 0 = 1, which is green, and (2, 13) gives 0 + 2 = 2, which is blue.
Color BallAt(int x, int y) {
    constexpr std::uint32_t QUARTERS[] = {0xD04040, 0x40B050, 0x4060D0, 0xD0B030};
    const bool isInside = std::hypot(x - 11.5, y - 11.5) < 12;
    return CloneWithNewAlpha(QVColor::GetColorFromHex(QUARTERS[x / 12 + y / 12 * 2]), isInside ? 1 : 0);
}

// Dark along the left and bottom edges with a light patch of 3 by 3 in the top right corner, so
// that the seams between repeated tiles show, and a flip does too.
Color TileAt(int x, int y) {
    return QVColor::GetColorFromHex(x == 0 || y == 7 ? 0x305030 : x > 4 && y < 3 ? 0xC0E080 : 0x60A050);
}

// Returns the node with its own type, so that a call can be chained or kept in a variable.
template <typename Node>
Node* At(float x, float y, Node* node) {
    node->SetPosition(x, y);
    return node;
}

} // namespace

/// A row of numbered panels that is dragged sideways.
class ScrollingStrip final : public FContainer, public FSingleTouchableInterface {
public:
    ScrollingStrip() {
        for (int i = 0; i < 10; i++) {
            // The panels stand at -75 to 195. Scrolled by the full travel of 120, the last one
            // comes to 195 - 120 = 75, as far right as the first one began to the left.
            auto* panel = At(30.0f * i - 75, 0, AddNew<FSliceSprite>(PANEL, 28, 28, 4, 4, 4, 4));
            panel->SetColor(QVColor::ColorFromHSL(i / 10.0f, 0.6f, 0.6f));
            At(panel->x(), 0, AddNew<FLabel>(KJFonts::MEDIUM_BOLD, std::to_string(i)));
        }
        EnableSingleTouch();
        // The strip moves against the scroller: position 30 puts it at x = -30.
        ListenForUpdate({this, [this] {
                             _scroller.Update();
                             SetX(-_scroller.GetPos());
                         }});
    }

    // Takes a touch within the height of the panels, 14 to either side of the middle, at any x.
    // The result tells whether the strip claims the touch.
    bool HandleSingleTouchBegan(const FTouch& touch) override {
        if (std::abs(touch.position.y - y()) < 14)
            _scroller.BeginDrag(touch.position.x);
        return _scroller.isDragging();
    }
    void HandleSingleTouchMoved(const FTouch& touch) override { _scroller.UpdateDrag(touch.position.x); }
    void HandleSingleTouchEnded(const FTouch& touch) override { _scroller.EndDrag(touch.position.x); }
    void HandleSingleTouchCanceled(const FTouch&) override { _scroller.CancelDrag(); }

private:
    QVScroller _scroller{0, Gallery::STRIP_TRAVEL};
};

// The files carry the extension, while the constructor loads them by the bare name.
std::map<std::string, std::string> Gallery::DrawImages() {
    const std::string png = ".png";
    return {{PANEL + png, Draw(32, PanelAt)}, {BALL + png, Draw(24, BallAt)}, {TILE + png, Draw(8, TileAt)}};
}

// The images are loaded before any Add method, as those refer to them by name.
Gallery::Gallery() {
    for (const char* image : {PANEL, BALL, TILE})
        Vexlo::atlasManager->LoadImage(image)->texture()->SetFilter(platform::Filter::Point);
    AddFonts();
    AddSprites();
    AddMeshes();
    AddShaders();
    AddMotion();
    AddButtons();
    _strip = At(0, STRIP_Y, AddNew<ScrollingStrip>());
}

// Undoes the sign that the strip's update gives its x, so this is the scroller's position as of
// the last update.
float Gallery::scrollPosition() const {
    return -_strip->x();
}

void Gallery::AddFonts() {
    using namespace KJFonts;
    const std::string sample = "Vivar 0O 1lI 5S 8B gy " + MULTIPLY_X_CHAR + COIN_CHAR + GLIM_CHAR + SPACECOIN_CHAR;
    float y = 152;
    // Seven fonts at steps of 10 fill the heights from 152 down to 92.
    for (const std::string& font : {MEDIUM_BOLD, MEDIUM, SMALL_BOLD, SMALL, SMALL_NARROW, TINY, GARDEN_TINY}) {
        At(-86, y, AddNew<FLabel>(font, sample))->SetAnchorX(0);
        y -= 10;
    }
    auto* lines = At(86, 106, AddNew<FLabel>(SMALL, "Three\nlines, set\nright"));
    lines->SetAlignment(FLabelAlignment::Right);
    lines->SetColor({1, 0.9f, 0.1f});
}

void Gallery::AddSprites() {
    constexpr float Y = 68;
    At(-75, Y, AddNew<FSprite>(BALL));
    At(-45, Y, AddNew<FWipeSprite>(BALL))->SetWipeLeftAmount(0.75f);
    At(-15, Y, AddNew<FRadialWipeSprite>(BALL, true, 0, 0.6f));
    At(15, Y, AddNew<FRadialWipeSprite>(BALL, false, 45, 0.25f));
    At(60, Y, AddNew<FSliceSprite>(PANEL, 52, 24, 4, 4, 4, 4))->SetShouldRemoveCenterSlice(true);
    // Stands in the hole of the panel whose centre slice was removed.
    At(60, Y, AddNew<FFlipbookSprite>(std::vector<std::string>{TILE, BALL}));
}

void Gallery::AddMeshes() {
    constexpr float Y = 36;
    At(-68, Y, AddNew<FRepeatSprite>(TILE, 36, 24, 4));
    At(-26, Y, AddNew<FRepeatMeshSprite>(TILE, 36, 24, 0, 4));

    FAtlas* ball = Vexlo::atlasManager->GetAtlasWithName(BALL);
    // Rectangles are measured from the bottom left: (0, 0) cuts out the blue quarter and (12, 12)
    // the green one.
    FAtlasElement* blue = ball->CreateUnnamedElement(0, 0, 12, 12);
    FAtlasElement* green = ball->CreateUnnamedElement(12, 12, 12, 12);
    At(18, Y, AddNew<FSimpleTileMap>(std::vector{blue, blue, green, green, blue, green}, 3, 2, 12, 12));

    auto* triangle = At(64, Y, AddNew<FMeshNode>(FFacetType::Triangle, Vexlo::whiteElement));
    // Each corner gives its position, its place in the texture and its colour, here pure red,
    // green and blue, so that the blending between them shows.
    triangle->meshData()->AddTriangle(
        {{{0, 12}, {0.5f, 1}, {1, 0, 0}}, {{18, -12}, {1, 0}, {0, 1, 0}}, {{-18, -12}, {0, 0}, {0, 0, 1}}});
    triangle->meshData()->MarkChanged();
}

void Gallery::AddShaders() {
    // Reaches from -14 to 2, behind the lower part of the balls, so that each shader is seen both
    // over a pattern and over the plain background.
    At(0, -6, AddNew<FRepeatMeshSprite>(TILE, 180, 16));
    float x = -75;
    for (const FShader::Pointer& shader :
         {FShader::Basic, FShader::Additive, FShader::AdditiveColor, FShader::Solid, FShader::SolidColored,
          FShader::Pointer(std::make_shared<FBlurShader>(0.1f))}) {
        auto* ball = At(x, 2, AddNew<FSprite>(BALL));
        ball->SetShader(shader);
        ball->SetColor({0.5f, 0.5f, 0.5f});
        x += 30;
    }
}

void Gallery::AddMotion() {
    Tweens::To(At(-75, -50, AddNew<FSprite>(BALL)), 0.4f).x(-40).rotation(90).scaleXY(2).backOut();

    auto* sparks = At(40, -70, AddNew<FParticleSystem>(30));
    sparks->accelY = -100;
    FParticleDefinition spark(BALL);
    spark.startScale = 0.5f;
    spark.endScale = 0.1f;
    spark.endColor = {1, 1, 1, 0};
    spark.endRotation = 180;
    // As many sparks as the system was made for. They draw on QVRandom, so two galleries look
    // alike only when it was seeded alike.
    for (int i = 0; i < 30; i++) {
        spark.delay = QVRandom::Float(0.5f);
        spark.speedX = QVRandom::Range(-70.0f, 70.0f);
        spark.speedY = QVRandom::Range(60.0f, 110.0f);
        sparks->AddParticle(spark);
    }
}

void Gallery::AddButtons() {
    // The point is public so that a test can touch the button where it stands.
    const auto [x, y] = VANISHING_BUTTON;
    At(-72, y, AddNew<FButton>(BALL))->AddLabel(KJFonts::MEDIUM_BOLD, "?", Color::white);

    auto* vanishing =
        At(x, y, AddNew<FSliceButton>(70, 26, PANEL, PANEL, Color{0.3f, 0.7f, 1}, Color{0.2f, 0.4f, 0.7f}));
    vanishing->AddLabelA(KJFonts::MEDIUM_BOLD, "VANISH", 1, 0, Color::white);
    // Removes the button while its own signal is still being sent; the button has to outlive that
    // call.
    vanishing->SignalRelease.Connect([](FSliceButton* button) { button->RemoveFromContainer(); });

    auto* disabled = At(64, y, AddNew<FSliceButton>(44, 26, PANEL, PANEL, Color{0.3f, 0.7f, 1}));
    disabled->AddLabelA(KJFonts::SMALL, "OFF", 1, 0, Color::white);
    disabled->SetIsEnabled(false);
}
