/*
 * Starts the framework, steps it frame by frame and turns the stages into draw calls. A frame
 * moves the tweens, refreshes screen and touches, runs callbacks and signals, and then redraws, so
 * that changes show in the same frame. Unowned objects are freed at its very end, which keeps
 * plain pointers good until then. Vertices are kept in the screen pixels of `_pixelMatrix`, and a
 * change to it raises a flag for the next redraw. `scene` and `Capture` fill one shared list of
 * draw calls.
 */
#include "framework/core/Vexlo.h"

#include "framework/atlas/FAtlasManager.h"
#include "framework/audio/FSoundManager.h"
#include "framework/core/FCamera.h"
#include "framework/core/FDelayedCallback.h"
#include "framework/core/VexloParams.h"
#include "framework/input/FTouchManager.h"
#include "framework/render/FFacetType.h"
#include "framework/render/FRenderer.h"
#include "framework/scene/DrawOrder.h"
#include "framework/scene/FStage.h"
#include "framework/tween/Tweens.h"
#include "platform/FrameClock.h"
#include "platform/Graphics.h"

Vexlo::Vexlo() {
    instance = this;
    // Has to be known before `Init` makes the screen, whose half-pixel offset depends on it.
    isOpenGL = platform::Graphics::Get().versionText().find("OpenGL") != std::string::npos;
}

// Lets go of the owners first, then collects while the managers and static pointers still stand,
// since members are destroyed after this body. `_tweens` is null if `Init` never ran.
Vexlo::~Vexlo() {
    while (!_stages.empty())
        RemoveStage(_stages.back());
    _defaultStage = nullptr;
    _camera = nullptr;
    _delayedCallbacks.clear();
    if (_tweens) {
        _tweens->Clear();
        _touchManager->ReleaseAllSlots();
    }
    Object::Collect();
    FSoundManager::Shutdown();

    instance = nullptr;
    screen = nullptr;
    atlasManager = nullptr;
    stage = nullptr;
    touchManager = nullptr;
    whiteElement = nullptr;
}

void Vexlo::Init(const VexloParams& params) {
    // `FScreen` keeps a reference to its params, so it is given this owned copy and not the
    // caller's object.
    _vexloParams = std::make_unique<VexloParams>(params);
    FFacetType::Init();
    screen = (_screen = std::make_unique<FScreen>(*_vexloParams)).get();

    _camera = Make<FCamera>("Camera");
    _camera->backgroundColor = params.backgroundColor;
    UpdateCameraPosition();

    touchManager = (_touchManager = std::make_unique<FTouchManager>()).get();
    atlasManager = (_atlasManager = std::make_unique<FAtlasManager>()).get();
    _tweens = std::make_unique<Tweens>();

    const platform::Image whiteImage(16, 16, white.ToRgba());
    whiteElement =
        atlasManager->LoadAtlasFromTexture("Vexlo_White", platform::Graphics::Get().CreateTexture(whiteImage))
            ->fullElement();

    // The second owner keeps the default stage alive even while it is not listed.
    stage = _defaultStage = Make<FStage>("Vexlo.stage");
    AddStage(stage);
}

void Vexlo::RunFrame() {
    if (!_defaultStage)
        return;
    // Every frame is one fixed step.
    SignalFixedUpdate.Raise();
    _tweens->Update(platform::FrameClock::Get().deltaTime());
    FrameStep();
    LateStep();

    Object::Collect();
    // Lowered before the raise, so a listener that asks again is heard after the next frame.
    if (std::exchange(_shouldRunGCNextUpdate, false))
        SignalGarbageCollected.Raise();
}

void Vexlo::FrameStep() {
    screen->Update();
    touchManager->Update();
    SignalPreUpdate.Raise();
    RunDelayedCallbacks();
    SignalUpdate.Raise();
    SignalAfterUpdate.Raise();
    RedrawStages();
    SignalAfterDraw.Raise();
}

void Vexlo::RedrawStages() {
    for (std::size_t i = 0; i < _stages.size(); i++)
        _stages[i]->Redraw(false, _isDepthChangeNeeded);
    _isDepthChangeNeeded = false;
}

void Vexlo::LateStep() {
    nextRenderLayerDepth = 0;
    for (std::size_t i = 0; i < _stages.size(); i++)
        _stages[i]->renderer().Update();
    SignalLateUpdate.Raise();
    // Comes after the late signal, whose listeners can still see the touches that ended.
    touchManager->CleanUpEndedAndCanceledTouches();
}

platform::Scene Vexlo::scene() {
    return BuildScene(*_camera, _pixelMatrix);
}

platform::Image Vexlo::Capture(const FCamera& camera, int pixelWidth, int pixelHeight) {
    RedrawStages();
    const FMatrix toTarget = camera.PixelMatrix(static_cast<float>(pixelWidth), static_cast<float>(pixelHeight));
    return platform::Graphics::Get().Capture(BuildScene(camera, toTarget), pixelWidth, pixelHeight);
}

