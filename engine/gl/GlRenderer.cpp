/*
 * Draws a list of quads with the fixed pipeline of OpenGL ES 1, in whatever EGL context is
 * current. `draw` takes over a changed context, resets the GL state, lets `plan` turn the quads
 * into vertices and runs of equal texture and blending, and has `issue` send them. Textures are
 * uploaded at their first use and kept in `m_textures`. Their GL names mean something only in
 * `m_context`, so it is compared with the current context before names are made or deleted.
 */
#include "engine/gl/GlRenderer.h"

#include "engine/Bitmap.h"
#include "engine/DrawList.h"
#include "engine/Log.h"

#include <EGL/egl.h>
#include <GLES/gl.h>
#include <GLES/glext.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>
#include <utility>

namespace engine {
namespace {

// Differs from 0, which stands for a plain colour, so that the first run sets up its texturing
// either way.
constexpr unsigned kNothingBound = ~0U;

// 5 gives 8, 8 stays 8, and anything below 1 gives 1. The second test stops before the doubling
// would overflow an `int`.
int powerOfTwoAtLeast(int value) {
    int power = 1;
    while (power < value && power < (1 << 30))
        power *= 2;
    return power;
}

// The names are parted by spaces and one may begin another, so a match counts only if it is a
// whole word. Without a context there is no list, and the answer is false.
bool hasExtension(const char* name) {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!extensions)
        return false;
    const std::size_t length = std::strlen(name);
    for (const char* found = std::strstr(extensions, name); found; found = std::strstr(found + length, name)) {
        const bool starts = found == extensions || found[-1] == ' ';
        if (starts && (found[length] == ' ' || found[length] == '\0'))
            return true;
    }
    return false;
}

// Both blending modes weigh the picture by its alpha, so its colours must not be multiplied by it
// beforehand. `Add` leaves what is behind at full strength and can only brighten it.
void setBlend(GlRenderer::Run::Blend blend) {
    switch (blend) {
    case GlRenderer::Run::Blend::None:
        glDisable(GL_BLEND);
        return;
    case GlRenderer::Run::Blend::Normal:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        return;
    case GlRenderer::Run::Blend::Add:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        return;
    }
}

} // namespace

GlRenderer::~GlRenderer() {
    // The textures may live on and point to this renderer as their drawer, so each has to be told.
    reloadTextures();
}

void* GlRenderer::currentContext() {
    const EGLContext context = eglGetCurrentContext();
    return context == EGL_NO_CONTEXT ? nullptr : context;
}

void GlRenderer::startSurface(Size output) {
    m_output = output;
    // Done even when the context is the same one, so every texture is made again for a new
    // surface.
    adopt(currentContext());
    if (m_context)
        setDefaults();
}

void GlRenderer::adopt(void* context) {
    // Has to come before `m_context` changes: `forget` compares it with the current context to
    // decide whether the old names may be deleted. Set too early, it would let names of the old
    // context delete textures of the new one.
    reloadTextures();
    m_context = context;
    if (!context)
        return;
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    m_largestTexture = largest;
    GLint units = 1;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
    m_textureUnits = units;
    GLint planes = 0;
    glGetIntegerv(GL_MAX_CLIP_PLANES, &planes);
    m_clipPlanes = planes;
    m_anySize = hasExtension("GL_OES_texture_npot") || hasExtension("GL_ARB_texture_non_power_of_two");
}

void GlRenderer::forget(Texture& texture) {
    // The names of a context that is gone went with it, and may mean other textures in the current one.
    if (texture.m_glName && m_context && currentContext() == m_context) {
        const GLuint name = texture.m_glName;
        glDeleteTextures(1, &name);
    }
    texture.m_glName = 0;
    texture.m_drawer = nullptr;
    // Needed even where there is no GL name, as a texture whose upload failed is in the set too.
    m_textures.erase(&texture);
}

void GlRenderer::reloadTextures() {
    // `forget` erases from the set, so the first entry is looked up anew each time instead of
    // stepping an iterator.
    while (!m_textures.empty())
        forget(**m_textures.begin());
}

