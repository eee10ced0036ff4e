/*
 * Times a swarm of sprites through the scene graph and, from the same finished quads, through one
 * bare SDL call, then reports the ratio, the draw calls and the allocations against limits. A Rig
 * builds the framework and stage, and its first frame is drawn before any timing. Within an
 * iteration the order matters: the scene graph's pass leaves the scene that the bare pass draws.
 * The last benchmark runs the logic with no painting and reports no limit.
 */
#include "bench/Measure.h"
#include "framework/atlas/FAtlasManager.h"
#include "framework/core/Vexlo.h"
#include "framework/core/VexloParams.h"
#include "framework/qv/QVRandom.h"
#include "framework/scene/FStage.h"
#include "framework/sprites/FSprite.h"
#include "platform/FrameClock.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/sdl/OffscreenGraphics.h"
#include "platform/sdl/SdlTexture.h"

#include <SDL.h>

namespace {

constexpr int SPRITE_COUNT = 2000;
constexpr int SPRITE_SIZE = 8;
constexpr int PIXEL_WIDTH = 540;
constexpr int PIXEL_HEIGHT = 960;
constexpr int FRAMES = 300;
// Leaves the scene graph 15% on top of the bare call: 1150 µs where SDL alone takes 1000.
constexpr double MAX_COST_OVER_BARE_SDL = 1.15;

/// Small sprites that all move in every frame, bouncing off the edges of the screen.
class Swarm final : public FContainer {
public:
    explicit Swarm(FAtlasElement* element) {
        for (int i = 0; i < SPRITE_COUNT; i++) {
            auto* sprite = AddNew<FSprite>(element);
            // The ranges fit the screen set up in Rig: 540 / 3 / 2 = 90 and 960 / 3 / 2 = 160.
            sprite->SetPosition({QVRandom::Range(-90.0f, 90.0f), QVRandom::Range(-160.0f, 160.0f)});
            _movers.push_back({sprite, QVRandom::Vector2Normalized()});
        }
        ListenForUpdate({this, &Swarm::HandleUpdate});
    }

private:
    struct Mover {
        FSprite* sprite;
        Vector2 speed;
    };

    void HandleUpdate() {
        for (auto& [sprite, speed] : _movers) {
            sprite->SetPosition(sprite->GetPosition() + speed);
            // Checked after the move, so a sprite may stand past the edge for one frame. The next
            // step is as long as the one that took it out: from 89.5 at speed 0.8 it reaches 90.3,
            // turns, and is back at 89.5.
            if (std::abs(sprite->x()) > Vexlo::screen->halfWidth)
                speed.x = -speed.x;
            if (std::abs(sprite->y()) > Vexlo::screen->halfHeight)
                speed.y = -speed.y;
        }
    }

    std::vector<Mover> _movers;
};

/// A framework with a swarm on its stage, drawing off screen.
struct Rig {
    Rig() {
        VexloParams params(false, false, true, false);
        params.shouldLerpToNearestResolutionLevel = false;
        params.AddResolutionLevel(PIXEL_WIDTH, 3, 1, "");
        vexlo.Init(params);
        // Must come before the Swarm is made, whose constructor draws positions and directions;
        // the fixed seed gives each run the same swarm.
        QVRandom::Seed(1);

        const auto texture = graphics.CreateTexture({SPRITE_SIZE, SPRITE_SIZE, {255, 200, 80, 255}});
        texture->SetFilter(platform::Filter::Point);
        Vexlo::stage->AddNew<Swarm>(Vexlo::atlasManager->LoadAtlasFromTexture("Dot", texture)->fullElement());
        SDL_SetRenderTarget(graphics.renderer(), target.get());
        // One whole frame goes through here, so that work done on first use stays out of the
        // timings.
        vexlo.RunFrame();
        graphics.Paint(vexlo.scene());
        WaitForPicture();
    }

    void DrawBare(const platform::DrawCall& call) {
        SDL_Renderer* renderer = graphics.renderer();
        SDL_RenderClear(renderer);
        // The cast needs the framework's vertices to have exactly the layout of SDL_Vertex;
        // nothing is converted.
        SDL_RenderGeometry(renderer, static_cast<platform::SdlTexture*>(call.texture)->Colors(renderer),
                           reinterpret_cast<const SDL_Vertex*>(call.vertices.data()),
                           static_cast<int>(call.vertices.size()), call.indices.data(),
                           static_cast<int>(call.indices.size()));
    }

    /// Nothing but a read-back waits for an off-screen frame.
    void WaitForPicture() {
        // One pixel is enough: the read has to wait for the drawing queued before it, and copies
        // next to nothing.
        const SDL_Rect corner{0, 0, 1, 1};
        platform::Rgba pixel;
        SDL_RenderReadPixels(graphics.renderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }

    platform::LogCapture log;
    platform::Display display{PIXEL_WIDTH, PIXEL_HEIGHT};
    platform::Input input;
    platform::FrameClock clock;
    platform::OffscreenGraphics graphics;
    // Made from `graphics`, so it has to be declared after it; it is then also destroyed first.
    platform::SdlPtr<SDL_Texture> target = graphics.CreateTarget(PIXEL_WIDTH, PIXEL_HEIGHT);
    Vexlo vexlo;
};

/// Each frame is drawn twice: through the scene graph, and by handing its finished quads to SDL in one call.
void MovingSprites(benchmark::State& state, bool isRebuiltEveryFrame) {
    Rig rig;
    bench::Stopwatch throughSceneGraph, bare;
    std::size_t allocations = 0;
    platform::Scene scene;
    for ([[maybe_unused]] auto frame : state) {
        throughSceneGraph.Time([&] {
            const std::size_t before = bench::AllocationCount();
            if (isRebuiltEveryFrame)
                Vexlo::stage->HandleFacetsChanged();
            rig.clock.Advance();
            rig.vexlo.RunFrame();
            scene = rig.vexlo.scene();
            rig.graphics.Paint(scene);
            // Counts the logic, the copy of the scene and the painting, but not the read-back,
            // which belongs to the measurement.
            allocations += bench::AllocationCount() - before;
            rig.WaitForPicture();
        });
        bare.Time([&] {
            // Draws the first call alone, so the two times compare the same picture only while the
            // scene has a single call; the drawCalls limit below watches that.
            rig.DrawBare(scene.drawCalls.front());
            rig.WaitForPicture();
        });
    }

    state.SetLabel(rig.graphics.rendererName());
    state.counters["bareSdlUs"] = bare.MedianMicroseconds();
    bench::ReportLimit(state, "costOverBareSdl", throughSceneGraph.MedianMicroseconds() / bare.MedianMicroseconds(),
                       MAX_COST_OVER_BARE_SDL);
    bench::ReportLimit(state, "drawCalls", static_cast<double>(scene.drawCalls.size()), 1);
    // A sum over all frames, not a mean: one allocation in one of the 300 frames is already above
    // 0.
    bench::ReportLimit(state, "allocations", static_cast<double>(allocations), 0);
}

/// The scene graph's share alone, which is what is left to wait for on a fast graphics card.
void RebuildWithoutDrawing(benchmark::State& state) {
    Rig rig;
    for ([[maybe_unused]] auto frame : state) {
        Vexlo::stage->HandleFacetsChanged();
        rig.vexlo.RunFrame();
    }
}

} // namespace

BENCHMARK_CAPTURE(MovingSprites, inPlace, false)->Iterations(FRAMES)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MovingSprites, rebuiltEveryFrame, true)->Iterations(FRAMES)->Unit(benchmark::kMicrosecond);
BENCHMARK(RebuildWithoutDrawing)->Unit(benchmark::kMicrosecond);
