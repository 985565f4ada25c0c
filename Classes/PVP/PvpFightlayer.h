#pragma once

#include "Data/Records/Pvp.h"

#include "engine/Layer.h"

#include <array>
#include <functional>
#include <vector>

namespace engine {
class ColorLayer;
class Sprite;
} // namespace engine

/// The replay of an arena fight that the server has computed: both teams with their HP bars, one action a second,
/// and the result banner; then the reward panel. Every number shown comes from the attack reply.
class PvpFightlayer : public engine::Layer {
public:
    static constexpr int kOwnSide = 1;
    static constexpr int kEnemySide = 2;
    static constexpr int kBannerTag = 204;
    static constexpr float kActionSeconds = 1.0F;
    static constexpr float kSkipSeconds = 0.1F;
    static constexpr float kLeaderBarScale = 3.82F;

    /// Neither is kept: the replay reports to the main scene.
    PvpFightlayer(engine::Node* owner, const std::function<void()>& selector);
    ~PvpFightlayer() override;

    /// Replays the attack reply that the store holds now.
    void startNewFight();

    void cbStartFight();
    void startStep();
    void addself();
    void addenemy();
    void StartFight();
    void updateTime(float elapsed);

    // Effects on a card position (0 the leader) of a side
    void attackEm(int position, int side);
    void shoot(int from, int fromSide, int to, int toSide);
    void Beattacked(int position, int side, int element);
    void Beattackedandrockshaky(int position, int side);
    void Reducedblood(int position, int side, int hpLeft);
    void BloodNum(int position, int side, int damage);
    void baojiaction(int position, int side);
    void shanbiaction(int position, int side);
    void headdie(int position, int side);
    /// 0 the result banner, 1 the rounds-over banner, 2 the result banner after it.
    void happyEnding(int mode);

    // What tests look at
    bool isReplaying() const { return m_replaying; }
    int roundIndex() const { return m_round; }
    int actionSlot() const { return m_slot; }
    const PvplayerInfo& setup() const { return m_setup; }
    engine::Sprite* card(int position, int side) const { return pieces(side)[index(position)].card.get(); }
    engine::Sprite* hpFill(int position, int side) const { return pieces(side)[index(position)].fill.get(); }
    engine::Sprite* hpFrame(int position, int side) const { return pieces(side)[index(position)].frame.get(); }
    engine::Sprite* badge(int position, int side) const { return pieces(side)[index(position)].badge.get(); }
    engine::Sprite* background() const { return m_pBackground.get(); }

protected:
    void onExit() override;

private:
    struct Pieces {
        engine::Ref<engine::Sprite> card;
        engine::Ref<engine::Sprite> fill;
        engine::Ref<engine::Sprite> frame;
        engine::Ref<engine::Sprite> badge;
    };
    using Team = std::array<Pieces, kTeamSize>;

    static std::size_t index(int position) { return static_cast<std::size_t>(position); }
    const Team& pieces(int side) const { return side == kOwnSide ? m_own : m_enemy; }
    Team& pieces(int side) { return side == kOwnSide ? m_own : m_enemy; }
    const PvpCard& cardOf(int position, int side) const;

    void addTeam(int side);
    engine::Ref<engine::Sprite> addPiece(const std::string& name, engine::Vec2 at, float delay);
    /// Where the card of a position stands.
    static engine::Vec2 placeOf(int position, int side);
    void playAction(const PvpAction& action);
    engine::Sprite& addBanner(const std::string& picture);
    /// Takes everything away and hands over to the reward panel.
    void endReplay();

    engine::Ref<engine::ColorLayer> m_pCover;
    engine::Ref<engine::Sprite> m_pBackground;
    PvplayerInfo m_setup;
    std::vector<PvpRoundRecord> m_rounds;
    int m_round = 0;
    int m_slot = 0;
    bool m_replaying = false;
    Team m_own;
    Team m_enemy;
};
