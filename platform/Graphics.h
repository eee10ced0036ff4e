#pragma once

#include "platform/Image.h"
#include "platform/Service.h"

#include <memory>
#include <span>
#include <string>

namespace platform {

/// A corner of a triangle, laid out as the device reads it so that meshes are handed over without a copy.
struct Vertex {
    /// Pixels from the top-left corner of the target, after the draw call's transform.
    float x = 0, y = 0;
    Rgba color;
    /// 0..1 from the top-left corner of the texture. They do not repeat.
    float u = 0, v = 0;
};

/// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    bool operator==(const Transform&) const = default;
};

/// How texels and vertex colours reach the picture.
enum class Program {
    Basic,          ///< texel × colour, alpha blended
    Additive,       ///< texel × colour, added
    AdditiveColor,  ///< texel + colour, alpha blended
    Solid,          ///< the texel, opaque
    SolidColored,   ///< texel × colour, opaque
    BasicPixelSnap, ///< Basic with every vertex on a whole pixel
    Blur,           ///< Basic, smeared over `blurAmount` of the texture's size
};

enum class Filter { Point, Bilinear };

class Texture {
public:
    virtual ~Texture() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void SetFilter(Filter filter) = 0;
    /// Replaces the pixels by those of an image of the same size.
    virtual void Update(const Image& image) = 0;
};

struct DrawCall {
    Texture* texture = nullptr;
    Program program = Program::Basic;
    float blurAmount = 0;
    /// From the vertices' space to the target's pixels.
    Transform transform;
    std::span<const Vertex> vertices;
    std::span<const int> indices;
};

/// A picture ready to be rasterised: draw calls from back to front. It borrows their meshes and textures.
struct Scene {
    Rgba clearColor;
    std::span<const DrawCall> drawCalls;
};

/// The graphics device.
class Graphics : public Service<Graphics> {
public:
    virtual ~Graphics() = default;

    /// Names the driver; contains "OpenGL" when texels meet pixels without a half-pixel offset.
    virtual std::string versionText() const = 0;
    /// New textures filter bilinearly. A texture must not outlive the device.
    virtual std::shared_ptr<Texture> CreateTexture(const Image& image) = 0;
    /// Draws a scene off screen and reads it back.
    virtual Image Capture(const Scene& scene, int width, int height) = 0;
};

} // namespace platform
