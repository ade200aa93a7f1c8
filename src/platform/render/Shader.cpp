/*
 * Builds GL programs from shader assets and sets their uniforms. A request is looked up by name
 * and defines; on a miss the source is read, its includes are pasted in, and both stages are
 * compiled from the same text and linked. Programs and uniform locations are cached, so repeated
 * draws cost only lookups. Values go to the program in use, so `Use` must come before `Set`.
 */
#include "platform/render/Shader.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "platform/base/Files.h"

namespace kestrune {
namespace {

std::string SourceOf(std::string_view file) {
    constexpr std::string_view Include = "#include \"";
    std::string source = ReadAsset(fmt::format("shaders/{}", file));
    // The replaced span runs from the hash to the closing quote. The pasted text has had its own
    // includes expanded by the recursion, so searching again from the start finds only the
    // remaining ones.
    for (size_t at; (at = source.find(Include)) != std::string::npos;) {
        const size_t name = at + Include.size(), end = source.find('"', name);
        source.replace(at, end + 1 - at, SourceOf(source.substr(name, end - name)));
    }
    return source;
}

GLuint Link(const std::string& file, std::string_view defines) {
    const GLuint program = glCreateProgram();
    const std::string body = SourceOf(file);
    char message[2048] = "";
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        // GLSL wants the version first, and the defines must precede the body that tests them.
        const std::string source = fmt::format("#version 300 es\nprecision highp float;\n#define {}\n{}\n{}",
                                               stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", defines, body);
        const char* text = source.c_str();
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        // The first message is kept, so that a later stage's log does not hide it.
        if (!*message) glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        glAttachShader(program, shader);
        // An attached shader is only marked here; GL frees it along with the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A stage that failed to compile also fails the link, so this one check covers both.
    if (linked) return program;
    if (!*message) glGetProgramInfoLog(program, sizeof message, nullptr, message);
    glDeleteProgram(program);
    throw std::runtime_error(fmt::format("shaders/{}: {}", file, message));
}

}  // namespace

// References stay valid as programs are added, because map nodes do not move. If linking throws,
// nothing is stored and the next call tries again.
Shader& Shader::Get(std::string_view name, std::string_view defines) {
    static std::map<std::string, Shader> programs;
    const std::string key = fmt::format("{}\n{}", name, defines);
    auto found = programs.find(key);
    if (found == programs.end())
        found = programs.emplace(key, Shader(Link(fmt::format("{}.glsl", name), defines))).first;
    return found->second;
}

void Shader::Use() const { glUseProgram(program_); }

int Shader::Location(std::string_view uniform) {
    auto found = locations_.find(uniform);
    // A missing uniform is cached too, as -1, which GL ignores when it is set.
    if (found == locations_.end()) {
        const std::string name(uniform);
        found = locations_.emplace(name, glGetUniformLocation(program_, name.c_str())).first;
    }
    return found->second;
}

void Shader::Set(std::string_view uniform, int value) { glUniform1i(Location(uniform), value); }
void Shader::Set(std::string_view uniform, float value) { glUniform1f(Location(uniform), value); }
void Shader::Set(std::string_view uniform, Vec2 value) { glUniform2fv(Location(uniform), 1, &value.x); }
void Shader::Set(std::string_view uniform, Vec3 value) { glUniform3fv(Location(uniform), 1, &value.x); }
void Shader::Set(std::string_view uniform, Vec4 value) { glUniform4fv(Location(uniform), 1, &value.x); }
void Shader::Set(std::string_view uniform, const Mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace kestrune
