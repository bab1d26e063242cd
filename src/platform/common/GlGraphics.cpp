#include "platform/common/GlGraphics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <ranges>

#include <GLES3/gl3.h>

#include <GLES2/gl2ext.h>

namespace Platform {
namespace {

// Each quad lies nearer than those before it, so that an opaque one hides them. Up is turned down: the frame is kept
// top row first, as the window keeps it.
constexpr const char* VertexShader = R"(#version 300 es
uniform vec2 screenSize;
uniform float depthStep;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 texel;
out vec4 tint;
void main() {
    texel = uv;
    tint = color;
    vec2 at = position / screenSize * 2.0 - 1.0;
    gl_Position = vec4(at.x, -at.y, 1.0 - float(gl_VertexID / 4 + 1) * depthStep, 1.0);
})";

// The bias picks the larger of the two nearest mipmaps, of which one is sampled: thin ink lines blur without the
// bias, and sampling two costs far more in software OpenGL. With OPAQUE_ONLY a pixel that lets anything through is
// left to the blended pass; software OpenGL draws slower with a shader that can discard, so only partly opaque pieces
// are drawn with it.
constexpr const char* FragmentShader = R"(
precision highp float;
uniform sampler2D picture;
in vec2 texel;
in vec4 tint;
out vec4 result;
void main() {
    result = texture(picture, texel, -0.5) * tint;
#ifdef OPAQUE_ONLY
    if (result.a < 1.0)
        discard;
#endif
})";

constexpr std::array<GLuint, 6> QuadIndices{0, 1, 2, 0, 2, 3};

/// `defines` go before the fragment shader.
GLuint LinkProgram(const char* defines) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, std::array{"", "", VertexShader}},
          {GL_FRAGMENT_SHADER, std::array{"#version 300 es\n", defines, FragmentShader}}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, source.size(), source.data(), nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(std::string("Cannot build the sprite shader: ") + reason.data());
    }
    return program;
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes offsets into the bound buffer as pointers.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

void Clear(Color color, GLbitfield also = 0) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | also);
}

/// The most areas that a frame is drawn again in, and what drawing one more costs, about.
constexpr std::size_t MostDamages = 4;
constexpr float PixelsOfAPass = 64 * 64;

/// Covers nothing, so that the union with it is the other.
constexpr Rect Nowhere{Vector2(std::numeric_limits<float>::infinity()),
                       Vector2(-std::numeric_limits<float>::infinity())};

bool IsEmpty(const Rect& area) {
    return !(area.min.x < area.max.x && area.min.y < area.max.y);
}

Rect Intersection(const Rect& one, const Rect& other) {
    return {glm::max(one.min, other.min), glm::min(one.max, other.max)};
}

Rect Union(const Rect& one, const Rect& other) {
    return {glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

float Area(const Rect& area) {
    return area.Size().x * area.Size().y;
}

/// Where a quad may draw.
Rect Bounds(std::span<const Vertex> corners, const std::optional<Rect>& clip) {
    Rect bounds = Nowhere;
    for (const Vertex& corner : corners)
        bounds = Union(bounds, {corner.position, corner.position});
    return clip ? Intersection(bounds, *clip) : bounds;
}

/// The pixels of the screen that a scissor rectangle lets through: from the first column and row to before the last.
std::pair<PixelSize, PixelSize> ScissorOf(const std::optional<Rect>& clip, PixelSize size) {
    const Vector2 screen(size);
    const Rect area = clip.value_or(Rect{{}, screen});
    const PixelSize min(glm::round(glm::clamp(area.min, Vector2{}, screen)));
    const PixelSize max(glm::round(glm::clamp(area.max, Vector2(min), screen)));
    return {min, max};
}

} // namespace

GlGraphics::GlGraphics() : everyPixel(LinkProgram("")), opaquePixels(LinkProgram("#define OPAQUE_ONLY\n")) {
    // Nothing else uses the context, so this state is set once.
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_DITHER);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenTextures(1, &colourTexture);
    glBindTexture(GL_TEXTURE_2D, colourTexture);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colourTexture, 0);
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    const Pixels whitePixel({1, 1}, Pixel::From({}));
    // Rows of one channel are packed, whatever their width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    white = CreateTexture({&whitePixel, 1}, TextureFormat::Colour);
}

