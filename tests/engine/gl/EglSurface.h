#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// What a phone's GL view gives the code that draws: a surface of the given size with an OpenGL ES 1 context,
/// current on the thread that made it. Here it is an EGL pbuffer, which needs no display.
class EglSurface {
public:
    EglSurface(int width, int height);
    EglSurface(const EglSurface&) = delete;
    EglSurface& operator=(const EglSurface&) = delete;
    /// Destroys the context and the surface, as when a phone takes the surface away.
    ~EglSurface();

    /// Empty when the surface is current; else why it is not.
    const std::string& error() const { return m_error; }
    /// Leaves the calling thread with no context current; `makeCurrent` makes it current again.
    void release();
    bool makeCurrent();

    /// 0x00RRGGBB, row by row from the top, as the software drawing keeps its pixels.
    std::vector<std::uint32_t> pixels() const;
    /// Whether every pixel's alpha is whole.
    bool opaque() const;
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    /// RGBA, row by row from the bottom.
    std::vector<std::uint8_t> bytes() const;

    int m_width;
    int m_height;
    void* m_display = nullptr;
    void* m_surface = nullptr;
    void* m_context = nullptr;
    std::string m_error;
};
