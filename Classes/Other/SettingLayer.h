#pragma once

#include "Common/Answer.h"

#include "engine/Layer.h"
#include "engine/Menu.h"

struct CSettingLayerRet {
    static constexpr int kBack = 1;

    /// The tag of the pressed button.
    int tag = 0;
};

/// The switches for the music and the sound effects. The switch that matches the current state is disabled.
class SettingLayer : public engine::Layer {
public:
    static constexpr int kBackTag = 1;
    static constexpr int kMusicOnTag = 11;
    static constexpr int kMusicOffTag = 12;
    static constexpr int kSoundOnTag = 21;
    static constexpr int kSoundOffTag = 22;

    explicit SettingLayer(Answer<CSettingLayerRet> answer);

    /// Lets the battle's pause menu open a panel of its own.
    static void provideForPauseMenu();

    /// Sets the switches from the two flags of the store.
    void refreshSetting();
    void musicSoundTurn(int tag);
    void menuCallback(int tag);

    engine::MenuItem& item(int tag) const;

private:
    engine::Ref<engine::MenuItem> addSwitch(int tag, const char* picture, const char* disabled, engine::Vec2 at);

    Answer<CSettingLayerRet> m_answer;
    CSettingLayerRet m_ret;
    engine::Ref<engine::Menu> m_menu;
    engine::Ref<engine::MenuItem> m_musicOn;
    engine::Ref<engine::MenuItem> m_musicOff;
    engine::Ref<engine::MenuItem> m_soundOn;
    engine::Ref<engine::MenuItem> m_soundOff;
    engine::Ref<engine::MenuItem> m_back;
};