GlGraphics::~GlGraphics() {
    DestroyTexture(white);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &colourTexture);
    glDeleteRenderbuffers(1, &depthBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(opaquePixels.name);
    glDeleteProgram(everyPixel.name);
}

TextureId GlGraphics::CreateTexture(std::span<const Pixels> levels, TextureFormat format) {
    GLuint name = 0;
    glGenTextures(1, &name);
    changed.insert(name);
    glBindTexture(GL_TEXTURE_2D, name);
    const bool alphaOnly = format == TextureFormat::Coverage;
    // Storage for all levels at once: given level by level, software OpenGL copies them all again into one block.
    const PixelSize size = glm::max(levels.front().size, 1);
    glTexStorage2D(GL_TEXTURE_2D, GLsizei(levels.size()), alphaOnly ? GL_R8 : GL_RGBA8, size.x, size.y);
    if (alphaOnly) {
        coverage.insert(name);
        // Premultiplied white, whatever alpha the one channel holds.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    for (std::size_t index = 0; index < levels.size(); ++index)
        Upload(alphaOnly, GLint(index), {}, levels[index]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels.size() > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    const Opacity opacity = OpacityOf(levels.front());
    const bool isUniform = opacity == Opacity::Clear || opacity == Opacity::Whole;
    pictures.insert_or_assign(name, Picture{opacity, isUniform ? std::nullopt : CellsOf(levels)});
    return TextureId{name};
}

void GlGraphics::UpdateTexture(TextureId texture, PixelSize topLeft, const Pixels& pixels) {
    changed.insert(static_cast<GLuint>(texture));
    pictures.erase(static_cast<GLuint>(texture));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    Upload(coverage.contains(static_cast<GLuint>(texture)), 0, topLeft, pixels);
}

void GlGraphics::Upload(bool alphaOnly, int level, PixelSize topLeft, const Pixels& pixels) {
    if (!alphaOnly) {
        glTexSubImage2D(GL_TEXTURE_2D, level, topLeft.x, topLeft.y, pixels.size.x, pixels.size.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.data.data());
        return;
    }
    std::vector<std::uint8_t> alphas(pixels.data.size());
    std::ranges::transform(pixels.data, alphas.begin(), &Pixel::a);
    glTexSubImage2D(GL_TEXTURE_2D, level, topLeft.x, topLeft.y, pixels.size.x, pixels.size.y, GL_RED, GL_UNSIGNED_BYTE,
                    alphas.data());
}

void GlGraphics::DestroyTexture(TextureId texture) {
    const auto name = static_cast<GLuint>(texture);
    changed.insert(name);
    pictures.erase(name);
    coverage.erase(name);
    glDeleteTextures(1, &name);
}

bool GlGraphics::Draw(const DrawList& list) {
    FindDamage(list);
    changed.clear();
    if (!shown)
        shown.emplace();
    shown->viewport = viewport;
    shown->background = list.background;
    shown->vertices.assign(list.vertices.begin(), list.vertices.end());
    shown->commands.assign(list.commands.begin(), list.commands.end());
    if (damages.empty())
        return false;

    Fit();
    glViewport(0, 0, viewport.size.x, viewport.size.y);
    glEnable(GL_SCISSOR_TEST);
    Split(list);
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
    const std::size_t quadCount = vertices.size() / 4;
    ReserveIndices(quadCount);
    for (const Program* program : {&everyPixel, &opaquePixels}) {
        glUseProgram(program->name);
        glUniform2f(program->screenSize, viewport.size.x, viewport.size.y);
        glUniform1f(program->depthStep, 2.0f / static_cast<float>(quadCount + 1));
    }
    // Only the damage is drawn again, over the last frame, each pixel as the whole frame would draw it.
    for (const Rect& area : damages) {
        damage = area;
        Repaint(list);
    }
    return true;
}

void GlGraphics::Repaint(const DrawList& list) const {
    Clip(std::nullopt);
    glDepthMask(GL_TRUE);
    Clear(list.background, GL_DEPTH_BUFFER_BIT);
    // The opaque pixels first, the nearest first and without blending, so that what they hide is never shaded; then
    // every quad that is not opaque all over in its order, blended over them where nothing opaque lies in front.
    glDisable(GL_BLEND);
    // Software OpenGL takes its time over a change of program, so one is made only where the opacity changes.
    const Program* inUse = nullptr;
    for (const Piece& piece : pieces | std::views::reverse) {
        if (piece.opacity < Opacity::Part)
            continue;
        const Program& program = piece.opacity == Opacity::Whole ? everyPixel : opaquePixels;
        if (std::exchange(inUse, &program) != &program)
            glUseProgram(program.name);
        DrawPiece(piece);
    }
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glUseProgram(everyPixel.name);
    for (const Piece& piece : pieces)
        if (piece.opacity != Opacity::Whole)
            DrawPiece(piece);
}

void GlGraphics::Split(const DrawList& list) {
    pieces.clear();
    vertices.clear();
    const auto add = [&](const DrawCommand& command, Opacity opacity, std::span<const Vertex> quads) {
        if (opacity == Opacity::Clear || quads.empty())
            return;
        if (pieces.empty() || pieces.back().command != &command || pieces.back().opacity != opacity)
            pieces.push_back({&command, vertices.size() / 4, 0, opacity});
        pieces.back().quadCount += quads.size() / 4;
        vertices.insert(vertices.end(), quads.begin(), quads.end());
    };
    static const Picture plain{Opacity::Whole};
    Cut cut;
    std::size_t quad = 0;
    for (const DrawCommand& command : list.commands) {
        const auto found = pictures.find(static_cast<GLuint>(command.texture));
        const Picture* picture = command.texture == TextureId::White ? &plain
                                 : found == pictures.end()           ? nullptr
                                                                     : &found->second;
        for (const std::size_t end = quad + command.quadCount; quad < end; ++quad) {
            const auto corners = list.vertices.subspan(quad * 4, 4);
            const bool isTintOpaque =
                std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color.a == 255; });
            if (!picture || (!isTintOpaque && picture->opacity != Opacity::Clear))
                add(command, Opacity::Blended, corners);
            else if (!picture->cells || !cut.Make(corners, *picture->cells, picture->opacity))
                add(command, picture->opacity, corners);
            else
                // The parts of one quad do not overlap, so they go in any order: the fewest pieces.
                for (const Opacity opacity : {Opacity::Whole, Opacity::Part, Opacity::Blended})
                    add(command, opacity, cut.quads[std::size_t(opacity)]);
        }
    }
    LeaveOutHidden();
}

