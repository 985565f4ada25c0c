/*
 * Puts a layer on the stage's overlay that logs the start of each touch and lets the touch pass.
 */
#include "hosts/desktop/TouchTrace.h"

#include "hosts/common/HostLog.h"

#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Stage.h"

#include <climits>

namespace hosts {
namespace {

class TouchTrace final : public engine::Layer {
protected:
    // The lowest possible priority value, below even the web view panel's, so touches that the
    // panel swallows are logged too.
    void onEnter() override { enableTouch(INT_MIN, engine::TouchMode::Share); }

    bool onTouchBegan(const engine::Touch& touch) override {
        LOG_LINE(Debug, kHostTag, "touch at %.0f,%.0f", static_cast<double>(touch.position.x),
                 static_cast<double>(touch.position.y));
        // False leaves the touch to the handlers that follow.
        return false;
    }
};

} // namespace

void traceTouches() {
    engine::stage().overlay().addChild(engine::make<TouchTrace>());
}

} // namespace hosts
