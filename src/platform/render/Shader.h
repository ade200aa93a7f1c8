#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/Math.h"

namespace kestrune {

/// A linked GL program. It lives as long as the context.
class Shader {
public:
    /// The program in assets/shaders/NAME.glsl, compiled once for each set of `defines` ("#define A\n...").
    /// The file holds both stages, between `#ifdef VERTEX` and `#else`, has no version line, and may
    /// `#include "other.glsl"`. Throws with the file's name and the compiler's message.
    static Shader& Get(std::string_view name, std::string_view defines = {});

    void Use() const;

    // These set a uniform of the program in use. One that it lacks is ignored.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, Vec2 value);
    void Set(std::string_view uniform, Vec3 value);
    void Set(std::string_view uniform, Vec4 value);
    void Set(std::string_view uniform, const Mat4& value);

private:
    explicit Shader(unsigned program) : program_(program) {}
    int Location(std::string_view uniform);

    unsigned program_;
    std::map<std::string, int, std::less<>> locations_;
};

}  // namespace kestrune
