// A GLSL ES program built from a vertex and a fragment source, with its uniforms looked up by name.
// Compile and link failures are logged, and the program then draws nothing. Defines, lines of
// "#define NAME", go in after each source's version line, so that one source gives variants.
#pragma once

namespace engine {

struct GlProgram {
    unsigned id = 0;
    void Build(const char* vertex, const char* fragment, const char* defines = "");
    int At(const char* name) const;
};

} // namespace engine
