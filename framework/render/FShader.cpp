/*
 * Resolves shader names to platform programs once, at construction, so that filling a draw call is
 * a plain copy. The shared standard shaders are made during static initialisation, and a blur
 * shader adds its own parameter on top of the base's work.
 */
#include "framework/render/FShader.h"

#include "framework/core/VexloException.h"
#include "platform/Graphics.h"

#include <algorithm>

namespace {

using platform::Program;

struct NamedProgram {
    std::string_view name;
    Program program;
};

constexpr NamedProgram PROGRAMS[] = {
    {"Vexlo/Basic", Program::Basic},
    {"Vexlo/Additive", Program::Additive},
    {"Vexlo/AdditiveColor", Program::AdditiveColor},
    {"Vexlo/Solid", Program::Solid},
    {"Vexlo/SolidColored", Program::SolidColored},
    {"Vexlo/Basic_PixelSnap", Program::BasicPixelSnap},
    {"Vexlo/Blur", Program::Blur},
};

// The prefix goes only into the lookup: "Solid" is found as "Vexlo/Solid" but keeps "Solid" as its
// name.
FShader::Pointer StandardShader(const std::string& name) {
    return std::make_shared<FShader>(name, "Vexlo/" + name);
}

} // namespace

const FShader::Pointer FShader::Basic = StandardShader("Basic");
const FShader::Pointer FShader::Additive = StandardShader("Additive");
const FShader::Pointer FShader::AdditiveColor = StandardShader("AdditiveColor");
const FShader::Pointer FShader::Solid = StandardShader("Solid");
const FShader::Pointer FShader::SolidColored = StandardShader("SolidColored");
const FShader::Pointer FShader::Basic_PixelSnap = StandardShader("Basic_PixelSnap");
// Shares Basic's object instead of making an equal one, because layers compare shaders by address.
// It has to follow Basic, as these are initialised from top to bottom.
const FShader::Pointer FShader::defaultShader = Basic;

FShader::FShader(std::string name, std::string_view programName) : _name(std::move(name)) {
    const auto* found = std::ranges::find(PROGRAMS, programName, &NamedProgram::name);
    if (found == std::end(PROGRAMS))
        throw VexloException("Couldn't find Vexlo shader '" + _name + "'");
    _program = found->program;
}

void FShader::Apply(platform::DrawCall& call) const {
    call.program = _program;
}

void FBlurShader::Apply(platform::DrawCall& call) const {
    // The base call sets the program that the blur amount belongs to.
    FShader::Apply(call);
    call.blurAmount = blurAmount;
}
