#pragma once

#include <glm/fwd.hpp>
#include <string_view>

#include "engine/graphics/gl_name.h"

namespace wardwell {

/// A linked vertex and fragment program.
class Shader {
public:
    /// The sources leave out the version and precision lines. A fault in them is an Error with the compiler's log.
    Shader(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;
    /// Where a uniform lives. Look it up once, and set it while the shader is in use.
    int Uniform(const char* name) const;

    static void Set(int uniform, int value);
    static void Set(int uniform, float value);
    static void Set(int uniform, const glm::vec2& value);
    static void Set(int uniform, const glm::vec3& value);
    static void Set(int uniform, const glm::vec4& value);
    static void Set(int uniform, const glm::mat4& value);

private:
    GlName _program;
};

} // namespace wardwell
