#pragma once

#include "Common/SceneHost.h"

#include "engine/Input.h"
#include "engine/Stage.h"
#include "tests/support/TestEngine.h"

#include <string>
#include <vector>

/// A running scene on a virtual clock whose assets are pictures that the test makes, and a scene host that notes
/// what the widgets ask of it.
struct Kit : TestEngine {
    struct Host : NullSceneHost {
        void showBottomPanel(bool show) override { bottomShown = show; }
        void setGenRangeBtnIsVisble(bool visible) override { sortButtonShown = visible; }
        void setTitle(int cardNumber, int /*stars*/, const std::string& name, int /*tipType*/) override {
            titleCard = cardNumber;
            titleName = name;
        }

        bool bottomShown = true;
        bool sortButtonShown = true;
        int titleCard = 0;
        std::string titleName;
    };

    /// Without an asset folder the assets are the pictures that the test makes; the game's own folder gives its art.
    explicit Kit(const std::string& assetFolder = {});
    ~Kit();

    /// A picture of one colour in the asset folder.
    void addPicture(const std::string& name, int width, int height);
    /// A sheet of frames of one picture, each as large as the picture.
    void addFrames(const std::string& picture, const std::vector<std::string>& frames, int width, int height);

    engine::Scene& scene() { return *m_scene; }
    void frame(double seconds = 0.02);
    void frames(double seconds);

    void tap(engine::Vec2 at);
    void down(engine::Vec2 at) { engine::input().touchDown(at); }
    void move(engine::Vec2 at) { engine::input().touchMove(at); }
    void up(engine::Vec2 at) { engine::input().touchUp(at); }

    Host host;

private:
    engine::Ref<engine::Scene> m_scene;
};

/// Points the game's own store, and its configuration server, at a scripted server.
void useServer(const std::string& url);

/// What the surface shows now, in drawing order: a picture's name or a label's text for each quad.
std::vector<std::string> drawn();
/// Where `what` is first drawn in `drawn()`, or -1.
int drawnAt(const std::vector<std::string>& shown, const std::string& what);

/// The texts of the node's `TextNode` children, in drawing order.
std::vector<std::string> labelTexts(const engine::Node& node);

/// Counts the touches that reach the bottom of the scene.
class TouchCatcher;
engine::Ref<TouchCatcher> catchTouches(engine::Scene& scene);
int caught(const TouchCatcher& catcher);
