#include "engine/Bitmap.h"
#include "engine/DrawList.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/ParticleEmitter.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/gl/GlRenderer.h"
#include "tests/engine/Canvas.h"
#include "tests/engine/gl/EglSurface.h"

#include <GLES/gl.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>

using namespace engine;

namespace {

constexpr Size kSurface{640, 960};

/// How far two pictures of one size are apart, channel by channel.
struct Likeness {
    int largest = 0;
    double mean = 0;
    /// Pixels with a channel more than `kNear` apart.
    double farShare = 0;

    static constexpr int kNear = 16;
};

std::ostream& operator<<(std::ostream& out, const Likeness& likeness) {
    return out << "largest " << likeness.largest << ", mean " << likeness.mean << ", " << likeness.farShare * 100
               << "% of pixels more than " << Likeness::kNear << " apart";
}

Likeness compare(std::span<const std::uint32_t> left, std::span<const std::uint32_t> right) {
    Likeness likeness;
    if (left.size() != right.size() || left.empty())
        return {std::numeric_limits<int>::max(), 255, 1};
    std::uint64_t total = 0;
    std::size_t far = 0;
    for (std::size_t index = 0; index < left.size(); ++index) {
        int worst = 0;
        for (const int shift : {16, 8, 0}) {
            const int difference = std::abs(static_cast<int>(left[index] >> shift & 0xFF) -
                                            static_cast<int>(right[index] >> shift & 0xFF));
            worst = std::max(worst, difference);
            total += difference;
        }
        likeness.largest = std::max(likeness.largest, worst);
        far += worst > Likeness::kNear ? 1 : 0;
    }
    likeness.mean = static_cast<double>(total) / (3.0 * static_cast<double>(left.size()));
    likeness.farShare = static_cast<double>(far) / static_cast<double>(left.size());
    return likeness;
}

/// Pictures drawn alike are no more apart than filtering and rounding at edges make them.
void expectAlike(const Likeness& likeness) {
    EXPECT_LT(likeness.mean, 1.0) << likeness;
    EXPECT_LT(likeness.farShare, 0.01) << likeness;
}

/// Any picture the GL has lost leaves far more than that apart.
void expectWhole(std::span<const std::uint32_t> software, std::span<const std::uint32_t> gl) {
    expectAlike(compare(software, gl));
}

Uint32 argb(int red, int green, int blue, int alpha) {
    return static_cast<Uint32>(alpha) << 24 | static_cast<Uint32>(red) << 16 | static_cast<Uint32>(green) << 8 |
           static_cast<Uint32>(blue);
}

/// The same stage drawn by the software renderer and, into an EGL surface, by the GL renderer.
struct GlDrawing : Canvas {
    explicit GlDrawing(Size output = kSurface) : m_software(output) {
        std::filesystem::create_symlink(gameFontPath(), folder.path("default.ttf"));
        addGradient("sky.png", 640, 960);
        addStripes("bar.png", {{255, 0, 0}, {0, 0, 255}, {255, 255, 0}}, 12, 30);
        addPicture("dot.png", 16, 16, {255, 255, 255});
        addPicture("glass.png", 60, 60, {40, 200, 90}, 100);
        makeSurface(output);
    }

    void makeSurface(Size output) {
        surface = std::make_unique<EglSurface>(static_cast<int>(output.width), static_cast<int>(output.height));
        ASSERT_EQ(surface->error(), "");
        gl.startSurface(output);
    }

    /// A picture whose colour and see-through edge change across it, as art does.
    void addGradient(const std::string& name, int width, int height) {
        const Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int edge = std::min({x, y, width - 1 - x, height - 1 - y});
                bitmap.row(y)[x] =
                    argb(x * 255 / width, y * 255 / height, (x + y) % 256, std::min(255, 40 + edge * 20));
            }
        }
        IMG_SavePNG(bitmap.get(), folder.path(name).c_str());
    }

    Ref<Sprite> sprite(const std::string& name, Vec2 at) {
        auto made = scene().addChild(Sprite::fromFile(name));
        made->setPosition(at);
        return made;
    }

    std::vector<std::uint32_t> software() {
        DrawList list;
        stage().collect(list);
        m_software.draw(list);
        const auto pixels = m_software.pixels();
        return {pixels.begin(), pixels.end()};
    }

    std::vector<std::uint32_t> drawnWithGl() {
        DrawList list;
        stage().collect(list);
        EXPECT_TRUE(gl.draw(list));
        return surface->pixels();
    }

    Likeness likeness() {
        const std::vector<std::uint32_t> drawn = drawnWithGl();
        return compare(software(), drawn);
    }

    std::unique_ptr<EglSurface> surface;
    GlRenderer gl;