void GlGraphics::LeaveOutHidden() {
    covered.Reset(viewport.size);
    // Further than rounding moves a corner.
    constexpr float Room = 1.0f / 64;
    for (const Piece& piece : pieces | std::views::reverse) {
        const auto [clipFirst, clipEnd] = ScissorOf(piece.command->clip, viewport.size);
        // The pixels whose centres lie in the quad's bounds, by `room` more.
        const auto pixels = [&](std::span<const Vertex> corners, float room) {
            Vector2 min = corners[0].position;
            Vector2 max = min;
            for (const Vertex& corner : corners) {
                min = glm::min(min, corner.position);
                max = glm::max(max, corner.position);
            }
            const PixelSize first(glm::ceil(min - room - 0.5f));
            const PixelSize end = PixelSize(glm::floor(max + room - 0.5f)) + 1;
            return std::pair(glm::max(first, clipFirst), glm::min(end, clipEnd));
        };
        for (std::size_t quad = piece.firstQuad + piece.quadCount; quad-- > piece.firstQuad;) {
            const std::span corners(&vertices[quad * 4], 4);
            const auto [first, end] = pixels(corners, Room);
            if (covered.Covers(first, end)) {
                // Without area, so that nothing of it is drawn.
                for (Vertex& corner : corners)
                    corner.position = corners[0].position;
                continue;
            }
            if (IsUpright(corners))
                TrimCovered(corners, first, end);
            if (piece.opacity == Opacity::Whole && IsUpright(corners)) {
                const auto [first, end] = pixels(corners, -Room);
                covered.Cover(first, end);
            }
        }
    }
}

