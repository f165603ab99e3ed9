// Compiling and linking the renderer's shader programs.
#include "engine/render/GlProgram.h"

#include "engine/base/Log.h"

#include <GLES3/gl3.h>
#include <string>
#include <string_view>

namespace engine {

namespace {

// Logs what the driver says when a compile or link step failed.
template <class GetStatus, class GetLog>
void ReportFailure(GLuint object, GLenum status, GetStatus getStatus, GetLog getLog, const char* step) {
    GLint ok = 0;
    getStatus(object, status, &ok);
    if (ok) return;
    char log[1024] = {};
    getLog(object, sizeof log, nullptr, log);
    Log::Error("shader {} failed: {}", step, log);
}

// The source's first line (its version) comes first, then the defines, then the rest.
GLuint Compile(GLenum kind, const char* source, const char* defines) {
    GLuint shader = glCreateShader(kind);
    std::string_view text(source);
    size_t lineEnd = text.find('\n');
    size_t split = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
    std::string version(text.substr(0, split));
    const char* pieces[] = {version.c_str(), defines, source + split};
    glShaderSource(shader, 3, pieces, nullptr);
    glCompileShader(shader);
    ReportFailure(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, "compile");
    return shader;
}

} // namespace

void GlProgram::Build(const char* vertex, const char* fragment, const char* defines) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, defines);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, defines);
    id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    glDeleteShader(vs);
    glDeleteShader(fs);
    ReportFailure(id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "link");
}

int GlProgram::At(const char* name) const {
    return glGetUniformLocation(id, name);
}

} // namespace engine