platform::Scene Vexlo::BuildScene(const FCamera& camera, const FMatrix& toTarget) {
    _drawCalls.clear();
    for (FStage* listed : _stages) {
        // An exact identity lets the device take the vertices as they are.
        const bool isInPlace = listed->screenMatrix() == FMatrix() && toTarget == _pixelMatrix;
        // Takes vertices from screen pixels back to points, through the stage's own matrix, and on
        // to the target. With `_pixelMatrix` at scale 2 and offset (480, 320), vertex (500, 300)
        // is point (10, 10); a centred camera at scale 1 on a 480 by 320 target puts it at (250,
        // 150).
        const FMatrix m = isInPlace ? FMatrix() : _pixelMatrix.Inverse().Then(listed->screenMatrix()).Then(toTarget);
        listed->renderer().AppendDrawCalls(_drawCalls, {m.a, m.b, m.c, m.d, m.tx, m.ty});
    }
    return {camera.backgroundColor.ToRgba(), _drawCalls};
}

void Vexlo::AddStage(FStage* stageToAdd) {
    AddStageAtIndex(stageToAdd, GetStageCount());
}

void Vexlo::AddStageAtIndex(FStage* stageToAdd, int newIndex) {
    if (!stageToAdd->isOnStage())
        stageToAdd->HandleAddedToVexlo();
    if (PlaceInOrder(instance->_stages, stageToAdd, newIndex))
        instance->UpdateStageIndices();
}

// Dropping the `Ref` frees nothing before the collection, so the stage can be added again within
// the frame.
void Vexlo::RemoveStage(FStage* stageToRemove) {
    stageToRemove->HandleRemovedFromVexlo();
    stageToRemove->index = -1;
    std::erase(instance->_stages, stageToRemove);
    instance->UpdateStageIndices();
}

int Vexlo::GetStageCount() {
    return static_cast<int>(instance->_stages.size());
}

FStage* Vexlo::GetStageAt(int index) {
    return instance->_stages.at(index);
}

void Vexlo::UpdateStageIndices() {
    int index = 0;
    for (FStage* listed : _stages)
        listed->index = index++;
    _isDepthChangeNeeded = true;
}

// A delay of zero or less becomes a tiny positive one, which keeps `percentComplete` from dividing
// by zero. The list drops the record once it has run, so a longer use needs a `Ref`.
FDelayedCallback* Vexlo::StartDelayedCallback(OneShot<> action, float delaySeconds) {
    constexpr float SHORTEST_DELAY = 0.00001f;
    return _delayedCallbacks.emplace_back(
        Make<FDelayedCallback>(std::move(action), delaySeconds > 0 ? delaySeconds : SHORTEST_DELAY));
}

void Vexlo::StopDelayedCall(const OneShot<>& action) {
    // A copy, because the action may be one of the records about to be emptied, and must still match those after it.
    const OneShot<> wanted = action; // NOLINT(performance-unnecessary-copy-initialization)
    for (FDelayedCallback* delayed : _delayedCallbacks) {
        if (delayed->func == wanted)
            StopDelayedCall(delayed);
    }
}

void Vexlo::StopDelayedCall(FDelayedCallback* delayedCallback) {
    if (delayedCallback)
        delayedCallback->func = nullptr;
}

void Vexlo::RunDelayedCallbacks() {
    // Stopping only empties a record, so the list keeps its order whatever the actions do.
    const float deltaTime = platform::FrameClock::Get().deltaTime();
    // The count is taken first, so a callback started by an action begins to age in the next
    // frame. Indexing survives the list growing meanwhile.
    for (std::size_t i = 0, count = _delayedCallbacks.size(); i < count; i++) {
        FDelayedCallback* delayed = _delayedCallbacks[i];
        delayed->timeRemaining -= deltaTime;
        // A delay of 0.05 in steps of 0.02 leaves 0.03, 0.01, then -0.01, and runs in the third
        // frame. The record is already empty when its action runs.
        if (delayed->timeRemaining <= 0)
            std::exchange(delayed->func, nullptr)();
    }
    std::erase_if(_delayedCallbacks, [](FDelayedCallback* delayed) { return !delayed->func; });
}

void Vexlo::ClearLayersThatUseAtlas(FAtlas* atlas) {
    for (FStage* listed : _stages)
        listed->renderer().ClearLayersThatUseAtlas(atlas);
}

// Placed once: later screen changes move the main camera only, and this one needs the other
// `UpdateCameraPosition` again.
FCamera* Vexlo::CreateNewCamera(std::string name) const {
    auto* newCamera = Make<FCamera>(std::move(name));
    newCamera->backgroundColor = _camera->backgroundColor;
    UpdateCameraPosition(newCamera);
    return newCamera;
}

void Vexlo::UpdateCameraPosition() {
    UpdateCameraPosition(_camera);
    const Vector2 origin = screen->PointsToPixels({-screenPixelOffset, screenPixelOffset});
    // For 960 by 640 pixels, scale 2, a centred origin and an offset of 0.25, `origin` is (479.5,
    // 320.5). Point (0, 0) then lands on (479.5, 319.5), since y is flipped.
    _pixelMatrix = {displayScale, 0, 0, -displayScale, origin.x, screen->pixelHeight - origin.y};
    _isDepthChangeNeeded = true; // Has every vertex written anew.
}

// Finds the middle of the screen in points. With the origin at (0, 0), no offset and 480 by 320
// points, that is (240, 160).
void Vexlo::UpdateCameraPosition(FCamera* cameraToPlace) const {
    cameraToPlace->orthographicSize = screen->halfHeight;
    cameraToPlace->position = {screenPixelOffset - (screen->originX() - 0.5f) * screen->width,
                               -(screen->originY() - 0.5f) * screen->height - screenPixelOffset};
}
