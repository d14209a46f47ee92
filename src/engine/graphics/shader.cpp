/*
 * Builds a program from two source bodies and hands values to its uniforms. The constructor
 * compiles both stages and links them, and throws if a step fails, so a Shader that exists is
 * linked. The Set functions write to the program in use, whichever that is, so Use has to come
 * first.
 */
#include "engine/graphics/shader.h"

#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "base/error.h"
#include "engine/graphics/gl.h"

namespace wardwell {
namespace {

// Shaders and programs are queried by functions of the same signature, so the caller passes the
// matching pair. A log beyond 2047 characters is cut off.
void RequireShaderStatus(GLuint name, GLenum status, decltype(&glGetShaderiv) query,
                         decltype(&glGetShaderInfoLog) readLog) {
    GLint succeeded = GL_FALSE;
    query(name, status, &succeeded);
    if (succeeded) return;
    char log[2048] = {};
    readLog(name, sizeof log, nullptr, log);
    throw Error(std::string("A shader does not build: ") + log);
}

GlName CompileStage(GLenum stage, std::string_view body) {
    // Owned from the start, so the shader is deleted if the check below throws.
    GlName shader(glCreateShader(stage), glDeleteShader);
    // The version line must come before everything else in the source, so it is put in front here.
    const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(body);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    RequireShaderStatus(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    return shader;
}

} // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource)
    : _program(glCreateProgram(), glDeleteProgram) {
    // The stage's owner is gone after this statement, but the device keeps an attached shader
    // until the program lets go of it.
    glAttachShader(_program, CompileStage(GL_VERTEX_SHADER, vertexSource));
    glAttachShader(_program, CompileStage(GL_FRAGMENT_SHADER, fragmentSource));
    glLinkProgram(_program);
    RequireShaderStatus(_program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

void Shader::Use() const {
    glUseProgram(_program);
}
int Shader::Uniform(const char* name) const {
    // A name that the linked program does not use gives -1, and setting -1 is silently ignored.
    return glGetUniformLocation(_program, name);
}

void Shader::Set(int uniform, int value) {
    glUniform1i(uniform, value);
}
void Shader::Set(int uniform, float value) {
    glUniform1f(uniform, value);
}
void Shader::Set(int uniform, const glm::vec2& value) {
    glUniform2fv(uniform, 1, glm::value_ptr(value));
}
void Shader::Set(int uniform, const glm::vec3& value) {
    glUniform3fv(uniform, 1, glm::value_ptr(value));
}
void Shader::Set(int uniform, const glm::vec4& value) {
    glUniform4fv(uniform, 1, glm::value_ptr(value));
}
// Both glm and the device store matrices column by column, so nothing is transposed.
void Shader::Set(int uniform, const glm::mat4& value) {
    glUniformMatrix4fv(uniform, 1, GL_FALSE, glm::value_ptr(value));
}

} // namespace wardwell
