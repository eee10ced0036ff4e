/*
 * Holds the operations that make one picture out of another and runs them by name. Apply wraps the
 * picture so far and the operation's words in a Call, looks the name up in a table and hands the
 * call over. Operations take their arguments from the front of the shared words, so the order in
 * which they read is the order a source must write. Words left unread afterwards are an error.
 */
#include "tools/assets/pictures/source/Operations.h"

#include "tools/assets/pictures/Library.h"

#include <algorithm>

namespace assets {
namespace {

/// What an operation works with.
struct Call {
    Statement& words;
    Image image;
    const Library& library;

    const Image& OtherSprite() { return library.Picture(words.Word("a sprite")); }

    /// `other` on a clear picture of this one's size, at the position that the words give next.
    Image Placed(const Image& other) {
        // Room is what is left beside `other`: 10 pixels on 16 leave 6, so `centre` is 3 and
        // `right` is 6. It is negative when `other` is larger.
        const int x = words.Position(image.width - other.width);
        const int y = words.Position(image.height - other.height);
        // A window that starts at -x moves `other` to the right by x.
        return Crop(other, {-x, -y, image.width, image.height});
    }

    // Braces, unlike a call's parentheses, have their values read from left to right.
    Box ReadBox() { return {words.Integer(), words.Integer(), words.Size(), words.Size()}; }
    Box ReadSize() { return {0, 0, words.Size(), words.Size()}; }

    Insets ReadInsets() {
        const int left = words.Integer(0);
        // One number serves all sides; otherwise all four are needed.
        if (!words.remaining())
            return {left, left, left, left};
        return {left, words.Integer(0), words.Integer(0), words.Integer(0)};
    }

