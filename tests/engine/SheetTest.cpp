/*
 * Builds small property lists as text, one frame entry at a time, and checks which of them
 * Sheet::parse reads and which it turns down.
 */
#include "engine/Sheet.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

std::string sheetWith(const std::string& frames, const std::string& picture = "ui.png") {
    // The pieces are pasted in unescaped, so callers can also build damaged sheets from them.
    return "<plist><dict><key>frames</key><dict>" + frames +
           "</dict><key>metadata</key><dict><key>textureFileName</key><string>" + picture +
           "</string></dict></dict></plist>";
}

std::string frame(const std::string& name, const std::string& area) {
    return "<key>" + name + "</key><dict><key>offset</key><string>{0,0}</string><key>frame</key><string>" + area +
           "</string></dict>";
}

TEST(Sheets, ReadTheFramesAreasAndThePictureName) {
    // The second area has spaces around and between its numbers, which the parser must accept.
    const auto sheet =
        Sheet::parse(sheetWith(frame("a.png", "{{2,4},{10,12}}") + frame("b.png", " { {0, 0}, {1,1} } ")));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->pictureName, "ui.png");
    ASSERT_EQ(sheet->frames.size(), 2);
    EXPECT_EQ(sheet->frames.at("a.png").origin, (Vec2{2, 4}));
    EXPECT_EQ(sheet->frames.at("a.png").size, (Size{10, 12}));
}

TEST(Sheets, RefuseWhatIsNoSheet) {
    // Among these are a sheet cut off early, one without frames, a size with one number, a
    // negative origin and a missing picture name. The last text needs its explicit length, or it
    // would end at its zero byte.
    for (const std::string& bytes :
         {std::string(), std::string("<plist><dict>"), sheetWith("", ""), sheetWith(frame("a.png", "{{1,2},{3}}")),
          sheetWith(frame("a.png", "{{-1,0},{4,4}}")), sheetWith(frame("a.png", "{{1,2},{3,4}}"), ""),
          std::string("\0\xff", 2)})
        EXPECT_FALSE(Sheet::parse(bytes)) << bytes;
}

} // namespace
