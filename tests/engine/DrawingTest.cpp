/*
 * Draws small scenes of plain coloured pictures and reads back single pixels to check placement,
 * order, turning, blending and the loading of pictures. Points are counted from the lower left of
 * a 640 by 960 surface, and what nothing covers reads as black. The sample points lie inside or
 * just outside the edges that the positions, sizes and anchors give. Because draw() renders the
 * current state, a test changes a node and has to draw again before it looks.
 */
#include "engine/Bitmap.h"
#include "engine/DrawList.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ParticleEmitter.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "tests/engine/Canvas.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

struct Drawing : Canvas {
    Drawing() {
        addPicture("red.png", 20, 20, kRed);
        addPicture("green.png", 20, 20, kGreen);
        addPicture("blue.png", 20, 20, kBlue);
        // Red on the left, blue on the right.
        addStripes("bar.png", {kRed, kBlue}, 20, 10);
    }

    // `at` is in the parent's coordinates; without a parent the sprite goes straight into the
    // scene.
    Ref<Sprite> sprite(const std::string& name, Vec2 at, Node* parent = nullptr, int z = 0) {
        auto made = (parent ? *parent : scene()).addChild(Sprite::fromFile(name), z);
        made->setPosition(at);
        return made;
    }
};

TEST(Drawing, ASpriteStandsOnItsAnchorAndPlacesChildrenFromItsCorner) {
    Drawing d;
    // A sprite's anchor is its middle by default, so this one covers 90 to 110 both ways.
    // `cornered` covers 200 to 220 across and 100 to 120 up.
    const auto centred = d.sprite("red.png", {100, 100});
    const auto cornered = d.sprite("green.png", {200, 100});
    cornered->setAnchorPoint({0, 0});
    // Placed from the parent's lower left corner at {90, 90}, not from its anchor, so it covers
    // 100 to 120. It therefore reaches beyond the parent without being cut off.
    d.sprite("blue.png", {10, 10}, centred.get())->setAnchorPoint({0, 0});
    d.draw();
    EXPECT_EQ(d.at(91, 109), kRed);
    EXPECT_EQ(d.at(105, 105), kBlue);
    EXPECT_EQ(d.at(115, 115), kBlue);
    EXPECT_EQ(d.at(89, 100), kBlack);
    EXPECT_EQ(d.at(201, 101), kGreen);
    EXPECT_EQ(d.at(219, 119), kGreen);
    EXPECT_EQ(d.at(199, 101), kBlack);

    // A plain node stands on its origin, whatever its anchor, and turns about it.
    const Ref<Node> plain = d.scene().addChild(make<Node>());
    plain->setContentSize({100, 100});
    plain->setAnchorPoint({1, 1});
    plain->setPosition({400, 400});
    // Before the turn this covers 410 to 430 across and 400 to 420 up. A quarter turn about {400,
    // 400} takes it to 400 to 420 across and 370 to 390 up.
    d.sprite("red.png", {10, 0}, plain.get())->setAnchorPoint({0, 0});
    plain->setRotation(90);
    d.draw();
    // Turned clockwise: what lay right of the origin now lies below it.
    EXPECT_EQ(d.at(410, 385), kRed);
    EXPECT_EQ(d.at(410, 415), kBlack);
}

TEST(Drawing, ChildrenDrawByZThenInTheOrderAdded) {
    Drawing d;
    const auto parent = d.sprite("red.png", {100, 100});
    // Relative to the parent's corner at {90, 90}: this one covers 105 to 125 across, the pair at
    // z 2 covers 70 to 90, and `top` covers 60 to 80.
    d.sprite("blue.png", {25, 10}, parent.get(), -1);
    d.sprite("green.png", {-10, 10}, parent.get(), 2);
    d.sprite("blue.png", {-10, 10}, parent.get(), 2);
    const auto top = d.sprite("green.png", {-20, 10}, parent.get(), 1);
    d.draw();
    // Behind the parent, and so hidden by it where they overlap.
    EXPECT_EQ(d.at(107, 100), kRed);
    EXPECT_EQ(d.at(120, 100), kBlue);
    // Among equals, the later draws on top; a higher z draws over a lower one.
    EXPECT_EQ(d.at(85, 100), kBlue);
    // Here `top` at z 1 overlaps the pair at z 2 and loses, although it was added last.
    EXPECT_EQ(d.at(75, 100), kBlue);
    EXPECT_EQ(d.at(65, 100), kGreen);
    top->setZOrder(3);
    d.draw();
    // The same point after `top` has moved above the pair.
    EXPECT_EQ(d.at(75, 100), kGreen);
}