void GlRenderer::prepare(Texture& texture) {
    if (texture.m_drawer == this)
        return;
    // Without its context, the texture is made at its first use.
    if (!m_context || currentContext() != m_context)
        return;
    // A texture has one drawer at a time. The old one lets go first, because `forget` resets the
    // fields that are set below.
    if (texture.m_drawer)
        texture.m_drawer->forget(texture);
    // Claimed before the upload, so that a texture that fails is not tried again, with its
    // warning, in every frame. It keeps the name 0, and `addQuad` leaves it out.
    texture.m_drawer = this;
    m_textures.insert(&texture);
    upload(texture);
}

void GlRenderer::upload(Texture& texture) {
    const Bitmap bitmap = rasterise(texture, m_density);
    if (!bitmap)
        return;
    // Where only powers of two are allowed, the picture sits in the upper left of a larger
    // texture: 300 x 200 goes into 512 x 256.
    const int width = m_anySize ? bitmap->w : powerOfTwoAtLeast(bitmap->w);
    const int height = m_anySize ? bitmap->h : powerOfTwoAtLeast(bitmap->h);
    if (width > m_largestTexture || height > m_largestTexture) {
        LOG_LINE(Warning, "engine", "%s is left out: its %d x %d pixels are more than a texture holds here (%d)",
                 texture.name().c_str(), bitmap->w, bitmap->h, m_largestTexture);
        return;
    }
    const Bitmap pixels(SDL_ConvertSurfaceFormat(bitmap.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // The GL is given no row length, so it reads the rows as lying end to end. A surface with
    // padded rows would come out slanted.
    if (!pixels || pixels->pitch != pixels->w * 4) {
        LOG_LINE(Warning, "engine", "%s is left out: its pixels could not be read (%s)", texture.name().c_str(),
                 SDL_GetError());
        return;
    }
    // Empties errors left by earlier calls, so that the check after the upload sees only its own.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (width == pixels->w && height == pixels->h) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels->pixels);
    } else {
        // Reserves the whole texture without contents, then fills the part that the picture
        // covers.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels->w, pixels->h, GL_RGBA, GL_UNSIGNED_BYTE, pixels->pixels);
    }
    if (const GLenum error = glGetError(); error != GL_NO_ERROR || name == 0) {
        LOG_LINE(Warning, "engine", "%s is left out: the GL took none of its %d x %d pixels (error 0x%x)",
                 texture.name().c_str(), bitmap->w, bitmap->h, error);
        glDeleteTextures(1, &name);
        return;
    }
    // Set only once everything has worked; each early return above leaves it at 0.
    texture.m_glName = name;
    // Measured on the padded texture, while the pixels per point below come from the picture
    // itself. A picture 300 pixels wide in a texture of 512 ends at about 0.586.
    texture.m_unitsPerPixel = {1.0F / static_cast<float>(width), 1.0F / static_cast<float>(height)};
    texture.m_hasAlpha = seeThrough(bitmap);
    texture.m_pixelsPerPoint = {bitmap->w / texture.size().width, bitmap->h / texture.size().height};
}

void GlRenderer::fit(Size surfaceSize) {
    const auto [density, viewport] = fitOf(m_output, surfaceSize);
    if (std::exchange(m_density, density) != density) {
        // Goes through a copy, since `forget` erases from the set. Only the textures that follow
        // the density are dropped; the others keep their pixels.
        for (Texture* texture : std::vector(m_textures.begin(), m_textures.end())) {
            if (texture->followsDensity())
                forget(*texture);
        }
    }
    m_viewport = viewport;
}

bool GlRenderer::draw(const DrawList& list) {
    void* context = currentContext();
    // In this negated form the test also turns away a size that is not a number.
    if (!context || !(m_output.width >= 1 && m_output.height >= 1))
        return false;
    // The context can change without a call of `startSurface`, and the names and limits noted from
    // the old one no longer hold.
    if (context != m_context)
        adopt(context);
    // Pictures are made on the first texture unit, whichever the app left active.
    setDefaults();
    // Uploads bind textures, so they all have to be over before `issue`, which keeps its own note
    // of what is bound.
    plan(list, m_vertices, m_runs);
    setFrame();
    issue(m_vertices, m_runs);
    return true;
}

void GlRenderer::plan(const DrawList& list, std::vector<Vertex>& vertices, std::vector<Run>& runs) {
    vertices.clear();
    runs.clear();
    // Comes first because it sets `m_density`, which the placements and the uploads below work
    // with.
    fit(list.surfaceSize());
    // Without its context, the textures are made at their first use.
    if (m_context && currentContext() == m_context)
        decodeNew(list);
    for (const Quad& quad : list.quads())
        addQuad(quad, list.surfaceSize().height, vertices, runs);
    dropDecoded();
}

void GlRenderer::addQuad(const Quad& quad, float surfaceHeight, std::vector<Vertex>& vertices, std::vector<Run>& runs) {
    const std::optional<Placement> placement = placementOf(quad, surfaceHeight, m_density);
    if (!placement)
        return;
    // A plain colour blends by its opacity, as the software drawing fills it.
    Run::Blend blend = Run::Blend::Normal;
    // Stays 0 for a plain colour, which `issue` draws without texturing.
    unsigned name = 0;
    Rect source;
    if (quad.texture) {
        prepare(*quad.texture);
        name = quad.texture->m_glName;
        if (!name)
            return;
        const Vec2 scale = quad.texture->m_pixelsPerPoint;
        const Vec2 units = quad.texture->m_unitsPerPixel;
        // From points to pixels of the picture, then to texture coordinates. At 2 pixels a point,
        // an area starting at 10 and 20 wide covers pixels 20 to 60, which is 0.039 to 0.117 of a
        // texture 512 wide.
        const PixelRect pixels = pixelRect({quad.area.origin.x * scale.x, quad.area.origin.y * scale.y},
                                           {quad.area.size.width * scale.x, quad.area.size.height * scale.y});
        source = {{static_cast<float>(pixels.x) * units.x, static_cast<float>(pixels.y) * units.y},
                  {static_cast<float>(pixels.w) * units.x, static_cast<float>(pixels.h) * units.y}};
        // A picture without see-through pixels, drawn at full opacity, hides what is behind it, so
        // blending can be left off.
        const bool solid = !quad.texture->m_hasAlpha && quad.opacity == kOpaque;
        blend = quad.additive ? Run::Blend::Add : solid ? Run::Blend::None : Run::Blend::Normal;
    }

    // The corners in the order upper left, upper right, lower left, lower right.
    Vec2 corners[4];
    float top = source.origin.y;
    float bottom = source.top();
    if (quad.texture && placement->isTurned()) {
        const Rect& turned = placement->turnedTarget;
        const Vec2 middle = turned.centre();
        const Vec2 half = turned.size.centre();
        const double radians = placement->degrees * std::numbers::pi / 180;
        const auto cosine = static_cast<float>(std::cos(radians));
        const auto sine = static_cast<float>(std::sin(radians));
        // Turns a corner around the middle of the target. As y grows downwards here, a positive
        // angle turns clockwise on the screen.
        const auto turn = [&](float x, float y) {
            return Vec2{middle.x + x * cosine - y * sine, middle.y + x * sine + y * cosine};
        };
        corners[0] = turn(-half.x, -half.y);
        corners[1] = turn(half.x, -half.y);
        corners[2] = turn(-half.x, half.y);
        corners[3] = turn(half.x, half.y);
        // The flip is made in the texture coordinates; the corners stay where the turn put them.
        if (placement->flipped)
            std::swap(top, bottom);
    } else {
        const PixelRect& target = placement->target;
        const auto left = static_cast<float>(target.x);
        const auto right = static_cast<float>(target.x + target.w);
        const auto upper = static_cast<float>(target.y);
        const auto lower = static_cast<float>(target.y + target.h);
        corners[0] = {left, upper};
        corners[1] = {right, upper};
        corners[2] = {left, lower};
        corners[3] = {right, lower};
    }
    const float left = source.origin.x;
    const float right = source.right();
    const Vec2 coordinates[4] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    const auto opacity = static_cast<std::uint8_t>(quad.opacity);
    const auto corner = [&](int index) {
        return Vertex{corners[index].x,
                      corners[index].y,
                      coordinates[index].x,
                      coordinates[index].y,
                      {quad.color.red, quad.color.green, quad.color.blue, opacity}};
    };
    // Only the last run is looked at, so the quads keep their order, on which their overlapping
    // depends. Three quads in a row with one texture and blending become a single run of 18
    // vertices.
    if (runs.empty() || runs.back().texture != name || runs.back().blend != blend)
        runs.push_back({name, blend, static_cast<int>(vertices.size()), 0});
    // Two triangles that share the diagonal from upper right to lower left.
    for (const int index : {0, 1, 2, 1, 3, 2})
        vertices.push_back(corner(index));
    runs.back().count += 6;
}

void GlRenderer::setDefaults() const {
    // With a buffer bound, the pointers given in `issue` would be taken as offsets into it instead
    // of addresses in memory.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glDisable(GL_FOG);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_DITHER);
    glDisable(GL_COLOR_LOGIC_OP);
    glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
    glDisable(GL_SAMPLE_COVERAGE);
    for (int plane = 0; plane < m_clipPlanes; ++plane)
        glDisable(GL_CLIP_PLANE0 + plane);
    // Only the first unit draws: a texture left on another would tint every picture.
    for (int unit = m_textureUnits - 1; unit >= 0; --unit) {
        // Counting down leaves the first unit active on both the server and the client side, and
        // the texture calls after the loop depend on that.
        glActiveTexture(GL_TEXTURE0 + unit);
        glClientActiveTexture(GL_TEXTURE0 + unit);
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        if (unit > 0) {
            glDisable(GL_TEXTURE_2D);
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        }
    }
    // Multiplies the texture by the vertex colour, which is how a quad's tint and opacity reach
    // its picture.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glShadeModel(GL_SMOOTH);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_POINT_SIZE_ARRAY_OES);
}

void GlRenderer::setFrame() const {
    // Bars on the spare sides: the whole framebuffer is cleared, then only the fitted part is drawn on.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    // The clear obeys the colour mask, so alpha has to be open here, although the last frame left
    // it closed.
    glClear(GL_COLOR_BUFFER_BIT);
    // The frame stays opaque where its pictures let the black show through, as the software drawing's does, so
    // that nothing behind the app's surface shows in it.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    const PixelRect& shown = m_viewport;
    // The GL counts from the bottom, the viewport from the top: with an output 1000 high, a part
    // at 100 that is 700 high starts at 200.
    glViewport(shown.x, static_cast<GLint>(m_output.height) - shown.y - shown.h, shown.w, shown.h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Pixels from the viewport's upper left, as the placements count them.
    glOrthof(0, static_cast<float>(shown.w), static_cast<float>(shown.h), 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void GlRenderer::issue(const std::vector<Vertex>& vertices, const std::vector<Run>& runs) {
    if (vertices.empty())
        return;
    // The GL reads straight from this memory at each draw call, so the vertices must not change or
    // move until the last run is drawn.
    const auto* base = reinterpret_cast<const std::byte*>(vertices.data());
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex), base + offsetof(Vertex, x));
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), base + offsetof(Vertex, u));
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), base + offsetof(Vertex, color));
    unsigned bound = kNothingBound;
    // Empty at first, so it differs from any blending and the first run sets its own.
    std::optional<Run::Blend> blending;
    for (const Run& run : runs) {
        if (run.texture != bound) {
            if (run.texture == 0) {
                glDisable(GL_TEXTURE_2D);
            } else {
                // Between two textures texturing is on already; it has to be switched on only at
                // the start or after a plain colour.
                if (bound == 0 || bound == kNothingBound)
                    glEnable(GL_TEXTURE_2D);
                glBindTexture(GL_TEXTURE_2D, run.texture);
            }
            bound = run.texture;
        }
        if (blending != run.blend) {
            setBlend(run.blend);
            blending = run.blend;
        }
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
}

} // namespace engine
