#pragma once

#include "Data/JsonReader.h"
#include "Data/Records/Cards.h"
#include "Data/Records/Dungeons.h"
#include "Data/Records/Friends.h"
#include "Data/Records/Player.h"
#include "Data/Records/Pvp.h"
#include "Data/Records/Rewards.h"
#include "Data/Records/Shop.h"
#include "Data/RequestStatus.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameData;
class StoreListener;

/// The game state store: the one way for a screen to reach the server and the game's data.
///
/// Requests are synchronous. Unless its comment says otherwise, a request returns false, sending nothing, while
/// another is in flight, and otherwise true whatever the outcome, which is in `getReqStat()`.
/// Readers build their records from the latest replies at the time of the call.
class CGameData {
public:
    /// Also restarts the background music that a command to the platform has interrupted.
    static CGameData* Inst();

    /// The game uses `Inst()`; a store of one's own serves tests and benchmarks.
    CGameData();
    ~CGameData();

    /// The listener is not owned: it passes null before it goes away.
    void setListener(StoreListener* listener);
    /// Back to the logged-out state.
    void reset();

    // Switches

    /// Loads both switches from the stored settings.
    void getMusicSound();
    bool getMusicValue() const;
    bool getSoundValue() const;
    void setMusicValue(bool on);
    void setSoundValue(bool on);

    // Request status

    int getReqStat() const;
    void clearReqStat();
    /// None when the text is empty.
    std::optional<std::string> getErrMsg() const;

    // Servers, realms and the language bag. A `JsonReader` lasts until the next reply of its kind: do not keep it.

    bool GetnetServerURL();
    /// `kReqStatRequesting` when refused, else the status that the request left.
    int reqRealmInfo();
    JsonReader getRealms() const;
    /// The base URL of game-server requests.
    std::string Getnet() const;
    void Setnet(const std::string& serverUrl);
    /// The stored realm's number, or 0 when the realm list has no such realm.
    int chosenRealm() const;
    /// Points the game-server requests at the realm that the player chose; false, changing nothing, while no realm
    /// list is held.
    bool pointAtChosenRealm();
    /// Asks for the game server's address and downloads the bag again, for a resend that may then succeed. The
    /// address found does not move the requests off the chosen realm. The status is what the bag download left.
    void findServersAgain();
    std::string getUrlDepDevice(const std::string& pageName) const;
    bool initAssetsConfig();
    std::string getVersionName() const;
    /// Shows the connecting dialog meanwhile.
    bool cfgRequest();
    bool reqLanVersion();
    JsonReader GetLanVersion() const;
    void setLanguageBagVersion(float version);
    bool isUpdateLanguageBag();
    bool loadLanguageBag();
    /// These two are never refused.
    void requestALanguageBag();
    bool requestLanguageBag();
    void setlang();
    /// The bag's text, cut to 254 bytes, or the key itself when there is none.
    std::string getLanguageValue(std::string_view key) const;

    // Login and account

    int getLoginType() const;
    /// True only on success.
    bool reqGetUCID(const std::string& platformSessionId);
    JsonReader getUCPlayerDic() const;
    /// The protocol object, for what only it holds.
    const GameData& protocol() const;
    /// Asks for a session. This and the next three are never refused.
    void requestIndex(const std::optional<std::string>& inviteCode = std::nullopt);
    bool requestTemporaryCredential();
    bool reqCloseTransaction();
    bool requestInfo();
    std::string getTemporaryCredential() const;
    bool loginRequest();
    bool loginByQQRequest();
    bool loginBySinaRequest();
    bool chkLogin() const;
    std::string getStringFromLoginDicForKey(std::string_view key) const;
    bool QZAccountYes() const;
    bool QQAccountYes() const;
    bool SinaAccountYes() const;
    bool FacebookAccountYes() const;
    void setInviteCode(const std::string& code);
    bool checkInviteCodeRequest(const std::string& code);
    bool isInviteCodeRight() const;
    std::string getRandName();
    void exitGame();

