/*
 * Runs a scene for widget tests without a real clock, display assets or player. The constructor
 * installs the scene host and makes a scene current; tests then write pictures into the asset
 * folder, add widgets, send touches and step time by frames. The free functions read the result
 * back, either from the draw list of the whole stage or from the labels of one node. Pictures have
 * to be written before the widgets that use them are made.
 */
#include "tests/Common/Kit.h"

#include "Common/TextNode.h"
#include "Data/CGameData.h"
#include "Data/ServerSettings.h"

#include "engine/Bitmap.h"
#include "engine/DrawList.h"
#include "engine/Layer.h"
#include "engine/Pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

class TouchCatcher : public engine::Layer {
public:
    int count = 0;

protected:
    bool onTouchBegan(const engine::Touch& /*touch*/) override {
        // Counted when the touch begins, so a drag counts once however far it moves.
        ++count;
        return true;
    }
};

Kit::Kit(const std::string& assetFolder) : TestEngine(assetFolder) {
    SceneHost::install(&host);
    m_scene = engine::make<engine::Scene>();
    engine::stage().replaceScene(m_scene);
    // One frame makes the new scene the running one before a test adds anything to it.
    engine::stage().runFrame();
}

Kit::~Kit() {
    // Runs before the members are destroyed, so the installed pointer never outlives the host it
    // points to.
    SceneHost::install(nullptr);
}

void Kit::addPicture(const std::string& name, int width, int height) {
    const engine::Bitmap bitmap(width, height);
    SDL_FillRect(bitmap.get(), nullptr, 0xFF808080);
    // A failed write ends the test here, where the cause is plain, not later at a widget without
    // its picture.
    if (IMG_SavePNG(bitmap.get(), folder.path(name).c_str()) != 0)
        throw std::runtime_error("cannot write " + name);
}

void Kit::addFrames(const std::string& picture, const std::vector<std::string>& frames, int width, int height) {
    // The sheet's metadata names this picture, and every frame is a rectangle from (0, 0) over its
    // full size, so all the names show the same image.
    addPicture(picture, width, height);
    std::string text = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (const auto& name : frames)
        text += "<key>" + name + "</key><dict><key>frame</key><string>{{0,0},{" + std::to_string(width) + "," +
                std::to_string(height) + "}}</string></dict>";
    text += "</dict><key>metadata</key><dict><key>textureFileName</key><string>" + picture +
            "</string></dict></dict></plist>";
    const std::string sheet = picture + ".plist";
    // The temporary stream is closed at the end of this statement, so the sheet is complete on
    // disk before it is registered.
    std::ofstream(folder.path(sheet), std::ios::binary) << text;
    engine::pictures().addSheet(sheet);
}

void Kit::frame(double seconds) {
    // The clock moves first, so that the frame sees the time as already passed.
    clock.advance(seconds);
    engine::stage().runFrame();
}

void Kit::frames(double seconds) {
    // Rounding keeps a quotient just below a whole number from losing a frame: 0.12 gives 6
    // frames. Less than half a step runs none.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.02)); ++i)
        frame();
}

void Kit::tap(engine::Vec2 at) {
    down(at);
    up(at);
}

engine::Ref<TouchCatcher> catchTouches(engine::Scene& scene) {
    auto catcher = scene.addChild(engine::make<TouchCatcher>());
    // Asked after every other handler of the scene.
    catcher->enableTouch(1000);
    return catcher;
}

int caught(const TouchCatcher& catcher) {
    // The header only declares the class, so other files read its count through this function.
    return catcher.count;
}

std::vector<std::string> drawn() {
    engine::DrawList list;
    engine::stage().collect(list);
    std::vector<std::string> shown;
    for (const engine::Quad& quad : list.quads())
        shown.emplace_back(quad.image.empty() ? quad.text : quad.image);
    return shown;
}

int drawnAt(const std::vector<std::string>& shown, const std::string& what) {
    const auto found = std::find(shown.begin(), shown.end(), what);
    return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
}

std::vector<std::string> labelTexts(const engine::Node& node) {
    std::vector<std::string> texts;
    // Looks at direct children only; a label nested deeper, or one that is not a TextNode, is left
    // out.
    for (const auto& child : node.children())
        if (const auto* label = dynamic_cast<const TextNode*>(child.get()))
            texts.push_back(label->string());
    return texts;
}

void useServer(const std::string& url) {
    // The settings come first because the store reads them when it is made, which the call to
    // Inst() may bring about.
    setServerSettings({url, "salt", "sign"});
    CGameData::Inst()->Setnet(url);
}