TEST(Drawing, RotationIsClockwiseAboutTheAnchor) {
    Drawing d;
    const auto bar = d.sprite("bar.png", {300, 300});
    // The bar is 40 by 10 and is held at the middle of its left end, so each turn swings the whole
    // length about that point.
    bar->setAnchorPoint({0, 0.5});
    bar->setRotation(90);
    d.draw();
    // The bar now hangs down from its anchor, red first.
    EXPECT_EQ(d.at(300, 295), kRed);
    // Hanging down it covers 260 to 300, blue below 280 and red above.
    EXPECT_EQ(d.at(300, 275), kBlue);
    EXPECT_EQ(d.at(300, 305), kBlack);
    EXPECT_EQ(d.at(310, 290), kBlack);
    bar->setRotation(-90);
    d.draw();
    EXPECT_EQ(d.at(300, 305), kRed);
    EXPECT_EQ(d.at(300, 325), kBlue);
    // Mirrored by a negative scale.
    bar->setRotation(0);
    bar->setScaleX(-1);
    d.draw();
    // Mirrored about its anchor, the bar now reaches left to 260, still with red next to the
    // anchor.
    EXPECT_EQ(d.at(295, 300), kRed);
    EXPECT_EQ(d.at(275, 300), kBlue);
}

TEST(Drawing, OpacityAndColourAreNotInheritedButVisibilityIs) {
    Drawing d;
    d.addPicture("white.png", 20, 20, kWhite);
    const auto parent = d.sprite("white.png", {100, 100});
    const auto child = d.sprite("white.png", {50, 10}, parent.get());
    parent->setOpacity(128);
    parent->setColor({255, 0, 255});
    d.draw();
    // White times the colour gives full red and blue and no green; opacity 128 over black then
    // leaves about 128 of each.
    EXPECT_NEAR(d.at(100, 100).red, 128, 1);
    EXPECT_EQ(d.at(100, 100).green, 0);
    EXPECT_NEAR(d.at(100, 100).blue, 128, 1);
    // The child's middle is at 90 + 50 = 140, and it stays pure white under a tinted, half
    // see-through parent.
    EXPECT_EQ(d.at(140, 100), kWhite);
    parent->setVisible(false);
    d.draw();
    // The child was never hidden itself; it disappears with its parent.
    EXPECT_EQ(d.at(140, 100), kBlack);

    // See-through pixels of the picture stay see-through.
    d.addPicture("glass.png", 20, 20, kWhite, 64);
    d.sprite("glass.png", {300, 300});
    d.draw();
    EXPECT_NEAR(d.at(300, 300).red, 64, 1);
}

TEST(Drawing, ColourLayersReachUpAndRightAndAdditiveParticlesAddUp) {
    Drawing d;
    const auto layer = d.scene().addChild(make<ColorLayer>(Color{0, 0, 255}, 255, Size{100, 50}));
    layer->setPosition({10, 10});
    // Must have no effect on where the layer lies: it still covers 10 to 110 across and 10 to 60
    // up.
    layer->setAnchorPoint({0.5, 0.5});
    d.addPicture("dot.png", 8, 8, kWhite);
    const auto emitter = [&](bool additive) {
        // An infinite rate brings out both particles in the first frame. Their long life and equal
        // start and end values keep them practically constant, so the pixel values can be
        // predicted.
        ParticleEmitter::Style style{.totalParticles = 2,
                                     .emissionRate = std::numeric_limits<float>::infinity(),
                                     .life = {100, 0},
                                     .startSize = {16, 0},
                                     .endSize = {16, 0},
                                     .startColor = {{0.25F, 0.25F, 0.25F, 1}, {}},
                                     .endColor = {{0.25F, 0.25F, 0.25F, 1}, {}},
                                     .additive = additive};
        auto made = d.scene().addChild(make<ParticleEmitter>(style));
        made->setPicture(pictures().file("dot.png"));
        return made;
    };
    emitter(true)->setPosition({300, 300});
    emitter(false)->setPosition({400, 300});
    d.frame();
    d.draw();
    EXPECT_EQ(d.at(11, 11), kBlue);
    EXPECT_EQ(d.at(109, 59), kBlue);
    EXPECT_EQ(d.at(9, 11), kBlack);
    // Two particles of 0.25 * 255, about 64 each, add up to 128. Without adding, the upper one
    // covers the lower and 64 remains.
    EXPECT_NEAR(d.at(300, 300).green, 128, 3);
    EXPECT_NEAR(d.at(400, 300).green, 64, 2);
    // Over blue, an additive particle lightens without covering.
    emitter(true)->setPosition({50, 30});
    d.frame();
    d.draw();
    // Blue is already full and stays at 255, while red rises from 0 to 128.
    EXPECT_EQ(d.at(50, 30).blue, 255);
    EXPECT_NEAR(d.at(50, 30).red, 128, 3);
}