private:
    OffscreenRenderer m_software;
};

/// The title's kind of frame: a full-screen picture, scaled strips and texts.
void pictureAtRest(GlDrawing& d) {
    d.sprite("sky.png", {320, 480});
    d.sprite("bar.png", {320, 700})->setScale(2.5F);
    d.sprite("glass.png", {100, 200});
    const auto title = d.scene().addChild(make<Label>("Stone Generals", "default.ttf", 56));
    title->setPosition({320, 820});
    const auto line = d.scene().addChild(make<Label>("Tales of the Three Kingdoms", "default.ttf", 28));
    line->setPosition({320, 760});
    line->setColor({255, 220, 120});
}

/// Turned, mirrored, faded, tinted and added-up pictures, and a see-through colour layer.
void pictureInMotion(GlDrawing& d) {
    d.sprite("sky.png", {320, 480});
    d.sprite("bar.png", {200, 300})->setRotation(30);
    const auto mirrored = d.sprite("bar.png", {450, 300});
    mirrored->setRotation(135);
    mirrored->setScaleX(-1.5F);
    const auto faded = d.sprite("bar.png", {320, 500});
    faded->setOpacity(128);
    faded->setScale(2);
    d.sprite("glass.png", {320, 600})->setColor({255, 128, 64});
    const auto shade = d.scene().addChild(make<ColorLayer>(Color{0, 0, 80}, 150, Size{300, 120}));
    shade->setPosition({20, 40});
    const auto turning = d.scene().addChild(make<Label>("Combo x3", "default.ttf", 40));
    turning->setPosition({320, 800});
    turning->setRotation(-12);
    ParticleEmitter::Style glow{.totalParticles = 3,
                                .emissionRate = std::numeric_limits<float>::infinity(),
                                .life = {100, 0},
                                .startSize = {40, 0},
                                .endSize = {40, 0},
                                .startColor = {{0.5F, 0.3F, 0.1F, 0.8F}, {}},
                                .endColor = {{0.5F, 0.3F, 0.1F, 0.8F}, {}},
                                .additive = true};
    const auto emitter = d.scene().addChild(make<ParticleEmitter>(glow));
    emitter->setPicture(pictures().file("dot.png"));
    emitter->setPosition({320, 420});
    d.frame();
}

struct Frame {
    const char* name;
    std::function<void(GlDrawing&)> build;
    Size output;
    /// The edges of a turned picture fall on other pixels in the two drawings, so only upright ones have a bound.
    int largest;
};

TEST(GlDrawing, DrawsEachFrameAsTheSoftwareDrawingDoes) {
    const Frame frames[] = {
        {"at rest", pictureAtRest, kSurface, 8},
        {"in motion", pictureInMotion, kSurface, 255},
        // Bars on the sides, and text made at the output's density.
        {"in motion on a wide surface", pictureInMotion, {1000, 960}, 255},
        {"at rest on a small surface", pictureAtRest, {320, 400}, 96},
    };
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.name);
        GlDrawing d(frame.output);
        frame.build(d);
        const Likeness likeness = d.likeness();
        std::cout << frame.name << ": " << likeness << "\n";
        expectAlike(likeness);
        EXPECT_LE(likeness.largest, frame.largest) << likeness;
        // Where the app's surface keeps an alpha channel, what is seen-through in the frame must not show what
        // lies behind the app.
        EXPECT_TRUE(d.surface->opaque());
    }
}

TEST(GlDrawing, AFrameInANewSurfaceIsWholeAgain) {
    // The host says that its surface was made again, or only a new context is current when the frame comes.
    for (const bool told : {true, false}) {
        SCOPED_TRACE(told ? "told" : "not told");
        GlDrawing d;
        pictureInMotion(d);
        // Drawn first, so that no software drawing takes the textures from the GL between its frames.
        const std::vector<std::uint32_t> expected = d.software();
        expectWhole(expected, d.drawnWithGl());
        // The new context is made while the old one still stands, so that the two cannot be told apart by address.
        auto next = std::make_unique<EglSurface>(640, 960);
        ASSERT_EQ(next->error(), "");
        d.surface.swap(next);
        next.reset();
        ASSERT_TRUE(d.surface->makeCurrent());
        if (told)
            d.gl.startSurface(kSurface);
        expectWhole(expected, d.drawnWithGl());
        expectWhole(expected, d.drawnWithGl());
    }
}