void GlGraphics::TrimCovered(std::span<Vertex> corners, PixelSize first, PixelSize end) const {
    // Some row is not covered, or the quad would be left out.
    int bottom = first.y;
    while (covered.Covers({first.x, bottom}, {end.x, bottom + 1}))
        ++bottom;
    int top = end.y;
    while (covered.Covers({first.x, top - 1}, {end.x, top}))
        --top;
    if (bottom == first.y && top == end.y)
        return;
    const std::array was{corners[0], corners[1], corners[2], corners[3]};
    const auto [low, high] =
        std::ranges::minmax(was | std::views::transform([](const Vertex& corner) { return corner.position.y; }));
    // The edges move to the borders of the rows not covered, and the corners along the edges across them.
    for (std::size_t corner = 0; corner < was.size(); ++corner) {
        const Vertex& from = was[corner];
        const Vertex& to = *std::ranges::find_if(was, [&](const Vertex& other) {
            return other.position.x == from.position.x && other.position.y != from.position.y;
        });
        const float y = from.position.y == low ? std::max(low, float(bottom)) : std::min(high, float(top));
        corners[corner].position.y = y;
        corners[corner].uv = from.uv + (to.uv - from.uv) * ((y - from.position.y) / (to.position.y - from.position.y));
    }
}

GlGraphics::Program::Program(unsigned name)
    : name(name), screenSize(glGetUniformLocation(name, "screenSize")),
      depthStep(glGetUniformLocation(name, "depthStep")) {}

void GlGraphics::DrawPiece(const Piece& piece) const {
    // Software OpenGL shades every corner of what it is given, even where the scissor then cuts all away.
    const auto isDamaged = [&](std::size_t quad) {
        return !IsEmpty(Intersection(Bounds(std::span(vertices).subspan(quad * 4, 4), piece.command->clip), damage));
    };
    if (std::ranges::none_of(std::views::iota(piece.firstQuad, piece.firstQuad + piece.quadCount), isDamaged))
        return;
    Clip(piece.command->clip);
    glBindTexture(GL_TEXTURE_2D,
                  static_cast<GLuint>(piece.command->texture == TextureId::White ? white : piece.command->texture));
    glDrawElements(GL_TRIANGLES, piece.quadCount * QuadIndices.size(), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(piece.firstQuad * sizeof QuadIndices)); // NOLINT(performance-no-int-to-ptr)
}

