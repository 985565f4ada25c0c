#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class Label;
}

namespace hosts {

/// Stands in for the phone's web view: the page as plain text on a sheet over the game. Touches on the sheet stay
/// with it, as they would with a view above the game's surface.
class WebViewPanel : public engine::ColorLayer {
public:
    /// `area` in surface points; `text` as the game handed it, HTML when `type` says so.
    WebViewPanel(engine::Rect area, const std::string& text, int type);

    const std::string& readableText() const { return m_text; }

protected:
    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    std::string m_text;
};

/// The text that a reader sees of a page: tags dropped, line breaks kept, the common entities decoded.
std::string readableHtml(const std::string& html);

/// Where the game's notice board leaves room for the web view, in surface points.
engine::Rect webViewArea(engine::Size surface);

} // namespace hosts
