/*
 * Reads a sprite sheet's property list into the picture's name and a map of frame areas. Lookups
 * are chained without checks, because pugixml gives null nodes and empty texts for what is
 * missing; only the final texts are tested.
 */
#include "engine/Sheet.h"

#include <pugixml.hpp>

#include <cstdio>

namespace engine {
namespace {

// A property list's dictionary is a row of key elements, each followed by its value.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view name) {
    for (const pugi::xml_node key : dictionary.children("key")) {
        if (name == key.child_value())
            return key.next_sibling();
    }
    return {};
}

std::optional<Rect> parseArea(const char* text) {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // Five characters at most per number keep it within an int: "123456" stops after 12345, finds
    // no comma and is refused. Blanks in the pattern match any amount of white space, even none.
    if (std::sscanf(text, " { { %5d , %5d } , { %5d , %5d } }", &x, &y, &width, &height) != 4)
        return std::nullopt;
    if (x < 0 || y < 0 || width < 0 || height < 0)
        return std::nullopt;
    return Rect{{x, y}, {width, height}};
}

} // namespace

std::optional<Sheet> Sheet::parse(std::string_view bytes) {
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size()))
        return std::nullopt;
    const pugi::xml_node root = document.child("plist").child("dict");
    Sheet sheet;
    sheet.pictureName = valueOf(valueOf(root, "metadata"), "textureFileName").child_value();
    if (sheet.pictureName.empty())
        return std::nullopt;
    for (const pugi::xml_node key : valueOf(root, "frames").children("key")) {
        const auto area = parseArea(valueOf(key.next_sibling(), "frame").child_value());
        // One missing or malformed area rejects the whole sheet.
        if (!area)
            return std::nullopt;
        sheet.frames[key.child_value()] = *area;
    }
    return sheet;
}

} // namespace engine
