/*
 * Plays one of two button sounds, asking the game data's sound switch anew at each press.
 */
#include "Common/ClickSound.h"

#include "Data/CGameData.h"

#include "engine/Audio.h"

namespace {
void playIfOn(const char* sound) {
    if (CGameData::Inst()->getSoundValue())
        engine::audio().playEffect(sound);
}
} // namespace

void playClick() {
    playIfOn(kClickSound);
}

void playBackClick() {
    playIfOn(kBackClickSound);
}
