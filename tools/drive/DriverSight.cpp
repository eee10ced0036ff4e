// The half of the driver that looks and does not touch.

#include "framework/core/Vexlo.h"
#include "framework/qv/QVDictionaryExtensions.h"
#include "platform/host/Lifecycle.h"
#include "tools/drive/Driver.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace drive {
namespace {

// A quad is drawn as two triangles of three indices each.
constexpr std::size_t INDICES_PER_QUAD = 6;

} // namespace

std::string Quote(std::string_view text) {
    // JSON escapes quotes and line breaks, so a text stays on one line in a message.
    return ToJsonText(Json(text));
}

View Driver::Look() {
    if (!_host)
        throw DriveError("The game is not running");
    return View::OfScreen();
}

// Returns a copy, as the view it was found in ends with this call. Sprite does the same.
Seen Driver::Label(std::string_view text) {
    const View view = Look();
    if (const Seen* label = view.FindLabel(text))
        return *label;
    throw DriveError(fmt::format("No visible label reads {}", Quote(text)));
}

Seen Driver::Sprite(std::string_view name) {
    const View view = Look();
    if (const Seen* sprite = view.FindSprite(name))
        return *sprite;
    throw DriveError(fmt::format("No visible sprite is named {}", Quote(name)));
}

platform::Image Driver::Picture() {
    const platform::Scene scene = lifecycle().app().scene();
    const platform::Display& display = platform::Display::Get();
    // Before the first frame nothing has been batched.
    if (platform::FrameClock::Get().frameCount() == 0)
        return Vexlo::instance->Capture(*Vexlo::instance->camera(), display.pixelWidth, display.pixelHeight);
    return _graphics.Capture(scene, display.pixelWidth, display.pixelHeight);
}

void Driver::Shot(const std::filesystem::path& pngFile) {
    const std::string png = platform::EncodePng(Picture(), platform::PngChannels::Rgb);
    // The flush pushes the bytes out before the stream is tested, so a failed write is noticed as
    // well as a file that could not be opened.
    if (!(std::ofstream(pngFile, std::ios::binary) << png << std::flush))
        throw DriveError(fmt::format("Could not write {}", pngFile.string()));
}

Stats Driver::stats() {
    const platform::Scene scene = lifecycle().app().scene();
    // Quads are counted by their indices: draw calls with 12 and 6 make 18 / 6 = 3.
    std::size_t indexCount = 0;
    for (const platform::DrawCall& call : scene.drawCalls)
        indexCount += call.indices.size();
    return {platform::FrameClock::Get().frameCount(), Object::liveCount(), scene.drawCalls.size(),
            indexCount / INDICES_PER_QUAD, _framesRun};
}

std::string Driver::DescribeScreen() {
    // Gives a sentence instead of throwing when no game runs, so that a failure's report can use
    // it at any time.
    return _host ? "Visible labels: " + ToJsonText(Json(Look().texts())) : "The game is not running";
}

} // namespace drive
