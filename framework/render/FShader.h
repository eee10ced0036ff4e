#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {
enum class Program;
struct DrawCall;
} // namespace platform

/// How a node's texels and colours reach the picture. Nodes batch together only when they share one.
class FShader {
public:
    using Pointer = std::shared_ptr<const FShader>;

    static const Pointer Basic;
    static const Pointer Additive;
    /// Adds the node's colour to the texture's: black changes nothing.
    static const Pointer AdditiveColor;
    static const Pointer Solid;
    static const Pointer SolidColored;
    static const Pointer Basic_PixelSnap;
    static const Pointer defaultShader;

    /// Raises when the platform has no program of that name, such as "Vexlo/Basic".
    FShader(std::string name, std::string_view programName);
    virtual ~FShader() = default;

    /// Puts the program and its parameters into a draw call.
    virtual void Apply(platform::DrawCall& call) const;

    const std::string& name() const { return _name; }

private:
    std::string _name;
    platform::Program _program;
};

/// Smears the texture.
class FBlurShader final : public FShader {
public:
    explicit FBlurShader(float blurAmount) : FShader("BlurShader", "Vexlo/Blur"), blurAmount(blurAmount) {}

    void Apply(platform::DrawCall& call) const override;

    float blurAmount;
};
