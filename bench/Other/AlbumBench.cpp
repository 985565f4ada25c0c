/*
 * Compares opening the card album with drawing one frame of it. Both benchmarks work on a single
 * Albums object, built on first use, which keeps the scene and at most one open album between
 * them; each therefore closes what the other may have left before it opens its own.
 */
#include "bench/Data/Ratios.h"
#include "tests/Common/Kit.h"
#include "tests/support/FakeServer.h"
#include "tests/support/TestEngine.h"

#include "Other/OtherCardLayer.h"

#include "Data/CGameData.h"

#include "engine/DrawList.h"
#include "engine/Pictures.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

#include <memory>
#include <string>
#include <utility>

using namespace engine;

namespace {

/// The game's pictures, and a player who holds every kind of card, every third of them seen only once.
class Albums {
public:
    Albums() {
        for (const char* sheet : {"head.plist", "head1.plist", "head2.plist"})
            pictures().addSheet(sheet);
        std::string collection;
        // Numbers divisible by three get 1 and the others 2, so the list starts with 1_card at 2,
        // 2_card at 2 and 3_card at 1.
        for (int number = 1; number <= OtherCardLayer::kCardKinds; ++number)
            collection +=
                (number > 1 ? "," : "") + ("\"" + std::to_string(number) + "_card\":") + (number % 3 == 0 ? "1" : "2");
        m_server.on("Card.unlocked", R"({"rc":0,"collection":{)" + collection + "}}");
        useServer(m_server.url());
        CGameData::Inst()->collectionRequest();
        // The album is always seen over the main scene's background and its two panels.
        for (const auto& [picture, at] :
             {std::pair{"user_background.png", Vec2{320, 480}}, std::pair{"user_backg.png", Vec2{320, 882}},
              std::pair{"user_frame.png", Vec2{320, 58}}})
            m_scene->addChild(Sprite::fromFile(picture))->setPosition(at);
        stage().replaceScene(m_scene);
        stage().runFrame();
    }

    void open() {
        m_album = m_scene->addChild(make<OtherCardLayer>([](const OtherCardSelRet&) {}));
    }

    // With no album open, as before the first opening, this only runs a frame.
    void close() {
        if (m_album)
            m_album->removeFromParent();
        m_album = nullptr;
        stage().runFrame();
    }

    void drawFrame() {
        stage().collect(m_list);
        m_output.draw(m_list);
    }

private:
    // Declared first so that the engine is built before the scene and the renderer, and destroyed
    // after them.
    TestEngine m_engine{SG_ASSET_DIR};
    FakeServer m_server;
    Ref<Scene> m_scene = make<Scene>();
    Ref<OtherCardLayer> m_album;
    DrawList m_list;
    OffscreenRenderer m_output{{640, 960}};
};

Albums& albums() {
    static Albums kept;
    return kept;
}

void OpenAlbum(benchmark::State& state) {
    for (auto _ : state) {
        // Closing the previous album and running a frame stay outside the timing, which leaves the
        // building of the layer and its adding to the scene.
        state.PauseTiming();
        albums().close();
        state.ResumeTiming();
        albums().open();
    }
}

void DrawAlbum(benchmark::State& state) {
    albums().close();
    albums().open();
    // Runs the new album's first frame ahead of the timing, so that the loop measures only
    // collecting and drawing.
    stage().runFrame();
    for (auto _ : state)
        albums().drawFrame();
}

// Each run builds an album outside the timing, so the runs are counted rather than timed.
constexpr int kRuns = 100;
BENCHMARK(OpenAlbum)->Unit(benchmark::kMicrosecond)->Iterations(kRuns)->Repetitions(3);
BENCHMARK(DrawAlbum)->Unit(benchmark::kMicrosecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    // Plain names select the overload that compares the quickest repetitions. Both benchmarks
    // report microseconds, so their times divide directly: 400 against 100 gives 4 and passes.
    return runAndCompare(argc, argv, {{"opening the album / drawing a frame", "OpenAlbum", "DrawAlbum", 5}});
}