void GlGraphics::FindDamage(const DrawList& list) {
    const Rect screen{{}, Vector2(viewport.size)};
    damages.clear();
    if (!shown || shown->viewport != viewport || shown->background != list.background) {
        damages.push_back(screen);
        return;
    }
    const auto cut = [](const DrawList& from, std::vector<Quad>& quads) {
        quads.clear();
        std::size_t vertex = 0;
        for (const DrawCommand& command : from.commands)
            for (std::size_t quad = 0; quad < command.quadCount; ++quad, vertex += 4)
                quads.push_back({&command, from.vertices.subspan(vertex, 4)});
    };
    cut(list, drawing);
    cut(shown->List(), showing);
    // The quads that both lists begin and end with are drawn alike, in the same order.
    const std::size_t common = std::min(drawing.size(), showing.size());
    std::size_t prefix = 0;
    while (prefix < common && drawing[prefix] == showing[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (prefix + suffix < common && drawing.rbegin()[suffix] == showing.rbegin()[suffix])
        ++suffix;
    // Each quad's bounds go to the area that they grow least, or to one of their own where that spares more pixels
    // than drawing one more area costs.
    const auto add = [&](const Quad& quad) {
        const Rect bounds = Intersection(Bounds(quad.corners, quad.command->clip), screen);
        if (IsEmpty(bounds))
            return;
        const auto growth = [&](const Rect& area) { return Area(Union(area, bounds)) - Area(area); };
        const auto nearest = std::ranges::min_element(damages, {}, growth);
        if (nearest != damages.end() &&
            (damages.size() == MostDamages || growth(*nearest) <= Area(bounds) + PixelsOfAPass))
            *nearest = Union(*nearest, bounds);
        else
            damages.push_back(bounds);
    };
    // Of those between, each may differ where it is and where it was. Where there are as many in both, each lies as
    // deep as the one that it replaces, and only those that differ from it change the picture.
    const std::span drawn = std::span(drawing).subspan(prefix, drawing.size() - suffix - prefix);
    const std::span was = std::span(showing).subspan(prefix, showing.size() - suffix - prefix);
    for (std::size_t quad = 0; quad < std::max(drawn.size(), was.size()); ++quad) {
        if (drawn.size() != was.size() || drawn[quad] != was[quad]) {
            if (quad < drawn.size())
                add(drawn[quad]);
            if (quad < was.size())
                add(was[quad]);
        }
    }
    // A texture made, changed or destroyed may show other pixels where the rest draws it, and a new one may take the
    // name of one shown.
    if (!changed.empty())
        for (const Quad& quad : drawing)
            if (changed.contains(static_cast<GLuint>(quad.command->texture)))
                add(quad);
    for (Rect& area : damages)
        area = {glm::floor(area.min), glm::ceil(area.max)};
    // Areas that overlap are drawn as one, or what they share would be drawn twice.
    for (auto area = damages.begin(); area != damages.end();) {
        const auto other = std::ranges::find_if(damages, [&](const Rect& candidate) {
            return &candidate != &*area && !IsEmpty(Intersection(candidate, *area));
        });
        if (other == damages.end()) {
            ++area;
            continue;
        }
        *other = Union(*other, *area);
        damages.erase(area);
        area = damages.begin();
    }
}

bool GlGraphics::Quad::operator==(const Quad& other) const {
    return command->texture == other.command->texture && command->clip == other.command->clip &&
           std::ranges::equal(corners, other.corners);
}

void GlGraphics::Fit() {
    if (std::exchange(framebufferSize, viewport.size) == viewport.size)
        return;
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, viewport.size.x, viewport.size.y);
    // Top row first and in the window's order of channels, software OpenGL copies the frame to the window as a block
    // of memory, ten times faster than otherwise. Where such pixels cannot be drawn into, any will do.
    glBindTexture(GL_TEXTURE_2D, colourTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, viewport.size.x, viewport.size.y, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                 nullptr);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, viewport.size.x, viewport.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
}

void GlGraphics::CopyToWindow() const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    if (viewport.origin != PixelSize{})
        Clear({0, 0, 0});
    const PixelSize end = viewport.origin + framebufferSize;
    glBlitFramebuffer(0, framebufferSize.y, framebufferSize.x, 0, viewport.origin.x, viewport.origin.y, end.x, end.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
}

Pixels GlGraphics::ReadPixels() {
    Fit();
    Pixels pixels(viewport.size);
    glReadPixels(0, 0, pixels.size.x, pixels.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
    return pixels;
}

void GlGraphics::ReserveIndices(std::size_t quadCount) {
    if (quadCount <= indexedQuads)
        return;
    indexedQuads = std::bit_ceil(quadCount);
    std::vector<GLuint> indices;
    indices.reserve(indexedQuads * QuadIndices.size());
    for (GLuint quad = 0; quad < indexedQuads; ++quad)
        for (const GLuint corner : QuadIndices)
            indices.push_back(quad * 4 + corner);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

void GlGraphics::Clip(const std::optional<Rect>& clip) const {
    const Rect area = clip.value_or(damage);
    const PixelSize min(glm::round(glm::clamp(area.min, damage.min, damage.max)));
    const PixelSize max(glm::round(glm::clamp(area.max, Vector2(min), damage.max)));
    glScissor(min.x, viewport.size.y - max.y, max.x - min.x, max.y - min.y);
}

} // namespace Platform