TEST(GlDrawing, AFrameIsWholeWhateverStateTheContextWasLeftIn) {
    GlDrawing d;
    pictureInMotion(d);
    const std::vector<std::uint32_t> expected = d.software();
    // Starting the surface left no error for the app to find.
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // What the app's own drawing may leave set in the context that it lends.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 10, 10);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_NEVER);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NEVER, 0, 0);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_NEVER, 0);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT_AND_BACK);
    glEnable(GL_LIGHTING);
    glEnable(GL_FOG);
    glEnable(GL_COLOR_LOGIC_OP);
    glLogicOp(GL_CLEAR);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    const GLfloat nothingInside[] = {0, 0, 0, -1};
    glClipPlanef(GL_CLIP_PLANE0, nothingInside);
    glEnable(GL_CLIP_PLANE0);
    glBlendFunc(GL_ZERO, GL_ZERO);
    glDisableClientState(GL_COLOR_ARRAY);
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, 64, nullptr, GL_STATIC_DRAW);
    glMatrixMode(GL_PROJECTION);
    glScalef(0.1F, 0.1F, 1);
    glMatrixMode(GL_TEXTURE);
    glScalef(4, 4, 1);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    // A black picture on the second texture unit darkens whatever the first one draws.
    GLuint black = 0;
    const std::uint8_t blackPixel[4] = {0, 0, 0, 255};
    glActiveTexture(GL_TEXTURE1);
    glGenTextures(1, &black);
    glBindTexture(GL_TEXTURE_2D, black);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, blackPixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glEnable(GL_TEXTURE_2D);
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    expectWhole(expected, d.drawnWithGl());
    EXPECT_TRUE(d.surface->opaque());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(GlDrawing, DroppingWhatIsUnusedDeletesItsTextures) {
    const auto liveTextures = [] {
        int live = 0;
        for (GLuint name = 1; name < 256; ++name)
            live += glIsTexture(name) ? 1 : 0;
        return live;
    };
    GlDrawing d;
    const auto kept = d.sprite("dot.png", {100, 100});
    auto dropped = d.sprite("bar.png", {300, 300});
    d.drawnWithGl();
    ASSERT_EQ(liveTextures(), 2);
    dropped->removeFromParent();
    dropped = nullptr;
    d.frame();
    pictures().dropUnused();
    EXPECT_EQ(liveTextures(), 1);
    d.drawnWithGl();
    EXPECT_EQ(liveTextures(), 1);
}

TEST(GlDrawing, NoContextOrNoPixelsSkipTheFrameUntilBothAreThere) {
    GlDrawing d;
    pictureAtRest(d);
    DrawList list;
    stage().collect(list);

    const std::vector<std::uint32_t> expected = d.software();
    d.surface->release();
    EXPECT_FALSE(d.gl.draw(list));
    ASSERT_TRUE(d.surface->makeCurrent());
    d.gl.resize({0, 960});
    EXPECT_FALSE(d.gl.draw(list));
    d.gl.resize(kSurface);
    expectWhole(expected, d.drawnWithGl());
}

class Oversized final : public Texture {
public:
    explicit Oversized(int pixelsWide) : Texture({100, 10}), m_pixelsWide(pixelsWide) {}
    std::string name() const override { return "wide.png"; }

private:
    Bitmap rasterise(float /*density*/) const override {
        Bitmap bitmap(m_pixelsWide, 10);
        SDL_FillRect(bitmap.get(), nullptr, argb(255, 255, 255, 255));
        return bitmap;
    }

    int m_pixelsWide;
};

TEST(GlDrawing, APictureTheGlCannotHoldIsLoggedByNameAndLeftOut) {
    GlDrawing d;
    std::vector<std::string> lines;
    setLog(LogPriority::Warning,
           [&](LogPriority, std::string_view, std::string_view message) { lines.emplace_back(message); });
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    const Ref<Oversized> wide = make<Oversized>(largest + 1);
    const Ref<Oversized> narrow = make<Oversized>(100);
    DrawList list;
    list.reset(kSurface);
    list.add({.texture = wide.get(), .area = {{}, {100, 10}}, .toSurface = {}, .size = {100, 10}, .color = kWhite});
    list.add({.texture = narrow.get(),
              .area = {{}, {100, 10}},
              .toSurface = {{1, 0}, {0, 1}, {0, 100}},
              .size = {100, 10},
              .color = kWhite});
    EXPECT_TRUE(d.gl.draw(list));
    setLog(LogPriority::Silent);
    const std::vector<std::uint32_t> pixels = d.surface->pixels();
    const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(959 - y) * 640 + x]; };
    EXPECT_EQ(at(50, 5), 0U);
    EXPECT_EQ(at(50, 105), 0xFFFFFFU);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(lines[0].find("wide.png"), std::string::npos) << lines[0];
}

} // namespace
