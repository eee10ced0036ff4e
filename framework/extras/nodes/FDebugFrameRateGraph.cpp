/*
 * Draws a scrolling bar graph of frame times into an image and shows it as a sprite. Each update
 * shifts the image one pixel to the left, paints the newest frame in the last column and sends the
 * whole image to the texture again.
 */
#include "framework/extras/nodes/FDebugFrameRateGraph.h"

#include "framework/atlas/FAtlasManager.h"
#include "framework/core/Vexlo.h"
#include "framework/sprites/FSprite.h"
#include "platform/FrameClock.h"
#include "platform/Graphics.h"

namespace {

constexpr int WIDTH = 128;
constexpr int HEIGHT = 32;
constexpr float SECONDS_AT_TOP = 0.05f;

// 1/60 s gives row 10 and 1/30 s row 21; from 0.05 s on the result stays at 32, a full bar.
constexpr int RowOf(float seconds) {
    return static_cast<int>(std::min(seconds / SECONDS_AT_TOP, 1.0f) * HEIGHT);
}

/// Rows count from the bottom.
platform::Rgba ColorOfRow(int row, int barHeight) {
    constexpr int SMOOTH_ROW = RowOf(1.0f / 60);
    constexpr int SLOW_ROW = RowOf(1.0f / 30);
    // Tested before the bar, so the marker lines stay visible across it.
    if (row == SMOOTH_ROW || row == SLOW_ROW || row == HEIGHT - 1)
        return {0, 0, 0, 255};
    if (row >= barHeight)
        return {0, 0, 0, 128};
    // Rows 0 to 9 are green, 11 to 20 have both channels and so are yellow, and 22 to 30 are red.
    return Color{row > SMOOTH_ROW ? 1.0f : 0.0f, row < SLOW_ROW ? 1.0f : 0.0f, 0}.ToRgba();
}

} // namespace

FDebugFrameRateGraph::FDebugFrameRateGraph() : _image(WIDTH, HEIGHT) {
    // Each call fills one column, so it takes WIDTH of them to cover the image.
    for (int x = 0; x < WIDTH; x++)
        AddColumn(0);
    _atlas =
        Vexlo::atlasManager->LoadAtlasFromTexture("debugFrameGraph", platform::Graphics::Get().CreateTexture(_image));
    _atlas->texture()->SetFilter(platform::Filter::Point);
    AddNew<FSprite>(_atlas->fullElement());
    ListenForUpdate({this, &FDebugFrameRateGraph::HandleUpdate});
}

void FDebugFrameRateGraph::HandleUpdate() {
    AddColumn(platform::FrameClock::Get().deltaTime());
    _atlas->texture()->Update(_image);
}

void FDebugFrameRateGraph::AddColumn(float frameTime) {
    // What this carries from the start of one row to the end of the row above is painted over.
    std::shift_left(_image.pixels.begin(), _image.pixels.end(), 1);
    for (int row = 0; row < HEIGHT; row++)
        _image.At(WIDTH - 1, HEIGHT - 1 - row) = ColorOfRow(row, RowOf(frameTime));
}
