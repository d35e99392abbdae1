/*
 * Turns fragment shader sources into GL programs and makes them current. Nothing is compiled until
 * `use` asks for a program, so a Program can be constructed without touching GL, while using it,
 * or destroying it once linked, needs the GL context. Each one links up to two variants of its
 * source, without and with an alpha test, and keeps their handles for later calls. A source that
 * fails gives way to the standard shader.
 */
#include "engine/render/Program.h"

#include <GLES2/gl2.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Positions go out untransformed, so they must arrive in clip space. The vertex colour comes in
// with straight alpha and is premultiplied here.
constexpr char kVertexShader[] = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;
void main() {
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_fragmentColor = vec4(a_color.rgb * a_color.a, a_color.a);
})";

// GLSL ES gives fragment shaders no default float precision, so this has to stand before the
// source.
constexpr char kPrecision[] = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

// Follows a source whose `main` was renamed to `shade`; the #undef lets this `main` be the real
// entry point, which runs the old one and then tests its result.
constexpr char kAlphaTest[] = R"(
#undef main
uniform float u_alphaThreshold;
void main() {
    shade();
    if (gl_FragColor.a <= u_alphaThreshold) discard;
})";

/// A fragment shader whose body may use `texel`.
std::string shaderThat(const std::string& body) {
    return R"(
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
)" + body + "}";
}

const std::string& standardShader() {
    static const std::string source = shaderThat("gl_FragColor = v_fragmentColor * texel;");
    return source;
}

bool attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(program, shader);
    } else {
        char message[512] = {};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        logError("A shader does not compile: {}", message);
    }
    // GL keeps an attached shader alive until its program goes, so it can be released here in both
    // cases.
    glDeleteShader(shader);
    return compiled;
}

/// 0 on failure.
GLuint link(const std::string& fragmentShader, bool testsAlpha) {
    const std::string source = testsAlpha ? "#define main shade\n" + fragmentShader + kAlphaTest : fragmentShader;
    const GLuint program = glCreateProgram();
    if (attach(program, GL_VERTEX_SHADER, kVertexShader) && attach(program, GL_FRAGMENT_SHADER, kPrecision + source)) {
        // Bound locations take effect only at linking, so these calls must come before it. They
        // give every program the same attribute slots.
        glBindAttribLocation(program, Program::kPosition, "a_position");
        glBindAttribLocation(program, Program::kTexCoord, "a_texCoord");
        glBindAttribLocation(program, Program::kColor, "a_color");
        glLinkProgram(program);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked) return program;
        logError("A shader does not link with the engine's vertex shader");
    }
    glDeleteProgram(program);
    return 0;
}

// Writes to the current program, so `glUseProgram` must come first. GL ignores a location of -1,
// which is what a name unknown to the shader yields; lists of other lengths are skipped.
void setUniform(GLint location, const std::vector<float>& values) {
    switch (values.size()) {
        case 1: return glUniform1fv(location, 1, values.data());
        case 2: return glUniform2fv(location, 1, values.data());
        case 3: return glUniform3fv(location, 1, values.data());
        case 4: return glUniform4fv(location, 1, values.data());
        case 16: return glUniformMatrix4fv(location, 1, GL_FALSE, values.data());
    }
}

}  // namespace

Program* Program::create(std::string fragmentSource) { return make<Program>(std::move(fragmentSource)); }

Program* Program::standard() {
    static auto* program = new Program(standardShader());
    return program;
}

Program* Program::untinted() {
    static auto* program = new Program(shaderThat("gl_FragColor = texel;"));
    return program;
}

Program* Program::grey() {
    // The weights add up to 1, so white stays white, and weighting premultiplied channels leaves
    // the result premultiplied.
    static auto* program = new Program(shaderThat(R"(
    vec4 color = v_fragmentColor * texel;
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);)"));
    return program;
}

Program::Program(std::string fragmentSource) : source_(std::move(fragmentSource)) {}

Program::~Program() {
    for (const GLuint handle : handles_) {
        if (handle) glDeleteProgram(handle);
    }
}

void Program::use(const Uniforms* uniforms, float alphaThreshold) {
    // No alpha exceeds 1, so a test at 1 would drop everything; that value therefore means no
    // test.
    const bool testsAlpha = alphaThreshold < 1;
    GLuint& handle = handles_[testsAlpha];
    if (!handle) handle = link(source_, testsAlpha);
    // Replacing the source as well spares the other variant a second failure if it is linked
    // later.
    if (!handle) handle = link(source_ = standardShader(), testsAlpha);

    glUseProgram(handle);
    if (testsAlpha) glUniform1f(glGetUniformLocation(handle, "u_alphaThreshold"), alphaThreshold);
    if (!uniforms) return;
    for (const auto& [name, values] : *uniforms) setUniform(glGetUniformLocation(handle, name.c_str()), values);
}

}  // namespace engine
