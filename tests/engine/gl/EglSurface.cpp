/*
 * Sets up an off-screen OpenGL ES 1 surface with its context and reads the drawn pixels back. The
 * constructor goes through display, configuration, surface and context in that order; the first
 * step that fails leaves a message in m_error and ends it there. The other methods test the
 * handles they need, so a half-built object can still be released and destroyed. The reading
 * methods use whatever context is current on the calling thread, so makeCurrent() must have
 * succeeded there first.
 */
#include "tests/engine/gl/EglSurface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES/gl.h>

#include <cstdio>
#include <cstring>

#include <stdlib.h>

namespace {

// eglGetError reports on the latest EGL call of this thread and resets the code, so this has to be
// called directly after the step that failed.
std::string failure(const char* step) {
    char text[64];
    std::snprintf(text, sizeof text, "%s failed (EGL error 0x%x)", step, static_cast<unsigned>(eglGetError()));
    return text;
}

// The software driver draws without a display on its surfaceless platform. It keeps no shader cache, which would
// write outside the test's folders and leave a thread of its own running at the end.
EGLDisplay openDisplay() {
    // The final 0 leaves a value alone that the environment already has. Both must be set before
    // the first EGL call, as the driver may read them while loading.
    setenv("EGL_PLATFORM", "surfaceless", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    // Asking without a display yields the extensions of the library itself. Older libraries answer
    // with null, hence the test before searching the text.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (clientExtensions && std::strstr(clientExtensions, "EGL_MESA_platform_surfaceless"))
        return eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

} // namespace

EglSurface::EglSurface(int width, int height) : m_width(width), m_height(height) {
    EGLDisplay display = openDisplay();
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        m_error = failure("opening the EGL display");
        return;
    }
    // Kept only once initialised, so a display that failed to open is never used by release() or
    // the destructor.
    m_display = display;
    // Names and values alternate up to EGL_NONE. The colour sizes are minimums; alpha is asked for
    // because opaque() reads it back.
    const EGLint wanted[] = {EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_ES_BIT,
                             EGL_RED_SIZE,
                             8,
                             EGL_GREEN_SIZE,
                             8,
                             EGL_BLUE_SIZE,
                             8,
                             EGL_ALPHA_SIZE,
                             8,
                             EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    // The call also succeeds when no configuration matches, so the count has to be checked as
    // well.
    if (!eglChooseConfig(display, wanted, &config, 1, &found) || found == 0) {
        m_error = failure("choosing an OpenGL ES 1 pbuffer configuration");
        return;
    }
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    m_surface = eglCreatePbufferSurface(display, config, size);
    if (m_surface == EGL_NO_SURFACE) {
        // Stored as a plain null pointer, because that is what the destructor tests for.
        m_surface = nullptr;
        m_error = failure("making the pbuffer");
        return;
    }
    // Selects the kind of context that the next eglCreateContext makes, so it has to come before
    // it.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
    m_context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    if (m_context == EGL_NO_CONTEXT) {
        m_context = nullptr;
        m_error = failure("making the OpenGL ES 1 context");
        return;
    }
    makeCurrent();
}

EglSurface::~EglSurface() {
    if (!m_display)
        return;
    // Destroying a context that is still current only marks it for later, so it is let go first.
    if (eglGetCurrentContext() == m_context)
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_context)
        eglDestroyContext(m_display, m_context);
    if (m_surface)
        eglDestroySurface(m_display, m_surface);
    // Clears what EGL keeps for this thread. The display stays initialised: EGL hands out the same
    // one for the same request, and terminating it would end the other surfaces on it too.
    eglReleaseThread();
}

// A context can be current on only one thread at a time, so the thread that has it must call this
// before another can take it with makeCurrent().
void EglSurface::release() {
    if (m_display)
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

bool EglSurface::makeCurrent() {
    if (!m_context || !eglMakeCurrent(m_display, m_surface, m_surface, m_context)) {
        m_error = failure("making the context current");
        return false;
    }
    // Forgets an earlier failure, so the message always belongs to the latest attempt.
    m_error.clear();
    return true;
}

std::vector<std::uint8_t> EglSurface::bytes() const {
    // The cast comes first so that the whole product is computed in size_t and not in int. Each
    // pixel takes 4 bytes.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(m_width) * m_height * 4);
    glFinish();
    // Rows of 4-byte pixels already end on a multiple of 4, so no padding is added and the buffer
    // fits exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    return bytes;
}

bool EglSurface::opaque() const {
    const std::vector<std::uint8_t> pixels = bytes();
    // Bytes come as red, green, blue, alpha, so alpha sits at 3, 7, 11 and so on. An image without
    // pixels counts as opaque.
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) {
        if (pixels[alpha] != 0xFF)
            return false;
    }
    return true;
}

std::vector<std::uint32_t> EglSurface::pixels() const {
    const std::vector<std::uint8_t> bytes = this->bytes();
    // The GL counts rows from the bottom.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(m_width) * m_height);
    for (int y = 0; y < m_height; ++y) {
        // Turns the image the right way up: with a height of 3, row 0 of the result is read from
        // row 2 of the GL's.
        const std::uint8_t* row = bytes.data() + static_cast<std::size_t>(m_height - 1 - y) * m_width * 4;
        for (int x = 0; x < m_width; ++x) {
            const std::uint8_t* pixel = row + static_cast<std::size_t>(x) * 4;
            // Packs a pixel as 0xRRGGBB and drops alpha, so red 200 with no green or blue becomes
            // 0xC80000.
            pixels[static_cast<std::size_t>(y) * m_width + x] =
                std::uint32_t{pixel[0]} << 16 | std::uint32_t{pixel[1]} << 8 | pixel[2];
        }
    }
    return pixels;
}
