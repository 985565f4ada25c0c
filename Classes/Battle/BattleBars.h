#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"

/// A monster's HP bar with its element badge, on the bottom edge of the monster's picture.
class CMonsterBlood : public engine::Node {
public:
    /// The picture's centre and unscaled size, the monster's element and its card's star.
    CMonsterBlood(engine::Vec2 picturePos, engine::Size pictureSize, int element, int star);
    ~CMonsterBlood() override;

    void setBlood(int hp, int maxHp, float delay);
    void fadeout(float delay);
    void fadein(float delay);
    void hide();
    float getLeftPosX() const;
    float fillScale() const { return m_fill->scaleX(); }

protected:
    void onExit() override { removeAllChildren(); }

private:
    engine::Ref<engine::Sprite> m_frame;
    engine::Ref<engine::Sprite> m_badge;
    engine::Ref<engine::Sprite> m_fill;
    int m_shownHp = -1;
    int m_maxHp = 0;
    float m_fullScale = 1;
};

/// The HP bar of the player's side, with the HP text, the heal effect and the loss number.
class CPlayerBlood : public engine::Node {
public:
    explicit CPlayerBlood(int maxHp);
    ~CPlayerBlood() override;

    void setBlood(int hp, float delay);
    void setPosition(engine::Vec2 position) override;
    int hp() const { return m_hp; }
    /// Where the frame stands: the point that monster shots aim at.
    engine::Vec2 framePosition() const { return m_frame->position(); }
    const std::string& text() const { return m_label->string(); }
    float fillScale() const { return m_fill->scaleX(); }

protected:
    void update(float elapsed) override;
    void onExit() override;

private:
    engine::Ref<engine::Sprite> m_frame;
    engine::Ref<engine::Sprite> m_fill;
    engine::Ref<engine::Sprite> m_effect;
    engine::Ref<engine::NumberLabel> m_label;
    int m_from = 0;
    float m_elapsed = 0;
    float m_delay = 0;
    int m_hp = 0;
    int m_maxHp = 0;
};
