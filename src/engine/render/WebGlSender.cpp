#include "engine/render/TriangleSender.h"

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/HeldBytes.h"
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {

// SDL's renderer binds these attribute numbers in its own programs, and keeps the first two switched on.
constexpr GLuint kPosition = 0;
constexpr GLuint kColor = 1;
constexpr GLuint kTexCoord = 2;
// The most vertices a batch may have for its indices to go up in 16 bits.
constexpr int kShortIndices = 65536;

// The same arithmetic as the renderer's own textured drawing of an ARGB texture, so that the pixels come out alike:
// the texture holds the bytes as they lie in memory, which makes red and blue trade places.
constexpr const char* kVertexShader = R"(uniform mat4 u_projection;
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying vec2 v_texCoord;
varying vec4 v_color;

void main()
{
    v_texCoord = a_texCoord;
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    gl_PointSize = 1.0;
    v_color = a_color;
}
)";

constexpr const char* kFragmentShader = R"(#ifdef GL_FRAGMENT_PRECISION_HIGH
#define TEXCOORD_PRECISION highp
#else
#define TEXCOORD_PRECISION mediump
#endif

precision mediump float;

uniform sampler2D u_texture;
varying mediump vec4 v_color;
varying TEXCOORD_PRECISION vec2 v_texCoord;

void main()
{
    mediump vec4 abgr = texture2D(u_texture, v_texCoord);
    gl_FragColor = abgr;
    gl_FragColor.r = abgr.b;
    gl_FragColor.b = abgr.r;
    gl_FragColor *= v_color;
}
)";

GLuint Compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return shader;
    std::string log(512, '\0');
    GLsizei length = 0;
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), &length, log.data());
    log.resize(static_cast<std::size_t>(length));
    Log::Info(fmt::format("The game draws through SDL's renderer: a shader does not compile: {}", log));
    glDeleteShader(shader);
    return 0;
}

GLuint Link() {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, kFragmentShader) : 0;
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return program;
    Log::Info("The game draws through SDL's renderer: its program does not link");
    glDeleteProgram(program);
    return 0;
}

// A buffer that grows to hold what a frame puts into it, and is filled in one upload. One that keeps a copy of what it
// holds uploads only the bytes that differ from the last frame's, and is bound only to upload them: it is the index
// buffer, whose binding nothing else touches (SDL's renderer draws without indices).
class Stream {
public:
    Stream(GLenum target, bool keepsCopy) : target(target), keepsCopy(keepsCopy) { glGenBuffers(1, &name); }
    ~Stream() { glDeleteBuffers(1, &name); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    // A buffer without a copy is bound again each time: a flush of SDL's renderer binds a vertex buffer of its own
    // even when it draws nothing.
    void Fill(const void* bytes, std::size_t size) {
        bool bound = false;
        if (size > capacity) {
            glBindBuffer(target, name);
            bound = true;
            // Room for the next frames too, which are mostly about as large.
            capacity = std::max(size + size / 2, capacity * 2);
            glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
            held.Forget();
        }
        HeldBytes::Range range{0, size};
        if (keepsCopy) {
            const auto changed = held.Change({static_cast<const std::byte*>(bytes), size});
            if (!changed) return;
            range = *changed;
        }
        if (!bound) glBindBuffer(target, name);
        // An upload of nothing would be read by WebGL as one of everything that follows the data's start.
        if (range.size > 0)
            glBufferSubData(target, static_cast<GLintptr>(range.offset), static_cast<GLsizeiptr>(range.size),
                            static_cast<const std::byte*>(bytes) + range.offset);
    }

    // Whatever else has drawn may have bound another buffer: the next fill binds and uploads the whole again.
    void Forget() { held.Forget(); }

private:
    GLenum target;
    bool keepsCopy;
    GLuint name = 0;
    std::size_t capacity = 0;
    HeldBytes held;
};

// Each call here is a trip out to the page's script, so the context's state is set once and kept: nothing else
// draws on the context while the sender is in use. When SDL's renderer has drawn after all, `Forget` has it set
// again. Only the vertex buffer is bound every frame (see Stream).
class WebGlSender final : public TriangleSender {
public:
    WebGlSender(SDL_Renderer* target, GLuint program)
        : target(target),
          program(program),
          projection(glGetUniformLocation(program, "u_projection")),
          vertexBuffer(GL_ARRAY_BUFFER, false),
          indexBuffer(GL_ELEMENT_ARRAY_BUFFER, true) {
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
        glUseProgram(0);
    }
    ~WebGlSender() override { glDeleteProgram(program); }

    void Clear(SDL_Color around, const SDL_Rect* area, SDL_Color inside) override {
        Begin();
        // The triangles of the frame follow at once, on the same target.
        begun = true;
        ClearTo(around);
        if (!area) return;
        glEnable(GL_SCISSOR_TEST);
        glScissor(area->x, size.y - area->y - area->h, area->w, area->h);
        ClearTo(inside);
        glDisable(GL_SCISSOR_TEST);
    }

