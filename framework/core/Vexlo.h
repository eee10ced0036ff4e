#pragma once

#include "framework/core/FScreen.h"
#include "framework/core/Signal.h"
#include "framework/math/Color.h"
#include "framework/math/FMatrix.h"

#include <string>
#include <vector>

namespace platform {
struct DrawCall;
struct Image;
struct Scene;
} // namespace platform
class FAtlas;
struct FAtlasElement;
class FAtlasManager;
class FCamera;
class FDelayedCallback;
class FStage;
class FTouchManager;
class Tweens;

/// The root of the framework: it owns the screen, the stages, the atlases, touches and tweens, and runs the frame.
/// One is alive at a time, and it takes everything it holds with it when it goes.
class Vexlo {
public:
    using VexloUpdateDelegate = Callback<>;

    static constexpr int baseRenderQueueDepth = 3000;
    static constexpr Color white = Color::white;

    static inline Vexlo* instance = nullptr;
    static inline FScreen* screen = nullptr;
    static inline FAtlasManager* atlasManager = nullptr;
    static inline FStage* stage = nullptr;
    static inline FTouchManager* touchManager = nullptr;
    /// For plain-coloured quads.
    static inline FAtlasElement* whiteElement = nullptr;

    static inline bool isOpenGL = true;
    static inline bool shouldRemoveAtlasElementFileExtensions = true;
    /// Screen pixels per point.
    static inline float displayScale = 1, displayScaleInverse = 1;
    /// Texture pixels per point.
    static inline float resourceScale = 1, resourceScaleInverse = 1;
    static inline float screenPixelOffset = 0;
    static inline std::string resourceSuffix;
    static inline int nextRenderLayerDepth = 0;

    Vexlo();
    ~Vexlo();

    void Init(const VexloParams& params);

    /// Runs one frame, after the host has advanced the frame clock and filled in the input. Nothing before `Init`.
    void RunFrame();
    /// The picture of the last frame, for the screen. It is good until the next frame or capture.
    platform::Scene scene();
    /// Draws the stages off screen as they stand now.
    platform::Image Capture(const FCamera& camera, int pixelWidth, int pixelHeight);

    /// Puts a stage on top of the others, also one that is listed already.
    static void AddStage(FStage* stageToAdd);
    static void AddStageAtIndex(FStage* stageToAdd, int newIndex);
    static void RemoveStage(FStage* stageToRemove);
    static int GetStageCount();
    static FStage* GetStageAt(int index);

    /// Runs an action after some frame time, and never inside this call.
    FDelayedCallback* StartDelayedCallback(OneShot<> action, float delaySeconds);
    void StopDelayedCall(const OneShot<>& action);
    void StopDelayedCall(FDelayedCallback* delayedCallback);

    /// Unowned objects are freed after every frame; this has `SignalGarbageCollected` raised after the next time.
    void ForceGarbageCollectionNextUpdate() { _shouldRunGCNextUpdate = true; }
    void ClearLayersThatUseAtlas(FAtlas* atlas);

    FCamera* camera() const { return _camera; }
    FCamera* CreateNewCamera(std::string name) const;
    void UpdateCameraPosition();
    void UpdateCameraPosition(FCamera* cameraToPlace) const;
    /// From points to screen pixels, y down. The render layers keep their vertices in that space.
    const FMatrix& pixelMatrix() const { return _pixelMatrix; }

    const VexloParams& vexloParams() const { return *_vexloParams; }

    Signal<> SignalPreUpdate;
    Signal<> SignalUpdate;
    Signal<> SignalAfterUpdate;
    Signal<> SignalAfterDraw;
    Signal<> SignalFixedUpdate;
    Signal<> SignalLateUpdate;
    Signal<> SignalGarbageCollected;

private:
    void FrameStep();
    void LateStep();
    void RunDelayedCallbacks();
    void RedrawStages();
    void UpdateStageIndices();
    platform::Scene BuildScene(const FCamera& camera, const FMatrix& toTarget);

    std::unique_ptr<VexloParams> _vexloParams;
    std::unique_ptr<FScreen> _screen;
    std::unique_ptr<FAtlasManager> _atlasManager;
    std::unique_ptr<FTouchManager> _touchManager;
    std::unique_ptr<Tweens> _tweens;
    Ref<FCamera> _camera;
    FMatrix _pixelMatrix;
    Ref<FStage> _defaultStage;
    std::vector<Ref<FStage>> _stages;
    std::vector<Ref<FDelayedCallback>> _delayedCallbacks;
    std::vector<platform::DrawCall> _drawCalls;
    bool _isDepthChangeNeeded = false;
    bool _shouldRunGCNextUpdate = false;
};
