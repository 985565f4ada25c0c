/*
 * Gives tests a stage that draws to memory, and writes the pictures, sheets and other files they
 * load into a temporary folder. The usual path is to add files, build nodes under scene(), let
 * time pass with frame(), then call draw() and read pixels. Advancing time and drawing are
 * separate, so a test can change nodes and draw again within the same moment.
 */
#include "tests/engine/Canvas.h"

#include "engine/Bitmap.h"
#include "engine/DrawList.h"
#include "engine/Stage.h"

#include <SDL_image.h>

#include <fstream>
#include <stdexcept>

using namespace engine;

namespace {

// Packs the channels as 0xAARRGGBB; opaque red becomes 0xFFFF0000. SDL_FillRect stores the value
// as it is, so the order has to match the pixel format of Bitmap. `alpha` must lie in 0 to 255, as
// higher bits are shifted out.
Uint32 argb(Color color, int alpha) {
    return static_cast<Uint32>(alpha) << 24 | Uint32{color.red} << 16 | Uint32{color.green} << 8 | color.blue;
}

// Throws on an empty bitmap or a failed write, so a test stops at its set-up instead of going on
// without its picture.
void save(const Bitmap& bitmap, const std::string& path) {
    if (!bitmap || IMG_SavePNG(bitmap.get(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path);
}

} // namespace

// The stage knows the canvas as its renderer, as it would know a window's.
Canvas::Canvas() {
    stage().setRenderer(&m_output.renderer());
}

Canvas::~Canvas() {
    // Done in the destructor's body, while m_output still exists; the stage would otherwise keep a
    // pointer to a destroyed renderer.
    stage().setRenderer(nullptr);
}

void Canvas::addPicture(const std::string& name, int width, int height, Color color, int alpha) {
    const Bitmap bitmap(width, height);
    // Filling does not blend, so a see-through alpha lands in the file unchanged.
    SDL_FillRect(bitmap.get(), nullptr, argb(color, alpha));
    save(bitmap, folder.path(name));
}

void Canvas::addStripes(const std::string& name, std::initializer_list<Color> colors, int columnWidth, int height) {
    const Bitmap bitmap(columnWidth * static_cast<int>(colors.size()), height);
    int left = 0;
    for (const Color color : colors) {
        const SDL_Rect column{left, 0, columnWidth, height};
        SDL_FillRect(bitmap.get(), &column, argb(color, kOpaque));
        left += columnWidth;
    }
    save(bitmap, folder.path(name));
}

// Builds the sheet as plist text, an area at {10, 0} of size {10, 10} becoming {{10,0},{10,10}}.
// Fractions are cut off, and names go in unescaped, so they must not contain XML markup
// characters.
void Canvas::addSheet(const std::string& name, const std::string& picture,
                      std::initializer_list<std::pair<std::string, Rect>> frames) {
    std::string text = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (const auto& [frameName, area] : frames) {
        text += "<key>" + frameName + "</key><dict><key>frame</key><string>{{" + std::to_string(int(area.origin.x)) +
                "," + std::to_string(int(area.origin.y)) + "},{" + std::to_string(int(area.size.width)) + "," +
                std::to_string(int(area.size.height)) + "}}</string></dict>";
    }
    text += "</dict><key>metadata</key><dict><key>textureFileName</key><string>" + picture +
            "</string></dict></dict></plist>";
    addFile(name, text);
}

void Canvas::addFile(const std::string& name, const std::string& bytes) {
    // Binary mode and the string's own length keep line ends and zero bytes as given.
    std::ofstream(folder.path(name), std::ios::binary) << bytes;
}

Scene& Canvas::scene() {
    if (!m_scene) {
        m_scene = make<Scene>();
        stage().replaceScene(m_scene);
        // One frame is run so that the scene is up before the caller adds to it.
        stage().runFrame();
    }
    return *m_scene;
}

void Canvas::frame(double seconds) {
    // The clock goes first, so that the frame sees the new time.
    clock.advance(seconds);
    stage().runFrame();
}

// Runs no frame and moves no clock. at() reads from this output, so changes to nodes show there
// only after another draw().
const OffscreenRenderer& Canvas::draw() {
    DrawList list;
    stage().collect(list);
    m_output.draw(list);
    return m_output;
}

std::string gameFontPath() {
    return SG_FONT;
}
