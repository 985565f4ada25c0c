/*
 * Turns a page into plain text and shows it on a paper-coloured sheet that takes the touches
 * landing on it. `webViewArea` maps a fixed area of the game's design onto the real surface, and
 * the panel works its own scale back from the width of the area it is given, so font and margins
 * follow the same design. HTML goes through `readableHtml` first; other text is shown as it came.
 */
#include "hosts/common/WebViewPanel.h"

#include "engine/Label.h"

#include <algorithm>
#include <array>
#include <utility>

namespace hosts {
namespace {

/// The view type of a page given as HTML text.
constexpr int kHtmlText = 3;
/// Asked before any handler of the game, which sits below the view.
constexpr int kTouchPriority = -100000;

constexpr engine::Color kPaper{250, 245, 232};
constexpr engine::Color kInk{48, 36, 24};
constexpr float kMargin = 16;
/// In design points, scaled with the design.
constexpr float kFontSize = 24;

/// The game lays itself out on 640 x 960 points, fitted into the surface and centred.
constexpr engine::Size kDesign{640, 960};
/// Between the notice board's title and its button.
constexpr engine::Rect kDesignArea{{60, 170}, {520, 480}};

// The smaller ratio wins, so the whole design fits: a surface of 1280 x 960 gives min(2, 1) = 1.
float designScale(engine::Size surface) {
    return std::min(surface.width / kDesign.width, surface.height / kDesign.height);
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kEntities{
    {{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"}, {"&nbsp;", " "}}};

// Decodes in a single pass and never reads its own output again, so `&amp;lt;` becomes `&lt;` and
// not `<`. An entity missing from the table stays as written.
std::string decodeEntities(const std::string& text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const auto entity = std::find_if(kEntities.begin(), kEntities.end(), [&](const auto& known) {
            return std::string_view(text).substr(at).starts_with(known.first);
        });
        if (text[at] == '&' && entity != kEntities.end()) {
            out += entity->second;
            at += entity->first.size();
        } else {
            out += text[at++];
        }
    }
    return out;
}

// Looks at the start of the tag only, so attributes and forms such as `br/` still count. The
// leading slash is skipped, so a closing tag breaks the line as well.
bool breaksLine(std::string_view tag) {
    const auto name = tag.substr(tag.starts_with('/') ? 1 : 0);
    return name.starts_with("br") || name.starts_with("p") || name.starts_with("div") || name.starts_with("li");
}

} // namespace

// Entities are decoded last, once the tags are gone; done earlier, an escaped `&lt;b&gt;` would
// turn into a tag and be dropped. A `<` that is never closed ends the text there.
std::string readableHtml(const std::string& html) {
    std::string text;
    for (std::size_t at = 0; at < html.size();) {
        if (html[at] != '<') {
            text += html[at++];
            continue;
        }
        const auto end = html.find('>', at);
        if (end == std::string::npos)
            break;
        // No break at the start and no two from tags in a row: `<p>a</p><p>b</p>` gives a, one
        // line break, b, after the trailing break is removed below.
        if (breaksLine(std::string_view(html).substr(at + 1, end - at - 1)) && !text.empty() && !text.ends_with('\n'))
            text += '\n';
        at = end + 1;
    }
    while (text.ends_with('\n'))
        text.pop_back();
    return decodeEntities(text);
}

// On 1280 x 960 the scale is 1 and the design starts at 320, 0, so the area starts at 380, 170 and
// measures 520 x 480.
engine::Rect webViewArea(engine::Size surface) {
    const float scale = designScale(surface);
    const engine::Vec2 offset{(surface.width - kDesign.width * scale) / 2,
                              (surface.height - kDesign.height * scale) / 2};
    return {offset + kDesignArea.origin * scale, {kDesignArea.size.width * scale, kDesignArea.size.height * scale}};
}

WebViewPanel::WebViewPanel(engine::Rect area, const std::string& text, int type)
    : ColorLayer(kPaper, engine::kOpaque, area.size), m_text(type == kHtmlText ? readableHtml(text) : text) {
    setPosition(area.origin);
    const float scale = area.size.width / kDesignArea.size.width;
    const engine::Size box{area.size.width - 2 * kMargin * scale, area.size.height - 2 * kMargin * scale};
    const float fontSize = kFontSize * scale;
    // A page reads from the top; one too long for the sheet shrinks to fit it.
    auto label = engine::make<engine::Label>(m_text, engine::Size{box.width, 0}, engine::Align::Left, "", fontSize);
    if (label->contentSize().height > box.height)
        label = engine::make<engine::Label>(m_text, box, engine::Align::Left, "", fontSize);
    // Anchored by the middle of its top edge, so a short page hangs from the top margin instead of
    // floating in the middle of the sheet.
    label->setAnchorPoint({0.5, 1});
    label->setColor(kInk);
    label->setPosition(engine::Vec2{area.size.width / 2, area.size.height - kMargin * scale});
    addChild(label);
}

void WebViewPanel::onEnter() {
    enableTouch(kTouchPriority, engine::TouchMode::Swallow);
}

// Claims only touches that begin on the sheet; those beside it go on to the game.
bool WebViewPanel::onTouchBegan(const engine::Touch& touch) {
    return containsSurfacePoint(touch.position);
}

} // namespace hosts
