/*
 * Packs pictures into one texture and writes the property list that says where each one lies. The
 * width is settled first, then each frame is placed in turn against a skyline, and only then are
 * the list written and the pictures drawn. Frames and places are matched by index, so the order
 * must not change after sorting. The pictures are held by pointer and must live until packing is
 * done.
 */
#include "assets/studio/Sheet.h"

#include <algorithm>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace art {
namespace {

// Keeps filtering from bleeding one frame into the next.
constexpr int kGap = 2;
constexpr int kLargestSide = 4096;
// Places tried along a row, in pixels.
constexpr int kStep = 4;

// Aims for a roughly square sheet with a tenth to spare: sixteen frames of 62 by 62 take 64 by 64
// each with their gaps, 65536 in all, which gives 281. The widest frame with a gap on both sides
// sets the minimum, so the search in packSheet has at least one place to try for each frame.
int widthFor(const std::vector<SheetFrame>& frames) {
    int area = 0;
    int widest = 0;
    for (const SheetFrame& frame : frames) {
        const Size size = frame.picture->size();
        area += (size.w + kGap) * (size.h + kGap);
        widest = std::max(widest, size.w + 2 * kGap);
    }
    return std::max(widest, static_cast<int>(std::sqrt(area) * 1.1));
}

std::string plistOf(const std::vector<SheetFrame>& frames, const std::vector<Rect>& places,
                    const std::string& texture) {
    std::ostringstream text;
    text << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    for (std::size_t i = 0; i < frames.size(); ++i)
        text << "<key>" << frames[i].name << "</key><dict><key>frame</key><string>{{" << places[i].x << ','
             << places[i].y << "},{" << places[i].w << ',' << places[i].h << "}}</string></dict>\n";
    text << "</dict>\n<key>metadata</key>\n<dict><key>textureFileName</key><string>" << texture
         << "</string></dict>\n</dict>\n</plist>\n";
    return text.str();
}

} // namespace

Sheet packSheet(std::vector<SheetFrame> frames, const std::string& textureName) {
    // Equal heights keep the caller's order, so the same input gives the same sheet.
    std::ranges::stable_sort(frames, std::greater(), [](const SheetFrame& frame) { return frame.picture->size().h; });
    // Each frame goes where the skyline of those placed before it is lowest.
    const int width = widthFor(frames);
    // For each pixel column, the first row still free.
    std::vector<int> skyline(static_cast<std::size_t>(width), kGap);
    std::vector<Rect> places;
    Size size{width, kGap};
    for (const SheetFrame& frame : frames) {
        const Size extent = frame.picture->size();
        const int span = extent.w + kGap;
        int bestX = kGap;
        int bestY = std::numeric_limits<int>::max();
        for (int x = kGap; x + span <= width; x += kStep) {
            // A frame rests on the highest column beneath it, or it would overlap an earlier one.
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + span);
            // Strictly less, so the leftmost of equally good places wins.
            if (y < bestY) {
                bestY = y;
                bestX = x;
            }
        }
        places.push_back({static_cast<double>(bestX), static_cast<double>(bestY), static_cast<double>(extent.w),
                          static_cast<double>(extent.h)});
        // The raised part includes the gap to the right and below, so the next frame can start
        // right at its edge.
        std::fill(skyline.begin() + bestX, skyline.begin() + bestX + span, bestY + extent.h + kGap);
        size.h = std::max(size.h, bestY + extent.h + kGap);
    }
    // Checked before the canvas is made, so an oversized sheet is never allocated.
    if (size.w > kLargestSide || size.h > kLargestSide)
        throw std::length_error(textureName + " is too large for a texture");

    Sheet sheet{Canvas(size), plistOf(frames, places, textureName)};
    for (std::size_t i = 0; i < frames.size(); ++i)
        sheet.texture.draw(*frames[i].picture, places[i]);
    return sheet;
}

} // namespace art
