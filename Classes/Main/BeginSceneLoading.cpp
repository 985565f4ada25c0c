/*
 * Turns a loading step into one piece of work, a picture sheet or a sound to preload. The steps
 * are split into ranges that follow each other, and within a range the distance from its first
 * step is the index into that range's table. Step 46 and steps beyond 47 do nothing.
 */
#include "Main/BeginScene.h"

#include "engine/Audio.h"
#include "engine/Pictures.h"
#include "engine/Text.h"

#include <array>

namespace {
constexpr int kLastGoldBoxStep = 13;
constexpr int kComboSoundStep = 14;
constexpr int kFirstMusicStep = 15;
constexpr int kFirstEffectStep = 18;
// Must follow the last effect: 22 effects from step 18 fill the steps up to 39. A 23rd would take
// step 40, since effects are tested first, and "head.plist" would no longer be loaded.
constexpr int kFirstSheetStep = 40;
constexpr int kProcessingStep = 47;

constexpr std::array kMusic{"battle.mp3", "bossbattle.mp3", "normal.mp3"};
constexpr std::array kEffects{"water.wav",    "fire.wav",       "wood.wav",    "light.wav",   "dark.wav",
                              "stonemv.wav",  "skillavail.wav", "jumpnum.wav", "hpup.wav",    "hpdown.wav",
                              "useskill.wav", "stonechg.wav",   "openbox.wav", "boxdrop.wav", "btnback.wav",
                              "btnok.wav",    "fail.wav",       "success.wav", "timeout.wav", "upgrade.wav",
                              "addExp.wav",   "clock.wav"};
constexpr std::array kSheets{"head.plist", "head1.plist", "head2.plist", "ui.plist", "fs2.plist", "effect.plist"};
} // namespace

void loadResourceGroup(int step) {
    // The end is exclusive: three music files from step 15 cover 15, 16 and 17.
    const auto in = [step](int first, std::size_t count) {
        return step >= first && step < first + static_cast<int>(count);
    };
    if (step >= 1 && step <= kLastGoldBoxStep) {
        engine::pictures().addSheet("goldboxmov.plist");
    } else if (step == kComboSoundStep) {
        // The step itself is part of the name, so this loads "combo14.wav"; moving the step
        // changes the file.
        engine::audio().preloadEffect(engine::format("combo%d.wav", step));
    } else if (in(kFirstMusicStep, kMusic.size())) {
        engine::audio().preloadMusic(kMusic.at(static_cast<std::size_t>(step - kFirstMusicStep)));
    } else if (in(kFirstEffectStep, kEffects.size())) {
        engine::audio().preloadEffect(kEffects.at(static_cast<std::size_t>(step - kFirstEffectStep)));
        // True at step 39 only, so both volumes are set once, after the last effect.
        if (step == kFirstEffectStep + static_cast<int>(kEffects.size()) - 1) {
            engine::audio().setEffectsVolume(1.0F);
            engine::audio().setMusicVolume(1.0F);
        }
    } else if (in(kFirstSheetStep, kSheets.size())) {
        engine::pictures().addSheet(kSheets.at(static_cast<std::size_t>(step - kFirstSheetStep)));
    } else if (step == kProcessingStep) {
        engine::pictures().addSheet("processing.plist");
    }
}