    // Tutorial

    bool isNewbie() const;
    int getNewbieStep() const;
    /// An empty text stands for none.
    bool newbieRequest(int country, int step, const std::string& ucid = {}, const std::string& nickname = {});
    /// Feeds combine slot 1 to slot 0.
    bool newbieRequestPwUp();

    // Time, in seconds

    /// The server clock.
    int getCurrentTime() const;
    void addServerNow(std::int64_t seconds);
    void setServerNow(std::int64_t seconds);
    /// Until the next stamina point; 0 without a player.
    int getCountDownTime();
    /// These four are `TimeTransform`'s.
    std::string getCountDownTimeStr(std::int64_t seconds) const;
    std::string getCountDownLongTimeStr(std::int64_t start, std::int64_t end) const;
    int gettransFormLongTimetoString(std::int64_t start, std::int64_t end, int part) const;
    std::int64_t getEchoTime(const std::string& dateAndTime) const;
    /// Since the last call on the device's clock: 1 a new day, 2 a new hour, else 0.
    int timeCompare();
    int getEnterBackTime() const;
    void setEnterBackTime(int time);
    int getComeBackTime() const;
    void setComeBackTime(int time);

    // Player

    /// The first call after a reply with user info also sets the local stamina to the server's.
    std::optional<CUserInfo> getUsrInfo();
    std::string getUserid() const;
    CommonInfo getCommonInfo();
    int getLocalStamina() const;
    void setLocalStamina(int stamina);
    bool isFighting() const;
    void setIsFighting(bool fighting);
    CUserInfo getBeforeFightUserInfo() const;
    void setBeforeFightUserInfo(const CUserInfo& player);

    // Card identity and card kinds

    /// 12 for "12_card"; -1 without the suffix.
    static int cidStringToInt(std::string_view cid);
    static std::string itoString(int number);
    /// "12_head.png", "12_body.png" and "12" for "12_card".
    static std::string getHeadNameFromCid(std::string_view cid);
    static std::string getBodyNameFromCid(std::string_view cid);
    static std::string getNoFromCid(std::string_view cid);
    /// None for 0; a number that the configuration lacks gives a record of zeros.
    std::optional<CCardBaseInfo> getCardBaseInfByCid(std::uint16_t cid) const;
    /// The total exp at which a card of that exp table reaches the level; never negative.
    int getExpByType(char expType, int level) const;
    /// None without a configuration, or when the card's active skill cannot be levelled. A card without an active
    /// skill gives a record of zeros.
    std::optional<SkillInfo> GetSkillInfo(int cid) const;
    std::optional<SkillUpInfo> GetSkillCardInfo(int cid) const;
    /// The skill value needed to leave the level: 1 for an unknown type, 0 for an unknown level.
    int GetSkillValue(const std::string& upType, int level) const;

    // Owned cards

    bool allCardRequest();
    /// The team's cards, then the others. The list is held: a rebuild (forced, or while it is empty) and `reset()`
    /// replace its elements, so copy the ones to keep.
    const std::vector<CUserCardInfo>& getUserCards(bool force);
    /// By element for `enCardRangeType_Property`; any other order gives the held list as it stands.
    std::vector<CUserCardInfo> getUserCardsWithType(enCardRangeType type);
    std::optional<CUserCardInfo> getUsrCardInfByUcid(const std::string& ucid) const;
    enCardRangeType getDefaultRangeType() const;
    void setDefaultRangeType(enCardRangeType type);
    bool getIsLock(const std::string& ucid) const;
    void setIsLock(const std::string& ucid, bool locked);
    bool needToReqCollection() const;
    bool collectionRequest();
    CardCollection getCollection() const;

    // Team. It is loaded from the login or tutorial reply whenever it has no leader.

    CardTeam getTeamInfo();
    int getTeamCost();
    /// An empty ucid frees the slot.
    void setTeamInfo(int slot, const std::string& ucid);
    void updateTeamInfo(int slot, const std::string& ucid);
    /// Frees any slot but the leader's.
    void removeTeamInfo(int slot);
    /// False for an empty ucid.
    bool isOneOfTeam(const std::string& ucid);
    bool commitTeamRequest();