    /// A picture of the same size made of `pixel(x, y)`.
    template <typename Function>
    Image Map(Function pixel) {
        return Generate(image.width, image.height, pixel);
    }
};

Image Stack(const Image& top, Image bottom) {
    Draw(bottom, top, 0, 0);
    return bottom;
}

Image Blank(Call& call) {
    const Box size = call.ReadSize();
    return Image(size.width, size.height, call.words.remaining() ? call.words.Colour() : CLEAR);
}

Image Text(Call& call) {
    const std::string font = call.words.Word("a font");
    if (!call.library.fonts().contains(font))
        throw SourceError(call.words.where(), "there is no font '{}'", font);
    const Rgba colour = call.words.Colour();
    const Image line = call.library.fonts().at(font).Letter(call.words.Word("the text"), colour);
    // Without this, positions in `write` would count from the line's clear margins, not from the
    // visible letters.
    return Crop(line, VisibleBox(line));
}

Image Recolour(Call& call) {
    std::vector<std::pair<Rgba, Rgba>> pairs;
    // At least one pair is needed. The first match wins, and as each pixel is looked up in the old
    // picture, `a b b a` swaps two colours.
    do
        pairs.push_back({call.words.Colour(), call.words.Colour()});
    while (call.words.remaining());
    return call.Map([&](int x, int y) {
        const auto pair = std::ranges::find(pairs, call.image.At(x, y), &std::pair<Rgba, Rgba>::first);
        return pair == pairs.end() ? call.image.At(x, y) : pair->second;
    });
}

Image RampOver(Call& call) {
    std::vector<Rgba> ramp;
    do
        ramp.push_back(call.words.Colour());
    while (call.words.remaining());
    return Ramp(call.image, ramp);
}

Image Tint(Call& call) {
    const Rgba colour = call.words.Colour();
    return call.Map([&](int x, int y) { return Multiply(call.image.At(x, y), colour); });
}

Image Mirror(Call& call) {
    return call.Map([&](int x, int y) { return call.image.At(call.image.width - 1 - x, y); });
}

Image Flip(Call& call) {
    return call.Map([&](int x, int y) { return call.image.At(x, call.image.height - 1 - y); });
}

Image Rotate(Call& call) {
    const int degrees = call.words.Integer(0, 270);
    if (degrees % 90 != 0)
        throw SourceError(call.words.where(), "a rotation is 0, 90, 180 or 270");
    Image image = call.image;
    for (int turned = 0; turned < degrees; turned += 90) {
        // One quarter turn clockwise: the bottom left pixel moves to the top left, and width and
        // height change places. 270 takes three such turns.
        image = Generate(image.height, image.width, [&](int x, int y) { return image.At(y, image.height - 1 - x); });
    }
    return image;
}

Image OutlineFigure(Call& call) {
    return call.words.remaining() ? Outline(call.image, call.words.Colour()) : Outline(call.image);
}

Image Shadow(Call& call) {
    const Image shadow = Silhouette(call.image, call.words.Colour());
    // The shadow is as large as the picture, so its room is 0 and `1 1` puts it one pixel right
    // and down. The size stays, so whatever passes the edge is lost.
    return Stack(call.image, call.Placed(shadow));
}

/// Paints the picture's edge pixels that face the light, and those that face away.
Image Bevel(Call& call) {
    const Rgba light = call.words.Colour();
    const Rgba shade = call.words.Colour();
    return call.Map([&](int x, int y) {
        const auto isClear = [&](int dx, int dy) { return Sample(call.image, x + dx, y + dy).a == 0; };
        if (isClear(0, 0))
            return CLEAR;
        // The order settles corners: clear above and right gives light, clear below and left gives
        // shade. Only the four direct neighbours count.
        const Rgba edge = isClear(0, -1)                   ? light
                          : isClear(0, 1) || isClear(1, 0) ? shade
                          : isClear(-1, 0)                 ? light
                                                           : CLEAR;
        return Over(edge, call.image.At(x, y));
    });
}

template <bool KEEPS_COVERED>
Image Stencil(Call& call) {
    // Any alpha but 0 counts as covered. Beyond the stencil's edge nothing is covered, so `mask`
    // clears there and `erase` keeps.
    const Image stencil = call.Placed(call.OtherSprite());
    return call.Map(
        [&](int x, int y) { return (stencil.At(x, y).a != 0) == KEEPS_COVERED ? call.image.At(x, y) : CLEAR; });
}

Image TileOver(Call& call) {
    const Box size = call.ReadSize();
    return Tile(call.image, size.width, size.height);
}

Image Slice(Call& call) {
    const Box size = call.ReadSize();
    const Insets insets = call.ReadInsets();
    // At least one pixel must remain: a width of 8 with insets of 3 and 4 leaves one, with 4 and 4
    // none.
    if (insets.left + insets.right >= call.image.width || insets.top + insets.bottom >= call.image.height) {
        throw SourceError(call.words.where(), "the insets leave no middle to repeat");
    }
    return NineSlice(call.image, size.width, size.height, insets);
}

Image Canvas(Call& call) {
    const Box size = call.ReadSize();
    // A second call on the same words, so that positions are measured against the new size.
    return Call{call.words, Image(size.width, size.height), call.library}.Placed(call.image);
}

template <bool IS_ROUND>
Image Shape(Call& call) {
    const Box box = call.ReadBox();
    const Rgba colour = call.words.Colour();
    return call.Map([&](int x, int y) {
        // Measures pixel centres from -1 to 1 across the box. For a box at 0 that is 4 wide, the
        // columns give -0.75, -0.25, 0.25 and 0.75, and the next, 1.25, is outside. An ellipse of
        // 4 by 4 drops its corners, as 0.5625 + 0.5625 exceeds 1.
        const double u = (2.0 * (x - box.x) + 1) / box.width - 1;
        const double v = (2.0 * (y - box.y) + 1) / box.height - 1;
        if ((IS_ROUND ? u * u + v * v : std::max(u * u, v * v)) > 1)
            return call.image.At(x, y);
        // Painting with a clear colour cuts a hole instead of blending.
        return colour.a == 0 ? CLEAR : Over(colour, call.image.At(x, y));
    });
}

// `copy`, `blank` and `text` ignore the picture so far, which is why they can start a sprite.
// `overlay` and `underlay` differ just in which picture goes on top.
const std::map<std::string, Image (*)(Call&)> OPERATIONS = {
    {"copy", [](Call& call) { return call.OtherSprite(); }},
    {"blank", Blank},
    {"text", Text},
    {"recolour", Recolour},
    {"ramp", RampOver},
    {"tint", Tint},
    {"silhouette", [](Call& call) { return Silhouette(call.image, call.words.Colour()); }},
    {"mirror", Mirror},
    {"flip", Flip},
    {"rotate", Rotate},
    {"scale", [](Call& call) { return Enlarge(call.image, call.words.Integer(1, 16)); }},
    {"shift", [](Call& call) { return call.Placed(call.image); }},
    {"outline", OutlineFigure},
    {"shadow", Shadow},
    {"bevel", Bevel},
    {"overlay", [](Call& call) { return Stack(call.Placed(call.OtherSprite()), call.image); }},
    {"underlay", [](Call& call) { return Stack(call.image, call.Placed(call.OtherSprite())); }},
    {"write", [](Call& call) { return Stack(call.Placed(Text(call)), call.image); }},
    {"mask", Stencil<true>},
    {"erase", Stencil<false>},
    {"rect", Shape<false>},
    {"ellipse", Shape<true>},
    {"tile", TileOver},
    {"slice", Slice},
    {"pad", [](Call& call) { return Pad(call.image, call.ReadInsets()); }},
    {"crop", [](Call& call) { return Crop(call.image, call.ReadBox()); }},
    {"shrink", [](Call& call) { return Crop(call.image, VisibleBox(call.image)); }},
    {"canvas", Canvas},
};

} // namespace

Image Apply(Statement operation, Image image, const Library& library) {
    const std::string name = operation.Word("an operation");
    if (!OPERATIONS.contains(name))
        throw SourceError(operation.where(), "there is no operation '{}'", name);
    try {
        Call call{operation, std::move(image), library};
        Image result = OPERATIONS.at(name)(call);
        // Only the operation knows how many words it takes, so this check must follow it.
        operation.ExpectEnd();
        return result;
    } catch (const std::invalid_argument& error) {
        // An invalid_argument carries no source line, so it is given the operation's here.
        throw SourceError(operation.where(), "{}", error.what());
    }
}

} // namespace assets
