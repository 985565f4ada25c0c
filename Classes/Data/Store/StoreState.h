#pragma once

#include "Data/CGameData.h"
#include "Data/Protocol/GameData.h"
#include "Data/Records/Limits.h"
#include "engine/Log.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

/// What the store keeps between calls. Lists are rebuilt by their readers; records are overwritten in place.
struct CGameData::State {
    StoreListener* listener = nullptr;

    // Switches
    bool music = false;
    bool sound = false;
    bool playedBefore = false;

    // Flags
    bool needCollection = true;
    bool needHelper = true;
    bool fighting = false;
    enCardRangeType cardOrder = enCardRangeType_GetTime;
    int enterBackTime = 0;
    int comeBackTime = -1;
    int localStamina = 0;

    // Player
    CUserInfo player;
    CUserInfo beforeFight;
    CommonInfo common;

    // Cards
    std::vector<CUserCardInfo> userCards;
    CardTeam team;
    std::array<std::string, kCombineQueueSize> combine;
    int cidBeforeEvo = 0;
    int cidAfterEvo = 0;
    int skillSuccess = 0;
    CUserCardInfo pwUpBase;

    // Dungeons
    std::vector<CDgStepInfo> steps;
    int highestFloor = 0;
    int highestRoom = 0;
    int floorEntered = 0;
    int floorStatusAtEntry = 0;
    std::string kindEntered;
    CAvailDiamond stones;

    // Helpers and friends
    std::vector<CFriendHelpInfo> helpers;
    int selectedHelper = 0;
    /// Fields that a reader does not set keep what an earlier call left.
    CUserCardInfo helperCard;
    CFriendInf searched;
    int maxFriends = 0;
    int curFriends = 0;

    // Draws and shop
    CGachaRet gachaRet;
    std::vector<CPrayInfo> prays;
    std::vector<CShopItem> shop;
    std::deque<CPurchaseItem> purchases;

    // Rewards and notices
    CLoginRewardInfo loginRewards;
    InviteReward invite;
    ActiveCode giftCode;
    std::vector<CWebInfo> webInfos;
    std::vector<CPropShop> propShop;
    std::vector<ActiveCode> cardNotices;

    // Arena
    std::vector<EnemyInfo> arenaRows;
    MyPVPInfo myPvp;
    std::vector<fulishop> benefitShop;
    std::vector<HudongReward> hudongRewards;

    /// Back to how a new store starts, keeping what outlives a login.
    void resetAccount();
};

template <class Sender, class... Arguments>
bool CGameData::forward(Sender sender, const Arguments&... arguments) {
    if (isBusy())
        return false;
    (m_protocol.get()->*sender)(arguments...);
    return true;
}

/// Store lines go to the protocol's log tag.
#define STORE_DEBUG(...) LOG_DEBUG("GameData", __VA_ARGS__)
#define STORE_ERROR(...) LOG_ERROR("GameData", __VA_ARGS__)

/// Keeps at most the bytes that a record's short text holds.
std::string shortText(JsonReader value);