    // Combine queue (slot 0 the base card, 1 to 5 the materials or the cards to sell) and upgrades

    /// An empty ucid frees the slot.
    void setCombineQueue(int slot, const std::string& ucid);
    /// Empty for a free or unknown slot.
    std::string getCombineCard(int slot) const;
    /// From slot 1 up to the first free one.
    int getCombineCardCnt() const;
    void clearCombineQueue();
    bool powerUpRequest();
    bool SkillUpRequest();
    bool evolutionRequest();
    bool sellRequest();
    /// 1 normal, 2 big, 3 super, else 0.
    int getPwUpSucType() const;
    int getSkUpSucType() const;
    /// The power-up screen's copy of the base card as it was before; assign to it.
    CUserCardInfo& getPwUpBaseCardInfo();
    /// The chance of the planned skill-up, in per cent.
    int getskillsuccess() const;
    void setskillsuccess(int percent);
    int getCidBeforeEvo() const;
    void setCidBeforeEvo(int cid);
    int getCidAfterEvo() const;
    void setCidAfterEvo(int cid);

    // Dungeons

    bool reqRoomInfo();
    /// Floor 1 first, up to the highest floor and room reached.
    std::vector<CNmlDgInfo> getNmlDgInfo();
    /// The special floors that are open now, then the weekly floors.
    std::vector<CSpecialDgInfo> getSpecialDgInfo() const;
    bool getIsNewSpecialRoomExist() const;
    int getDgFloorStatus(const std::string& kind, int floor) const;
    int updateFloorStatus(const std::string& kind, int floor);
    CDgStatus getDgStatus() const;
    CAvailDiamond getCurAvailDiamond() const;
    void setCurAvailDiamond(std::uint8_t count, const DiamondKinds& kinds);
    void setDiamondAllAvail();
    bool enterDgRequest(const std::string& kind, const std::string& floor, const std::string& room,
                        const std::string& helperFid, const std::string& helperType);
    /// The steps of the room entered; read anew when forced or when none are held.
    std::vector<CDgStepInfo> getDgStepInfo(bool force);
    bool reviveRequest();
    /// The battle's integrity report, if any, is sent along.
    bool dgEndRequest(const std::string& kind, const std::string& floor, const std::string& room,
                      const std::string& damages = {});
    bool isFirstPass() const;
    /// The numbers of the cards won in the last dungeon: at most 100, none of them 0.
    std::vector<int> getTrophies() const;
    /// The ucid of the first of them.
    std::optional<std::string> getNewTrophies() const;
    int getLvlUpCoin() const;
    void maybeGotoAppstoreWeb();

    // Helpers

    bool needToReqHelper() const;
    void setNeedToReqHelper(bool need);
    bool frdRequest();
    /// The friends, then at most three others, drawn anew when forced or when no list is held.
    std::vector<CFriendHelpInfo> getFriendHelpArr(bool force);
    void setpFriendHelpArr(std::vector<CFriendHelpInfo> helpers);
    void Clearm_pFriendHelpArr();
    void setSelectedHelper(int index);
    std::optional<CFriendHelpInfo> getSelectedHelperInfo() const;
    /// The leader card of the selected helper, or of the stored one while a battle is resumed; none without one.
    std::optional<CUserCardInfo> getHelperCardInfo() const;

    // Friends

    bool friendListRequest();
    /// Empty when the reply has no friends. Also takes over the two counts below.
    std::vector<CFriendInf> getFriendList();
    int getMaxFriendNum() const;
    int getCurFriendNum() const;
    bool reqlistRequest();
    /// The pending friend requests.
    std::vector<CFriendInf> getInvitersInf() const;
    bool schFriendRequest(const std::string& fid);
    std::optional<CFriendInf> getSchUsrInf() const;
    /// True only on success.
    bool addFriendRequest(const std::string& fid);
    bool acceptRequest(const std::string& fid);
    bool refuseRequest(const std::string& fid);
    bool delFriendRequest(const std::string& fid);
    bool reqConsumInfo();