TEST(Drawing, FramesOfASheetAndMissingPicturesAreDrawnOrLeftOutByName) {
    Drawing d;
    d.addStripes("sheet.png", {kRed, kGreen, kBlue}, 10, 10);
    // The sheet's three columns are 10 wide, so the area from 10 to 20 is the green one.
    d.addSheet("sheet.plist", "sheet.png", {{"g.png", Rect{{10, 0}, {10, 10}}}, {"b.png", Rect{{20, 0}, {10, 10}}}});
    d.addFile("broken.plist", "<plist><dict>");
    d.addFile("broken.png", "\x89PNG not really");
    // A header that promises a 16 x 16 picture, and nothing after it.
    d.addFile("corrupt.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10", 24) + "junk");
    pictures().addSheet("sheet.plist");
    pictures().addSheet("broken.plist");
    const auto green = d.scene().addChild(Sprite::fromFrame("g.png"));
    green->setPosition({100, 100});
    const auto missing = d.scene().addChild(Sprite::fromFile("nothing.png"));
    const auto broken = d.scene().addChild(Sprite::fromFile("broken.png"));
    const auto noFrame = d.scene().addChild(Sprite::fromFrame("no frame.png"));
    const auto corrupt = d.scene().addChild(Sprite::fromFile("corrupt.png"));
    corrupt->setPosition({300, 300});
    // `corrupt` is not in this list, as its header does state a size; for it only the drawing is
    // checked.
    for (const auto& sprite : {missing, broken, noFrame}) {
        sprite->setPosition({200, 200});
        EXPECT_EQ(sprite->contentSize(), Size{}) << sprite->picture().name;
    }
    EXPECT_EQ(green->contentSize(), (Size{10, 10}));
    d.draw();
    EXPECT_EQ(d.at(100, 100), kGreen);
    EXPECT_EQ(d.at(200, 200), kBlack);
    EXPECT_EQ(d.at(300, 300), kBlack);
    // Failures are listed in the order they were met, the sheet before the sprites, and each name
    // appears once.
    EXPECT_EQ(files().missingAssets(),
              (std::vector<std::string>{"broken.plist", "nothing.png", "broken.png", "no frame.png", "corrupt.png"}));
}

TEST(Drawing, ProgressBarsAndNumberLabelsShowPartsOfTheirPictures) {
    Drawing d;
    const auto bar = d.scene().addChild(make<ProgressBar>(pictures().file("bar.png")));
    bar->setAnchorPoint({0, 0});
    bar->setPosition({100, 100});
    // A quarter of the 40 wide bar is 10, so only 100 to 110 is drawn. The picture is cut, not
    // squeezed: 115 would be red in the full bar.
    bar->setPercentage(25);
    d.addStripes("digits.png", {kRed, kGreen, kBlue}, 10, 10);
    // The picture holds three glyphs from '0' on, each 30 / 3 = 10 wide. '2' is thus the blue
    // column and '0' the red one, while 'x' has no glyph and leaves a gap of one width.
    const auto number = d.scene().addChild(make<NumberLabel>("2x0", pictures().file("digits.png"), 3, '0'));
    number->setAnchorPoint({0, 0});
    number->setPosition({300, 100});
    d.draw();
    EXPECT_EQ(d.at(105, 105), kRed);
    EXPECT_EQ(d.at(115, 105), kBlack);
    EXPECT_EQ(number->contentSize(), (Size{30, 10}));
    EXPECT_EQ(d.at(305, 105), kBlue);
    EXPECT_EQ(d.at(315, 105), kBlack);
    EXPECT_EQ(d.at(325, 105), kRed);
}

TEST(Drawing, TheStageSavesWhatItShowsAsAPicture) {
    Drawing d;
    // Covers the upper left corner of the surface, 0 to 20 across and 940 to 960 up.
    d.sprite("red.png", {10, 950});
    ASSERT_TRUE(stage().savePng(d.folder.path("shot.png")));
    const Bitmap loaded(IMG_Load(d.folder.path("shot.png").c_str()));
    ASSERT_TRUE(loaded);
    // A loaded PNG can come in various pixel formats, so it is converted to one with 32 bits a
    // pixel before being read as Uint32.
    const Bitmap shot(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    EXPECT_EQ(shot->w, 640);
    EXPECT_EQ(shot->h, 960);
    Uint8 red = 0;
    Uint8 green = 0;
    Uint8 blue = 0;
    // `pitch` is in bytes, hence the division by 4. Rows of the file run from the top, so row 5,
    // column 5 lies within the red sprite.
    SDL_GetRGB(static_cast<const Uint32*>(shot->pixels)[5 * shot->pitch / 4 + 5], shot->format, &red, &green, &blue);
    EXPECT_EQ(red, 255);
    EXPECT_EQ(green, 0);
}

TEST(Drawing, PicturesNoLongerInUseAreDroppedAndAllCanBeMadeAgain) {
    Drawing d;
    auto sprite = d.sprite("red.png", {50, 50});
    d.sprite("green.png", {80, 50});
    // Loaded without a sprite to hold it, which makes it the one to be dropped.
    pictures().file("blue.png");
    d.draw();
    pictures().dropUnused();
    // The files change under the same names, so the colour drawn later tells whether a picture was
    // kept or read again.
    d.addPicture("red.png", 20, 20, kBlue);
    d.addPicture("blue.png", 20, 20, kGreen);
    // A picture still in use is kept as it was; one that was dropped is read again.
    EXPECT_EQ(sprite->picture().texture, pictures().file("red.png").texture);
    d.sprite("blue.png", {110, 50});
    d.draw();
    EXPECT_EQ(d.at(50, 50), kRed);
    EXPECT_EQ(d.at(110, 50), kGreen);
    // Reads the pictures in use again too, and the existing sprite shows the new one without being
    // touched.
    pictures().reloadAll();
    d.draw();
    EXPECT_EQ(d.at(50, 50), kBlue);
}

} // namespace
