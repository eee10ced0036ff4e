#pragma once

#include "framework/atlas/FAtlasManager.h"
#include "framework/core/Vexlo.h"
#include "framework/core/VexloParams.h"
#include "framework/scene/FStage.h"
#include "platform/FrameClock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/audio/SilentAudio.h"

#include <gtest/gtest.h>

#include <map>

/// A device that knows the sizes of its textures and draws nothing.
class BlindGraphics final : public platform::Graphics {
public:
    std::string versionText() const override { return "OpenGL"; }
    std::shared_ptr<platform::Texture> CreateTexture(const platform::Image& image) override {
        return std::make_shared<BlindTexture>(image);
    }
    platform::Image Capture(const platform::Scene&, int width, int height) override { return {width, height}; }

private:
    struct BlindTexture final : platform::Texture {
        explicit BlindTexture(const platform::Image& image) : size{image.width, image.height} {}
        int width() const override { return size.first; }
        int height() const override { return size.second; }
        void SetFilter(platform::Filter) override {}
        void Update(const platform::Image&) override {}

        std::pair<int, int> size;
    };
};

/// The compiled assets, with a test's own files in front of them.
class TestResources final : public platform::Resources {
public:
    std::unique_ptr<platform::ResourceRead> Open(std::string_view path) const override {
        const auto file = files.find(path);
        return file == files.end() ? Resources::Open(path) : platform::ResourceRead::Done(file->second);
    }

    std::map<std::string, std::string, std::less<>> files;
};

/// A running framework on a screen of 180 × 320 points at 3 pixels a point. It fails a test that leaks an object.
class VexloTest : public testing::Test {
protected:
    VexloTest() {
        VexloParams params(false, false, true, false);
        params.shouldLerpToNearestResolutionLevel = false;
        params.AddResolutionLevel(540, 3, 1, "");
        vexlo.emplace().Init(params);
    }

    ~VexloTest() override {
        vexlo.reset();
        EXPECT_EQ(Object::liveCount(), 0u);
    }

    void RunFrames(int count = 1, float deltaTime = platform::FrameClock::STEP) {
        for (int i = 0; i < count; i++) {
            clock.Advance(deltaTime);
            vexlo->RunFrame();
        }
    }

    /// Runs one frame with finger 0 at a position in points.
    void Touch(platform::TouchPhase phase, float x, float y) {
        const Vector2 pixels = Vexlo::screen->PointsToPixels({x, y});
        input.touches = {{.x = pixels.x, .y = pixels.y, .phase = phase}};
        RunFrames();
        if (phase == platform::TouchPhase::Ended || phase == platform::TouchPhase::Canceled)
            input.touches.clear();
        else
            input.touches[0].phase = platform::TouchPhase::Stationary;
    }

    /// Registers a blank atlas that is one element of that name and size.
    FAtlasElement* AddElement(const std::string& name, int width, int height) {
        return Vexlo::atlasManager->LoadAtlasFromTexture(name, graphics.CreateTexture({width, height}))->fullElement();
    }

    /// Every vertex of the last frame, back to front, in points.
    std::vector<Vector2> DrawnPoints() {
        std::vector<Vector2> points;
        for (const platform::DrawCall& call : vexlo->scene().drawCalls) {
            const auto& [a, b, c, d, tx, ty] = call.transform;
            for (const platform::Vertex& vertex : call.vertices) {
                const Vector2 pixels = FMatrix{a, b, c, d, tx, ty}.GetNewTransformedVector({vertex.x, vertex.y});
                points.push_back({(pixels.x - 270) / 3, (480 - pixels.y) / 3});
            }
        }
        return points;
    }

    platform::LogCapture log;
    platform::Display display{540, 960};
    platform::Input input;
    platform::FrameClock clock;
    TestResources resources;
    platform::SilentAudio audio;
    BlindGraphics graphics;
    std::optional<Vexlo> vexlo;
};
