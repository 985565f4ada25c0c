/*
 * Defines the colours that the drawings share and turns them into gradients. A material is a Tone
 * of three colours, either one of the named constants or the one `toneOf` looks up for an element.
 * The last three functions spread a Tone over a box, so the same material can look flat, polished
 * or round.
 */
#pragma once

#include "assets/studio/Paint.h"

#include <array>

namespace art {

/// One material in light, in half-light and in shade.
struct Tone {
    Colour light;
    Colour mid;
    Colour dark;
};

inline constexpr Colour kWhite = rgb(0xffffff);
inline constexpr Colour kBlack = rgb(0x000000);
inline constexpr Colour kInk = rgb(0x1a0e0a);

inline constexpr Tone kLacquer{rgb(0xd9482f), rgb(0x9c1f18), rgb(0x4e0c0c)};
inline constexpr Tone kEbony{rgb(0x4a3229), rgb(0x2b1b17), rgb(0x150c0b)};
inline constexpr Tone kBronze{rgb(0xf0cf8a), rgb(0xb5823c), rgb(0x5e3a17)};
inline constexpr Tone kGold{rgb(0xfff6c2), rgb(0xf5c542), rgb(0xb0680f)};
inline constexpr Tone kSilver{rgb(0xffffff), rgb(0xc3ccd6), rgb(0x66717f)};
inline constexpr Tone kJade{rgb(0x58bf8f), rgb(0x1f7a5a), rgb(0x0b3a2e)};
inline constexpr Tone kIndigo{rgb(0x5288c9), rgb(0x254e86), rgb(0x0f2142)};
inline constexpr Tone kPlum{rgb(0xa262bd), rgb(0x632f82), rgb(0x2c1240)};
inline constexpr Tone kAmber{rgb(0xf0a63a), rgb(0xb9620f), rgb(0x5f2a06)};
inline constexpr Tone kSlate{rgb(0x8a8683), rgb(0x565250), rgb(0x2a2827)};
inline constexpr Tone kPaper{rgb(0xfcf3d9), rgb(0xeedcb0), rgb(0xc4a36a)};

// The order matters: toneOf uses the value as an index into its table. A new element needs an
// entry in kElements and a row in kTones at the same position; a row left out would still compile
// and give opaque black.
enum class Element { Water, Fire, Wood, Light, Dark, Heart };

inline constexpr std::array kElements{Element::Water, Element::Fire, Element::Wood,
                                      Element::Light, Element::Dark, Element::Heart};

constexpr Tone toneOf(Element element) {
    constexpr std::array<Tone, kElements.size()> kTones{{
        {rgb(0xa5e4ff), rgb(0x2a8fe6), rgb(0x0c3580)},
        {rgb(0xffc078), rgb(0xea4420), rgb(0x7a100b)},
        {rgb(0xc2f58c), rgb(0x3dab3c), rgb(0x0f4d22)},
        {rgb(0xfffbd0), rgb(0xf7c92f), rgb(0x9c6208)},
        {rgb(0xdcaaff), rgb(0x8a3fd1), rgb(0x33115e)},
        {rgb(0xffd6e6), rgb(0xf56aa3), rgb(0x951c55)},
    }};
    return kTones[static_cast<std::size_t>(element)];
}

/// Lit from above.
inline Paint shaded(Rect box, Tone tone) {
    return vertical(box, {{0, tone.light}, {0.45, tone.mid}, {1, tone.dark}});
}

/// Polished, with a band of reflected light low down.
inline Paint metallic(Rect box, Tone tone) {
    // The shade at 0.6 lies between two brighter stops, and this dip makes the mid colour at 0.82
    // read as a reflection.
    return vertical(box, {{0, tone.light},
                          {0.35, tone.mid.mixed(tone.light, 0.4)},
                          {0.6, tone.mid.mixed(tone.dark, 0.3)},
                          {0.82, tone.mid},
                          {1, tone.mid.mixed(tone.dark, 0.7)}});
}

/// Round, lit from the upper left.
inline Paint domed(Rect box, Tone tone) {
    // In a square box of side 100 the dark stop lies 78 from the highlight. The far edge of a
    // circle filling that box is about 75 away, so its rim comes close to full shade without a
    // flat dark band.
    return radial(box.at(0.38, 0.28), std::fmax(box.w, box.h) * 0.78,
                  {{0, tone.light}, {0.5, tone.mid}, {1, tone.dark}});
}

} // namespace art
