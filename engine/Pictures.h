#pragma once

#include "engine/Texture.h"

#include <map>
#include <string>

namespace engine {

class Files;

/// A whole picture file or one frame of a sheet. A missing one has no texture and no size.
struct Picture {
    explicit operator bool() const { return static_cast<bool>(texture); }
    Size size() const { return area.size; }

    std::string name;
    Ref<Texture> texture;
    /// Within the texture, from its upper left.
    Rect area;
};

/// The caches of picture files and of sheet frames.
class Pictures {
public:
    explicit Pictures(Files& assets) : m_assets(assets) {}

    /// These two report a picture that is missing.
    Picture file(const std::string& name);
    Picture frame(const std::string& name);

    /// These two only ask.
    bool hasFile(const std::string& name) const;
    bool hasFrame(const std::string& name) const { return m_frames.contains(name); }

    /// Makes the frames of a ".plist" sheet known; adding it again does nothing.
    void addSheet(const std::string& name);
    /// Sprites that show its frames keep them.
    void removeSheet(const std::string& name);

    /// Forgets the textures that no node and no sheet uses.
    void dropUnused();
    /// Has every picture and text made anew from its source at its next use, as after the loss of the screen.
    void reloadAll();

private:
    Ref<Texture> texture(const std::string& name);

    Files& m_assets;
    std::map<std::string, Ref<Texture>> m_textures;
    std::map<std::string, Picture> m_frames;
    std::map<std::string, Ref<Texture>> m_sheets;
};

/// The running engine's pictures.
Pictures& pictures();

} // namespace engine