    // Draws

    bool freeGachaRequest(int times);
    bool chargeGachaRequest(int times);
    bool freeWeaponRequest(int times);
    bool chargeWeaponRequest(int times);
    bool freeDrawSuperCardRequest();
    bool freeDrawSuperWeaponRequest();
    /// The one card drawn, or the last of `expected` cards, which `getParyInfo` then lists; none when one is missing.
    std::optional<CGachaRet> getGachaRet(int expected);
    std::optional<CGachaRet> getWeaponRet(int expected);
    std::vector<CPrayInfo> getParyInfo() const;
    /// The size of the last card draw's "new_card": 7 members for one card, else the number of cards.
    int getGachaDicNums() const;
    JsonReader getGachaDics() const;

    // Shop and payment

    bool getShopRequest();
    void setShopDic();
    std::vector<CShopItem> getShopDic() const;
    bool setShopItemPrice(const std::string& goodsId, const std::string& price);
    bool packExtendRequest();
    bool packFrExtendRequest();
    bool recoverStaminaRequest();
    bool buyGetOrder(int payChannel, const std::string& goodsId);
    std::string getOrderString() const;
    bool getOrderStatusOK() const;
    /// Asks for the coin balance; the arguments are not sent.
    bool getPayStatus(int payChannel, int goodsNumber);
    /// The coins that the player's balance has lost since the start, each fall as a reply reported it: draws,
    /// refills, expansions, revivals and whatever else the coins paid for. It only grows.
    std::int64_t getCoinsSpent() const;
    /// True only on success.
    bool reqPayForBaoRuan(const std::string& price, const std::string& cardNumber, const std::string& cardPassword,
                          const std::string& productId, const std::string& channelId);
    JsonReader getPayForBaoRuanDic() const;
    /// These four are never refused, and true only on success.
    bool notifyPaySuccess(const std::string& orderId, int goodsId);
    bool notifyGooglePaySuccess(const std::string& orderId, int goodsId);
    bool notifyEarnPoint(const std::string& order, const std::string& goodsId);
    bool notifyMyCardSuccess();
    /// The address of the payment page; nothing is sent.
    std::string getTZPayforRequest();
    JsonReader getTZPayforDic() const;
    void addPurchaseValidItem(const std::string& orderId, int goodsNumber);
    /// Without an order id, every queued purchase.
    void removePurchaseValidItem(const std::optional<std::string>& orderId);
    /// Sends the oldest queued purchase, if any, which stays queued until `finishPayment`.
    bool sendPaySuccessInfo();
    void finishPayment();
    /// True from a purchase's confirmation request until the next request starts.
    bool isPaying() const;

    // Sharing

    bool reqWeiboBackRequest();
    /// None when the text is empty. Also redraws the user panel.
    std::optional<std::string> getWeiboBackStr();
    void setIsGachaWeibo(bool shared);
    bool createWeiboShipsRequest();

    // Store and sharing services that this platform does not have

    int getStoreStatus() const;
    bool canMakePurchases() const;
    void loadStore();
    void payForCoin(int goodsNumber);
    void setPayResponse(const std::function<void(int, const std::string&, int)>& callback);
    void sendWeiBoWithText(const std::string& text, bool withPicture);
    void shareToFbWithType(int type);
    void setPublishFbRespCb(const std::function<void()>& callback);

    // Activities and rewards

