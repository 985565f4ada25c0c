#pragma once

#include "assets/studio/Canvas.h"

#include <set>
#include <string>
#include <vector>

namespace art {

/// Painters run later and side by side: they capture by value and share nothing that changes.
using Painter = std::function<void(Canvas&)>;

/// The assets of one group.
class Catalogue {
public:
    /// A file of its own: JPEG when the name ends in ".jpg", else PNG.
    void picture(const std::string& name, Size size, Painter painter);
    /// A frame of a sheet, such as "ui.plist", whose texture becomes "ui_sheet.png".
    void frame(const std::string& sheet, const std::string& name, Size size, Painter painter);
    void pictureAndFrame(const std::string& sheet, const std::string& name, Size size, Painter painter);
    /// Painted once; a file of its own when `ownFile`, and a frame of each of the sheets.
    void place(const std::string& name, Size size, Painter painter, bool ownFile, std::vector<std::string> sheets);
    void file(const std::string& name, std::function<std::string()> makeBytes);
    /// A copy of a file that is already on this machine.
    void copy(const std::string& name, const std::string& source);

    /// Makes everything, on all cores. Throws when something cannot be made or written.
    void write(const std::string& folder) const;

private:
    struct Picture {
        std::string name;
        Size size;
        Painter painter;
        bool ownFile;
        std::vector<std::string> sheets;
    };

    void claim(const std::string& name);

    std::vector<Picture> m_pictures;
    std::vector<std::pair<std::string, std::function<std::string()>>> m_files;
    std::vector<std::pair<std::string, std::string>> m_copies;
    std::set<std::string> m_names;
};

} // namespace art
