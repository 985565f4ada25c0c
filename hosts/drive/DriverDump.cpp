/*
 * Describes what the game shows and plays at this moment as JSON. The stage's draw list is
 * collected afresh for each question and its quads are joined into one entry per node; `findNode`
 * searches those entries and `tapOn` taps the centre that the entry gives. No frame runs for any
 * of this except in `tapOn`.
 */
#include "hosts/drive/Driver.h"

#include "hosts/common/PhoneStandIn.h"
#include "hosts/common/Session.h"

#include "engine/Audio.h"
#include "engine/DrawList.h"
#include "engine/Files.h"
#include "engine/Stage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace hosts {
namespace {

/// Tenths of a point are as fine as a test needs, and keep the lines short.
Json::Value rounded(float value) {
    // 12.34 becomes 12.3, while 12.04 becomes 12 and is stored as an integer, so it prints without
    // a decimal part.
    const double tenths = std::round(static_cast<double>(value) * 10) / 10;
    if (tenths == std::floor(tenths))
        return static_cast<Json::Int64>(tenths);
    return tenths;
}

std::string hexColour(engine::Color color) {
    // Room for the hash sign, six digits and the closing null.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color.red, color.green, color.blue);
    return text;
}

engine::Rect united(const engine::Rect& a, const engine::Rect& b) {
    const engine::Vec2 low{std::min(a.origin.x, b.origin.x), std::min(a.origin.y, b.origin.y)};
    const engine::Vec2 high{std::max(a.right(), b.right()), std::max(a.top(), b.top())};
    return {low, {high.x - low.x, high.y - low.y}};
}

/// One entry for each node, as the quads of one node follow each other.
Json::Value nodesOf(const engine::DrawList& list) {
    Json::Value nodes(Json::arrayValue);
    const auto& quads = list.quads();
    for (std::size_t first = 0, end = 0; first < quads.size(); first = end) {
        engine::Rect bounds = quads[first].bounds();
        // Only neighbouring quads with the same node are joined, and a quad without a node stays
        // an entry of its own. As `end` starts one past `first`, the outer loop moves on each
        // time.
        for (end = first + 1; end < quads.size() && quads[first].node && quads[end].node == quads[first].node; ++end)
            bounds = united(bounds, quads[end].bounds());
        // The first quad speaks for the whole node: text, picture, colour and opacity are read
        // from it, while the bounds cover all its quads.
        const engine::Quad& quad = quads[first];

        Json::Value node(Json::objectValue);
        if (!quad.text.empty())
            node["text"] = std::string(quad.text);
        else if (!quad.image.empty())
            node["image"] = std::string(quad.image);
        else
            node["color"] = hexColour(quad.color);
        const engine::Vec2 centre = bounds.centre();
        node["x"] = rounded(centre.x);
        node["y"] = rounded(centre.y);
        node["w"] = rounded(bounds.size.width);
        node["h"] = rounded(bounds.size.height);
        node["opacity"] = quad.opacity;
        nodes.append(node);
    }
    return nodes;
}

Json::Value textList(const std::vector<std::string>& texts) {
    Json::Value list(Json::arrayValue);
    for (const auto& text : texts)
        list.append(text);
    return list;
}

} // namespace

Json::Value Driver::visibleNodes() const {
    engine::DrawList list;
    engine::stage().collect(list);
    return nodesOf(list);
}

Json::Value Driver::findNode(std::string_view textOrImage) const {
    for (const Json::Value& node : visibleNodes()) {
        // The match is on the whole text or picture name, not a part of it. With several matches
        // the earliest in the draw list wins.
        if (node.get("text", "").asString() == textOrImage || node.get("image", "").asString() == textOrImage)
            return node;
    }
    // An empty `Json::Value` is null, which is what `tapOn` tests for.
    return {};
}

bool Driver::tapOn(std::string_view textOrImage) {
    const Json::Value node = findNode(textOrImage);
    if (node.isNull())
        return false;
    // The centre was rounded to tenths, so the tap can lie up to 0.05 points off the true middle.
    tap({node["x"].asFloat(), node["y"].asFloat()});
    return true;
}

Json::Value Driver::dump() {
    Json::Value dump(Json::objectValue);
    dump["nodes"] = visibleNodes();
    const auto webView = m_session->phone().webViewText();
    // The key is there even when no web view is open, with null as its value; `music` works the
    // same way.
    dump["webView"] = webView ? Json::Value(*webView) : Json::Value();
    const auto music = engine::audio().playingMusic();
    dump["music"] = music ? Json::Value(*music) : Json::Value();
    // Taking the effects also empties their list, so a second dump straight after the first shows
    // no sounds.
    dump["sounds"] = textList(engine::audio().takePlayedEffects());
    dump["missing"] = textList(engine::files().missingAssets());
    dump["liveNodes"] = engine::Node::liveCount();
    return dump;
}

} // namespace hosts