    bool getLoginReward();
    bool getLoginReward2();
    std::optional<CLoginRewardInfo> getLoginRewardInfo();
    /// Its help figures are those that `getLoginRewardInfo` last read.
    std::optional<CLoginRewardInfo> getLoginRewardInfo2();
    bool IsNeedHelpReward() const;
    InviteReward InviteCodeReward();
    bool getActiveCodeRequest(const std::string& code);
    ActiveCode GetActiveCodeReward();
    void ClearActiveCodeReward();
    bool getActivity();
    std::vector<Activityconsume> GetActivityConsumeXin() const;
    /// True when the activity reward was last given before today.
    bool getActivitydate() const;
    bool getActivityLiBao();
    std::vector<Activityconsume> GetActivityConsume() const;
    bool getPropShop();
    std::vector<CPropShop> GetCPropShop();
    /// These three are true only on success.
    bool ActivityconsumeReward(int activityId);
    bool ActivityconsumeRewardXin(int activityId);
    bool PropShopconsumeReward(int activityId);
    bool getUserActivity();
    JsonReader Get_UserActivity() const;
    /// Not a request: whether the user-activity reply's "paid" + `key` is set.
    bool getActivityDic(const std::string& key) const;
    bool reqSthStartHero();

    // Notices

    bool noticRequest();
    /// Read anew when forced or when none are held.
    std::vector<CWebInfo> getWebInfoArr(bool force);
    std::vector<PushInfo> getPushInfo() const;
    /// Adds the latest reply's announcements to all earlier ones; empty when that reply has none.
    std::vector<ActiveCode> GetCardNotice();
    /// The chosen realm's login notice.
    std::string getNoticeString() const;
    std::optional<std::string> getNoticeInviteAward() const;
    std::string getNoticeGiftString() const;
    std::string getLendInfo() const;

    // PVP arena

    bool getNormalEnemy();
    bool getNormalEnemyNew();
    /// Three opponents, or one record whose `rc` is `kRcMaintenance`; without either, the rows last read.
    std::vector<EnemyInfo> GetNormalEnemyInfo();
    std::optional<MyPVPInfo> getmypvpinfo() const;
    bool BuyNormalTimes();
    bool getNormalRank();
    /// The rows last read when the reply has none.
    std::vector<EnemyInfo> GetNormalRankDic();
    bool getBenefitExchg();
    /// The entries last read when the reply has none, as after an exchange.
    std::vector<fulishop> GetFulishopInfo();
    bool setBenefitExchg(int exchgType, int exchgId);
    std::optional<fulishop> GetFuliInfo() const;
    bool ReqPvplayer(const std::string& type, int enemyId);
    PvplayerInfo GetPVPLayerInfo() const;
    std::vector<PvpRoundRecord> GetPvpRoundRecord() const;
    PvpReward GetPvpReward() const;
    bool reqhudongreward();
    /// The rewards, if any, or one record whose `rc` is `kRcMaintenance`.
    std::vector<HudongReward> GetHudongRewardList() const;
    bool gethudongreward(int rewardId);
    std::optional<fulishop> GetHudongInfo() const;
    /// Chart 1 ranks by gold, any other by level.
    bool reqRankCharts(int chart);
    /// Ten rows, or none.
    std::vector<EnemyInfo> GetUserRank(int chart);

private:
    struct State;

    bool isBusy() const;
    /// Calls a sender of the protocol object unless a request is in flight.
    template <class Sender, class... Arguments>
    bool forward(Sender sender, const Arguments&... arguments);

    std::optional<CGachaRet> readDraw(JsonReader drawReply, int expected);
    /// Marks the album to be fetched again after a request that was sent; gives `sent` back.
    bool collectionChangedBy(bool sent);
    /// The "user_cards" of the reply that holds the player's cards now.
    JsonReader ownedCardEntries(bool loginFirst) const;
    /// 0, with a logged error, for a card that the player does not own.
    int costOfCard(const std::string& ucid) const;
    /// Combine slots 1 to 5, free ones as empty parts.
    std::string joinedMaterials() const;
    /// The configuration of the leader card of a player entry.
    JsonReader leaderKindOf(JsonReader entry) const;
    void fillFriend(CFriendInf& player, JsonReader entry) const;

    std::unique_ptr<GameData> m_protocol;
    std::unique_ptr<State> m_state;
};
