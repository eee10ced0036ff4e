/*
 * Packs sprites into one texture and describes their places in JSON. PackAtlas collects a Frame
 * for each sprite it wants, Arrange finds a texture size and settles the positions through Shelve,
 * and then the pixels are copied and the table is written. A Frame points at the picture that the
 * library returned, so that picture must stay in place until the drawing is done.
 */
#include "tools/assets/pictures/output/Atlas.h"

#include <algorithm>
#include <bit>

namespace assets {
namespace {

constexpr int EXTRUSION = 1;
constexpr int SMALLEST_SIDE = 64;

struct Frame {
    std::string name;
    const Image* picture;
    bool isTrimmed;
    /// The part of the picture that is packed, and where it goes.
    Box source;
    int x = 0;
    int y = 0;
};

/// Fills shelves of the given width in order, and returns the height they take.
int Shelve(std::vector<Frame>& frames, int width) {
    // y is the top of the current shelf and bottom the lowest edge so far. At width 64, three
    // frames of 30 by 10 take 32 by 12 each: they land at (1, 1), (33, 1) and, on a new shelf, (1,
    // 13), and the result is 24.
    int x = 0, y = 0, bottom = 0;
    for (Frame& frame : frames) {
        const int frameWidth = frame.source.width + 2 * EXTRUSION;
        if (x + frameWidth > width) {
            x = 0;
            y = bottom;
        }
        frame.x = x + EXTRUSION;
        frame.y = y + EXTRUSION;
        x += frameWidth;
        bottom = std::max(bottom, y + frame.source.height + 2 * EXTRUSION);
    }
    return bottom;
}

/// Places the frames and returns a clear texture that holds them, with sides that are powers of two.
Image Arrange(std::vector<Frame>& frames) {
    // With the tallest first, the first frame of a shelf sets its height and later ones waste
    // little. The stable sort keeps the library's order among equal heights, so the layout is
    // repeatable.
    std::ranges::stable_sort(frames, std::greater(), [](const Frame& frame) { return frame.source.height; });
    int width = SMALLEST_SIDE;
    for (const Frame& frame : frames) {
        // Shelve would let a frame wider than the texture run over its edge, so the width must
        // hold the widest one before shelving starts.
        while (width < frame.source.width + 2 * EXTRUSION)
            width *= 2;
    }
    // The width doubles until the shelves are no taller than it. The call below repeats the last
    // layout, and its height is rounded up, 24 to 32 for example; without frames the height is 1.
    while (Shelve(frames, width) > width)
        width *= 2;
    return Image(width, static_cast<int>(std::bit_ceil<unsigned>(Shelve(frames, width))), CLEAR);
}

void DrawExtruded(Image& texture, const Frame& frame) {
    const Box& box = frame.source;
    for (int y = -EXTRUSION; y < box.height + EXTRUSION; y++) {
        for (int x = -EXTRUSION; x < box.width + EXTRUSION; x++) {
            // Clamping repeats the nearest edge pixel in the border. It needs a box of at least
            // one pixel each way, which VisibleBox provides for trimmed frames. Shelve has left
            // room for the border on all sides.
            texture.At(frame.x + x, frame.y + y) =
                frame.picture->At(box.x + std::clamp(x, 0, box.width - 1), box.y + std::clamp(y, 0, box.height - 1));
        }
    }
}

std::string ToJson(Box box) {
    return fmt::format(R"({{"x":{},"y":{},"w":{},"h":{}}})", box.x, box.y, box.width, box.height);
}

std::string ToJson(const Frame& frame) {
    // The frame rectangle leaves out the repeated border. The source box and the full size let a
    // reader put a trimmed frame back where it sat in its picture.
    return fmt::format(
        R"({:?}:{{"frame":{},"rotated":false,"trimmed":{},"spriteSourceSize":{},"sourceSize":{{"w":{},"h":{}}}}})",
        frame.name + ".png", ToJson(Box{frame.x, frame.y, frame.source.width, frame.source.height}), frame.isTrimmed,
        ToJson(frame.source), frame.picture->width, frame.picture->height);
}

} // namespace

Atlas PackAtlas(const Library& library, const std::string& atlasName) {
    std::vector<Frame> frames;
    for (const auto& [name, sprite] : library.sprites()) {
        if (sprite.atlas != atlasName || !Library::IsPublished(name))
            continue;
        const Image& picture = library.Picture(name);
        const Box whole{0, 0, picture.width, picture.height};
        frames.push_back({name, &picture, sprite.isTrimmed, sprite.isTrimmed ? VisibleBox(picture) : whole});
    }
    Image texture = Arrange(frames);
    // Positions are settled by now, so sorting again affects just the order of drawing and of the
    // table.
    std::ranges::sort(frames, {}, &Frame::name);
    std::vector<std::string> entries;
    for (const Frame& frame : frames) {
        DrawExtruded(texture, frame);
        entries.push_back(ToJson(frame));
    }
    return {std::move(texture), fmt::format("{{\"frames\":{{\n{}\n}}}}\n", fmt::join(entries, ",\n"))};
}

} // namespace assets
