/*
 * Animates the ball by frame count: every few frames it steps to the next picture or scatters the
 * shafts anew. With a pole, it also scrolls the pole's texture and leans the whole container on
 * each update. Pausing skips all of this and leaves the last picture and angle standing.
 */
#include "game/ui/toasts/GroovaBall.h"

#include "framework/atlas/FAtlasManager.h"
#include "framework/core/Vexlo.h"
#include "framework/mesh/FRepeatMeshSprite.h"
#include "framework/qv/QVRandom.h"
#include "framework/sprites/FSprite.h"
#include "game/park/VivarSection.h"
#include "game/ui/widgets/Placing.h"
#include "platform/FrameClock.h"

namespace {

const std::string FOLDER = "Region/Groova/groova_ball/";
constexpr Vector2 BALL_POSITION{0, -25};
constexpr float BALL_RADIUS = 12;
// Frames for one step between pictures. The three pictures together take 15 frames.
constexpr int FRAMES_PER_TURN = 5;
constexpr int FRAMES_PER_SCATTER = 7;

} // namespace

GroovaBall::GroovaBall(bool shouldDisplayPole) {
    for (std::size_t i = 0; i < _ballElements.size(); i++)
        _ballElements[i] = Vexlo::atlasManager->GetElementWithName(FOLDER + "ball" + std::to_string(i));
    if (shouldDisplayPole) {
        _poleSprite = Place<FRepeatMeshSprite>(this, {0, 37}, FOLDER + "pole", 2.0f, 50.0f);
        // Hung by its top at 37, the 50 long pole ends at -13, exactly the top of the ball: -25 +
        // 12.
        _poleSprite->SetAnchorY(1);
    }
    _ballSprite = Place<FSprite>(this, BALL_POSITION, _ballElements[0]);

    auto* lightShaftHolder = Place<FContainer>(this, BALL_POSITION);
    for (Ref<FSprite>& shaft : _lightShafts) {
        shaft = lightShaftHolder->AddNew<FSprite>(FOLDER + "light_shaft");
        shaft->SetAnchor(0.5f, 1);
    }
    ScatterLightShafts();
    ListenForUpdate({this, &GroovaBall::Update});
}

void GroovaBall::Update() {
    if (_isPaused)
        return;
    const int frameCount = platform::FrameClock::Get().frameCount();
    if (frameCount % FRAMES_PER_TURN == 0) {
        _frame = (_frame + 1) % _ballElements.size();
        _ballSprite->SetElement(_ballElements[_frame]);
    }
    if (frameCount % FRAMES_PER_SCATTER == 0)
        ScatterLightShafts();
    if (_poleSprite) {
        _poleSprite->SetScrollX(_poleSprite->scrollX() - 0.1f);
        Lean();
    }
}

void GroovaBall::ScatterLightShafts() {
    for (FSprite* shaft : _lightShafts) {
        // Gives -120 to 120 degrees, which keeps a third of the rim free of shafts. A draw of 60
        // turns the shaft by -60 and puts its end at 30 degrees on the rim.
        const float degrees = QVRandom::Range(0.0f, 240.0f) - 120;
        shaft->SetPosition(QVMath::GetOffsetFromAngle(degrees + 90, BALL_RADIUS));
        shaft->SetRotation(degrees);
        shaft->SetAlpha(QVRandom::Range(0.3f, 0.75f));
    }
}

void GroovaBall::Lean() {
    // The offset between the park's spring and its world tilts the pole: 0 gives -90 degrees and a
    // rotation of 0, while 130 gives -45 and a rotation of 45. Without a park the last angle
    // stays.
    if (const VivarSection* park = VivarSection::instance)
        _angle = std::atan2(-130.0f, park->springX() - park->worldContainer->x());
    SetRotation(_angle * QVMath::RTOD + 90);
}
