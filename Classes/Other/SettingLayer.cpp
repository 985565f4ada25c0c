/*
 * Draws the settings panel and turns its switches into two flags of the store, one for music and
 * one for sound. A switch calls musicSoundTurn(), which changes its flag at once and lets
 * refreshSetting() swap which switch of the pair can be pressed. Only the back button, through
 * menuCallback(), writes the flags to the saved settings and answers the owner. The same panel
 * serves the other tab and, by way of provideForPauseMenu(), the battle's pause menu.
 */
#include "Other/SettingLayer.h"

#include "Common/CaptionButton.h"
#include "Common/ClickSound.h"
#include "Common/FightPauseMenu.h"
#include "Common/SceneHost.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Audio.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"

using engine::Vec2;

namespace {
constexpr Vec2 kWindowAt{320, 480};
constexpr float kWindowScale = 2;
constexpr float kTitleFontSize = 50;
constexpr Vec2 kTitleAt{320, 660};
constexpr engine::Color kTitleColor{255, 255, 204};
constexpr float kRowFontSize = 30;
constexpr engine::Color kRowColor{32, 168, 254};
constexpr Vec2 kMusicRowAt{320, 575};
constexpr Vec2 kSoundRowAt{320, 460};
constexpr Vec2 kMenuAt{240, 260};
constexpr CaptionStyle kBackCaption{{127, 36}, engine::Align::Centre, 36};
constexpr Vec2 kBackCaptionAt{78, 44};

const char* musicFile(int track) {
    switch (track) {
    case 0:
        return "normal.mp3";
    case 1:
        return "battle.mp3";
    // Any track but 0 and 1 gets the boss music, so there is always a file to play.
    default:
        return "bossbattle.mp3";
    }
}

TextNode& addLabel(engine::Node& parent, const std::string& text, float fontSize, Vec2 at, engine::Color color) {
    auto label = parent.addChild(TextNode::textWithString(text, fontSize));
    label->setColor(color);
    label->setPosition(at);
    // The reference outlives the local holder because the parent keeps the label as its child; it
    // is good only as long as the label stays there.
    return *label;
}
} // namespace

SettingLayer::SettingLayer(Answer<CSettingLayerRet> answer) : m_answer(std::move(answer)) {
    auto window = addChild(engine::Sprite::fromFile("fr_window2.png"));
    window->setScale(kWindowScale);
    window->setPosition(kWindowAt);
    addLabel(*this, localized("otherMainTip2"), kTitleFontSize, kTitleAt, kTitleColor).setShadowColor(engine::kBlack);
    addLabel(*this, localized("settingTip1"), kRowFontSize, kMusicRowAt, kRowColor);
    addLabel(*this, localized("settingTip2"), kRowFontSize, kSoundRowAt, kRowColor);

    // The places count from the menu's corner at {240, 260}: {-100, 225} comes out at {140, 485},
    // below the music caption at y 575.
    m_musicOn = addSwitch(kMusicOnTag, "fr_open.png", "fr_open2.png", {-100, 225});
    m_musicOff = addSwitch(kMusicOffTag, "fr_close.png", "fr_close2.png", {100, 225});
    m_soundOn = addSwitch(kSoundOnTag, "fr_open.png", "fr_open2.png", {-100, 115});
    m_soundOff = addSwitch(kSoundOffTag, "fr_close.png", "fr_close2.png", {100, 115});
    m_back = captionItem(kButtonPicture, localized("backTip"), kBackCaptionAt, kBackCaption,
                         [this] { menuCallback(kBackTag); });
    m_back->setTag(kBackTag);
    m_back->setAnchorPoint({0, 0});

    m_menu = addChild(engine::make<engine::Menu>(
        std::vector<engine::Ref<engine::MenuItem>>{m_back, m_musicOn, m_musicOff, m_soundOn, m_soundOff}));
    m_menu->setPosition(kMenuAt);
    m_menu->setAnchorPoint({0, 0});
    // Needs all four switches, so it comes after they are made.
    refreshSetting();
}

engine::Ref<engine::MenuItem> SettingLayer::addSwitch(int tag, const char* picture, const char* disabled, Vec2 at) {
    // The same picture serves the normal and the pressed state. The third one shows while
    // refreshSetting() has the switch disabled.
    auto item = engine::MenuItem::withPictures(picture, picture, disabled, [this, tag] { musicSoundTurn(tag); });
    item->setTag(tag);
    item->setAnchorPoint({0, 0});
    item->setPosition(at);
    return item;
}

void SettingLayer::provideForPauseMenu() {
    // Registers a maker instead of a panel, so each opening gets a new one. Any answer counts as
    // closing, since only the back button gives one, and an empty callback is skipped.
    FightPauseMenu::setSettingsPanelMaker([](std::function<void()> closed) -> engine::Ref<engine::Node> {
        return engine::make<SettingLayer>([closed = std::move(closed)](const CSettingLayerRet& /*answer*/) {
            if (closed)
                closed();
        });
    });
}

engine::MenuItem& SettingLayer::item(int tag) const {
    switch (tag) {
    case kMusicOnTag:
        return *m_musicOn;
    case kMusicOffTag:
        return *m_musicOff;
    case kSoundOnTag:
        return *m_soundOn;
    case kSoundOffTag:
        return *m_soundOff;
    // The back button stands for its own tag and for any unknown one, so the reference is always
    // to a real item.
    default:
        return *m_back;
    }
}

void SettingLayer::refreshSetting() {
    const CGameData& store = *CGameData::Inst();
    const bool music = store.getMusicValue();
    const bool sound = store.getSoundValue();
    // Just one switch of each pair can be pressed. With music on and sound off, the music's off
    // switch and the sound's on switch are enabled.
    m_musicOn->setEnabled(!music);
    m_musicOff->setEnabled(music);
    m_soundOn->setEnabled(!sound);
    m_soundOff->setEnabled(sound);
}

void SettingLayer::musicSoundTurn(int tag) {
    CGameData& store = *CGameData::Inst();
    // Turning the sound off still clicks: the click comes before the change.
    playClick();
    switch (tag) {
    case kMusicOnTag:
        // Music was stopped and not paused, so the scene is asked which track belongs to it now: 1
        // brings back battle.mp3.
        engine::audio().playMusic(musicFile(SceneHost::current().getBackMusic()), true);
        store.setMusicValue(true);
        break;
    case kMusicOffTag:
        engine::audio().stopMusic();
        store.setMusicValue(false);
        break;
    case kSoundOnTag:
        // Sound needs only the flag, as there is no running track to start or stop.
        store.setSoundValue(true);
        break;
    case kSoundOffTag:
        store.setSoundValue(false);
        break;
    default:
        // An unknown tag has changed nothing, so there is nothing to refresh.
        return;
    }
    refreshSetting();
}

void SettingLayer::menuCallback(int tag) {
    CGameData& store = *CGameData::Inst();
    playClick();
    // Until this point a change lives only in the store. Both flags are written whichever of them
    // changed, and flushed before the owner hears of it.
    engine::settings().setBool("Music", store.getMusicValue());
    engine::settings().setBool("Sound", store.getSoundValue());
    engine::settings().flush();
    m_ret.tag = tag;
    // Stays last: the owner may remove the panel in its answer, so nothing of the panel should be
    // used afterwards.
    m_answer(m_ret);
}