    void Send(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
              std::span<const Batch> batches) override {
        if (!std::exchange(begun, false)) Begin();
        if (batches.empty()) return;
        if (!std::exchange(stateSet, true)) {
            glUseProgram(program);
            glEnableVertexAttribArray(kPosition);
            glEnableVertexAttribArray(kColor);
            glEnableVertexAttribArray(kTexCoord);
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glBlendEquation(GL_FUNC_ADD);
            projected = glm::ivec2(0);
            pointersAt = -1;
        }
        if (size != projected) {
            // Pixels from the top left, as SDL's renderer takes them.
            const float matrix[16] = {2.0f / static_cast<float>(size.x),
                                      0,
                                      0,
                                      0,
                                      0,
                                      -2.0f / static_cast<float>(size.y),
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      -1,
                                      1,
                                      0,
                                      1};
            glUniformMatrix4fv(projection, 1, GL_FALSE, matrix);
            projected = size;
        }
        vertexBuffer.Fill(vertices.data(), vertices.size_bytes());
        // A frame whose vertices all fit 16 bits goes up as one list counted from the first vertex, and the
        // attributes point at the start of the buffer for all its batches. Else each batch's indices count from its
        // own first vertex, and its attributes point there.
        const bool whole = vertices.size() <= static_cast<std::size_t>(kShortIndices);
        if (whole) {
            narrowed.resize(indices.size());
            for (std::size_t i = 0; i < batches.size(); ++i) {
                const auto from = static_cast<std::size_t>(batches[i].firstIndex);
                const std::size_t end =
                    i + 1 < batches.size() ? static_cast<std::size_t>(batches[i + 1].firstIndex) : indices.size();
                const int first = batches[i].firstVertex;
                for (std::size_t at = from; at < end; ++at) narrowed[at] = static_cast<GLushort>(indices[at] + first);
            }
            indexBuffer.Fill(narrowed.data(), narrowed.size() * sizeof(GLushort));
        } else {
            indexBuffer.Fill(indices.data(), indices.size_bytes());
        }
        const GLenum indexType = whole ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
        const std::size_t indexBytes = whole ? sizeof(GLushort) : sizeof(GLuint);
        for (std::size_t i = 0; i < batches.size(); ++i) {
            const Batch& batch = batches[i];
            const int end = i + 1 < batches.size() ? batches[i + 1].firstIndex : static_cast<int>(indices.size());
            if (end <= batch.firstIndex) continue;
            // Binding through SDL keeps its note of the bound texture true for its own uploads.
            if (SDL_GL_BindTexture(batch.texture, nullptr, nullptr) != 0) continue;
            PointAt(whole ? 0 : batch.firstVertex);
            glDrawElements(GL_TRIANGLES, end - batch.firstIndex, indexType,
                           reinterpret_cast<const void*>(static_cast<std::size_t>(batch.firstIndex) * indexBytes));
        }
    }

    void Forget() override {
        stateSet = false;
        viewport = glm::ivec2(0);
        indexBuffer.Forget();
    }

private:
    // Whatever SDL's renderer still holds queued goes first, and the whole target is drawn on.
    void Begin() {
        SDL_RenderFlush(target);
        SDL_GetRendererOutputSize(target, &size.x, &size.y);
        if (size == viewport) return;
        glViewport(0, 0, size.x, size.y);
        viewport = size;
    }

    // The attributes of the vertices from `first` on, in the vertex buffer.
    void PointAt(int first) {
        if (first == pointersAt) return;
        pointersAt = first;
        const auto at = [&](std::size_t offset) {
            return reinterpret_cast<const void*>(static_cast<std::size_t>(first) * sizeof(SDL_Vertex) + offset);
        };
        constexpr auto kStride = static_cast<GLsizei>(sizeof(SDL_Vertex));
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, kStride, at(offsetof(SDL_Vertex, position)));
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, at(offsetof(SDL_Vertex, color)));
        glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, kStride, at(offsetof(SDL_Vertex, tex_coord)));
    }

    static void ClearTo(SDL_Color color) {
        constexpr float kByte = 1.0f / 255;
        glClearColor(static_cast<float>(color.r) * kByte, static_cast<float>(color.g) * kByte,
                     static_cast<float>(color.b) * kByte, static_cast<float>(color.a) * kByte);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    SDL_Renderer* target;
    GLuint program;
    GLint projection;
    Stream vertexBuffer;
    Stream indexBuffer;
    std::vector<GLushort> narrowed;
    glm::ivec2 size{0};
    glm::ivec2 projected{0};
    glm::ivec2 viewport{0};
    // The first vertex that the attributes point at, or -1.
    int pointersAt = -1;
    bool begun = false;
    bool stateSet = false;
};

bool DrawsWithWebGl(SDL_Renderer* target) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(target, &info) == 0 && std::string_view(info.name) == "opengles2";
}

}  // namespace

std::unique_ptr<TriangleSender> MakeWebGlSender(SDL_Renderer* target) {
    if (!DrawsWithWebGl(target)) return nullptr;
    // The renderer's context is the current one; whatever it has queued is drawn before the program is made.
    SDL_RenderFlush(target);
    const GLuint program = Link();
    if (!program) return nullptr;
    return std::make_unique<WebGlSender>(target, program);
}
#else
std::unique_ptr<TriangleSender> MakeWebGlSender(SDL_Renderer*) {
    return nullptr;
}
#endif

}  // namespace engine
