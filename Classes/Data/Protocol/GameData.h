#pragma once

#include "Data/JsonReader.h"
#include "Data/Protocol/RequestKind.h"
#include "Data/RequestStatus.h"
#include "Data/ServerSettings.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Body;
struct Pair;
struct Request;
struct Route;

/// The one object that speaks to the servers. Every request runs to its end inside the call, on the calling thread,
/// and returns true when it left the status at `kReqStatOk`. Screens reach it only through `CGameData`.
class GameData {
public:
    explicit GameData(ServerSettings server = serverSettings());
    virtual ~GameData();

    /// Back to the logged-out state; the language bag, the realms and the base URL stay.
    void reset();

    // The outcome of the last request
    int getReqStatus() const { return iReqStat; }
    void clearReqStatus() { iReqStat = kReqStatOk; }
    enReqType getIReqType() const { return iReqType; }
    const std::string& getErrMsg() const { return m_errMsg; }

    // Clocks, in seconds since 1970
    void setServerNow(int seconds);
    void addServerNow(int seconds);
    int getServerNow() const { return m_serverNow; }
    int getSeverNow() const { return m_serverNow; }
    /// The device's time, moved by how far the server was ahead when it last told its own.
    std::int64_t getSeverTime() const { return getServerTime() + m_serverOffset; }
    /// The device's time.
    static std::int64_t getServerTime();
    /// 1 on a new local day since the last call, 2 in a new hour, else 0.
    int timeCompare();

    // Discovery and realms
    bool initAssetsConfig();
    bool GetnetServerURL();
    bool reqRealmInfo();
    void Setnet(const std::string& serverUrl);
    const std::string& Getnet() const { return m_baseUrl; }
    /// The stored realm's number, or 0 when the realm list has no such realm.
    int chosenRealm() const;
    /// Points the requests at the chosen realm; false, changing nothing, while no realm list is held.
    bool pointAtChosenRealm();
    /// The login notice of the stored realm.
    std::string getNoticeStr() const;

    // Session and login
    /// The session and the token that signs this run's requests: secrets that no log line may hold.
    /// Always true: callers read the status.
    bool reqSessionid();
    bool reqSessionidWithInviteCode(const std::string& inviteCode);
    bool loginRequest();
    bool reqInfo();
    bool reqTemporaryCredential();
    bool reqCloseTransaction();
    bool chkLogin() const;
    int getLoginType() const;
    void setM_inviteCode(const std::string& code) { m_inviteCode = code; }
    const std::string& getM_inviteCode() const { return m_inviteCode; }
    std::string getNoticeInviteAward() const { return getLoginDic()["invite/d_award"].asText(); }
    std::string getNoticeGiftStr() const { return getLoginDic()["login_award"].asText(); }
    std::string getLendInfo() const { return getLoginDic()["lend_info"].asText(); }
    bool getQzImage() const { return m_qzAccount; }
    bool getQqImage() const { return m_qqAccount; }
    bool getSinaImage() const { return m_sinaAccount; }
    bool getFbImage() const { return m_fbAccount; }
    static inline std::string temporaryCredential;
    static inline std::string SessionID;

    // Configuration
    bool cfgRequest();

    // Language bag and nicknames
    bool reqLanVersion();
    bool reqALanguageBag();
    bool reqLanguageBag();
    bool loadLanguageBagFromLocal();
    bool isUpdateLanguageBag() const;
    void setLanguageBagVersion(float version);
    float getLanguageBagVersion() const { return m_languageBagVersion; }
    void setlang() { m_lang = "tw"; }
    /// The bag's text for the key, cut after 254 bytes, or else the key itself. `CGameData` hands it on as it is.
    std::string getLanguageValue(std::string_view key) const;
    /// When set, told of each key that the bag has no text for, so that a whole run can be checked.
    static inline std::function<void(std::string_view key)> missingTextObserver;
    void loadRandNameDict();
    std::string getRandName() const;

    // Cards; lists of cards are ucids joined by commas
    bool getAllCardReq();
    bool commitTeamReq(const std::string& cards);
    bool powerUpReq(const std::string& base, const std::string& materials);
    bool SkillUpReq(const std::string& base, const std::string& materials);
    bool evolutionReq(const std::string& base, const std::string& materials);
    bool sellReq(const std::string& cards);
    bool freeGachaReq(int times);
    bool chargeGachaReq(int times);
    bool freeWeaponReq(int times);
    bool chargeWeaponReq(int times);
    bool freeDrawSuperCardReq();
    bool freeDrawSuperWeaponReq();
    bool reqSthStartHero();
    bool collectionRequest();

    // Dungeons; the kind is "normal", "special" or "weekly"
    bool frdRequest();
    bool reqEnterDungeon(const std::string& kind, const std::string& floor, const std::string& room,
                         const std::string& helper, const std::string& helperType);
    /// The battle's integrity report, when it has one, goes along as "damages".
    bool dgEndRequest(const std::string& kind, const std::string& floor, const std::string& room,
                      const std::string& damages = {});
    bool reqRoomInfo();
    bool reviveRequest();

    // Friends
    bool addFriendReq(const std::string& fId);
    bool friendListReq();
    bool acceptRequest(const std::string& fId);
    bool refuseRequest(const std::string& fId);
    bool schFriendRequest(const std::string& fId);
    bool delFriendRequest(const std::string& fId);
    bool reqListRequest();
    bool reqConsumInfo();
    bool checkInviteCodeReq(const std::string& code);
    bool getIsRightInviteCode() const { return m_isRightInviteCode; }
    int getMaxFriendNum() const;

    // Arena
    bool getNormalEnemyRequest();
    bool getNormalEnemyRequestNew();
    bool getNormalRankRequest();
    bool getBenefitExchgRequest();
    bool setBenefitExchgRequest(int exchgType, int exchgId);
    bool ReqPvplayerRequest(const std::string& type, int enemyId);
    bool reqhudongreward();
    bool gethudongreward(int bonusId);
    bool BuyNormalTimes();

    // Payment
    bool reqGetUCID(const std::string& sid);
    bool reqPayForBaoRuan(const std::string& price, const std::string& cardNum, const std::string& cardPwd,
                          const std::string& pmId, const std::string& pcId);
    bool payRequest(const std::string& orderId, int index, int serverId);
    bool buyGetOrder(int channel, const std::string& gid);
    bool getPayStatus(int channel, int gid);
    bool notifyPaySuccess(const std::string& orderId, int gid);
    bool notifyGooglePaySuccess(const std::string& orderId, int gid);
    bool notifyEarnPoint(const std::string& order, const std::string& gid);
    bool notifyMyCardSuccess();
    /// The address of the payment page; no payment request is sent.
    std::string getTZPayfor();
    const std::string& getOrderString() const { return m_orderString; }
    /// No reply reports an order's status.
    bool getOrderStatusOK() const { return false; }

    // Player and tutorial
    bool newbieRequest(int country, int step, const std::string& ucid, const std::string& nickName);
    bool newbieRequestPwUp(int step, const std::string& baseUcid, const std::string& costUcids);
    bool reqRankCharts(int kind);
    bool getUserActivity();
    bool getIsNewbie() const { return m_isNewbie; }
    int getNewbie_step() const { return m_newbieStep; }
    /// The player's "uid" as a text; a number as the server wrote it.
    std::string getuserid() const;
    /// Set by every reply that carries the player's record; its reader clears it.
    bool m_bUsrInfoUpdated = false;
    /// Every coin that the held balance has lost since the start, as reply after reply reported it: what the game
    /// has spent, and the server has taken. It only grows, so a difference of two readings is the coins spent between.
    std::int64_t coinsSpent() const { return m_coinsSpent; }

    // Shop and sharing
    bool packExtendRequest();
    bool packFrExtendRequest();
    bool recoverStaminaRequest();
    bool shopRequest();
    bool weiboBackReq();
    const std::string& getWeiboBackStr() const { return m_weiboBackStr; }
    void setIsGachaWeibo(bool shared) { m_isGachaWeibo = shared; }
    bool getIsGachaWeibo() const { return m_isGachaWeibo; }
    void setGachaName(const std::string& name) { m_gachaName = name; }
    const std::string& getGachaName() const { return m_gachaName; }

    // Activities and rewards
    bool ActiveCodeRequest(const std::string& code);
    bool ActivityconsumeReward(int id);
    bool ActivityconsumeRewardXin(int id);
    bool PropShopconsumeReward(int id);
    bool getActivity();
    bool getActivityLiBao();
    bool getPropShop();
    bool getLoginReward();
    bool getLoginReward2();
    bool noticeRequest();

    // Reply dictionaries, read in place. What is taken out of one lasts until the next reply of its kind or a reset.
    JsonReader getUsrInfoDic() const;
    /// The tutorial's own steps while the player is in the tutorial.
    JsonReader getEnterDgDic() const;
    /// The last dungeon-end reply of any kind.
    JsonReader getTrophiesDic() const { return dictionary(m_lastEndDg); }
    JsonReader getLanguageBagDic() const { return dictionary(enReqLanguageBag); }
    JsonReader getLoginDic() const { return dictionary(enReqLogin); }
    JsonReader getCfgDic() const { return dictionary(enReqCfg); }
    JsonReader getFrdDic() const { return dictionary(enReqFrd); }
    JsonReader getNoticeDic() const { return dictionary(enReqNotice); }
    JsonReader getNmlEndDgDic() const { return dictionary(enReqEndDgNml); }
    JsonReader getSpecialEndDgDic() const { return dictionary(enReqEndDgSpecial); }
    JsonReader getWeeklyEndDgDic() const { return dictionary(enReqEndDgWeekly); }
    JsonReader getAllCardDic() const { return dictionary(enReqGetAllCard); }
    JsonReader getPwUpDic() const { return dictionary(enReqPwUp); }
    JsonReader getSkUpDic() const { return dictionary(enReqSkUp); }
    JsonReader getGachaDic() const { return dictionary(enReqFreeGacha); }
    JsonReader getWeaponDic() const { return dictionary(enReqFreeWeapon); }
    JsonReader getFriendLstDic() const { return dictionary(enReqFriendList); }
    JsonReader getSchFriendDic() const { return dictionary(enReqSchFriend); }
    JsonReader getReqListDic() const { return dictionary(enReqReqList); }
    JsonReader getConsumInfo() const { return dictionary(enReqConsumInfo); }
    JsonReader getShopDic() const { return dictionary(enReqShop); }
    JsonReader getCollectionDic() const { return dictionary(enReqCollection); }
    JsonReader getNewbieDic() const { return dictionary(enReqNewbie); }
    JsonReader getActivityDic() const { return dictionary(enReqActivity); }
    JsonReader getActivityDicLiBao() const { return dictionary(enReqActivityLiBao); }
    JsonReader getActivityPropShop() const { return dictionary(enReqMyPropShop); }
    JsonReader getconsumeRewardPropShop() const { return dictionary(enReqPropShopconsumeReward); }
    JsonReader getLoginRewardDic() const { return dictionary(enReqLoginReward); }
    JsonReader getLoginRewardDic2() const { return dictionary(enReqLoginReward2); }
    JsonReader getTZPayforDic() const { return dictionary(enReqTZPayfor); }
    JsonReader getconsumeRewardDic() const { return dictionary(enReqconsumeReward); }
    JsonReader getconsumeRewardDicXin() const { return dictionary(enReqconsumeRewardXin); }
    JsonReader getActiveCodeDic() const { return dictionary(enReqActiveCode); }
    JsonReader getUCPlayerDic() const { return dictionary(enReqUCIDWithSid); }
    JsonReader getPayForBaoRuanDic() const { return dictionary(enReqPayForBaoRuan); }
    JsonReader getRealms() const { return dictionary(enReqGetnetServerURL1); }
    JsonReader getNormalEnemyDic() const { return dictionary(enReqGetNormalEnemy); }
    JsonReader getNormalRankDic() const { return dictionary(enReqGetNormalRank); }
    JsonReader getBenefitExchgDic() const { return dictionary(enReqGetBenefitExchg); }
    JsonReader getPvpInfoDic() const { return dictionary(enReqPvplayer); }
    JsonReader Reqhudongrewardlist() const { return dictionary(enReqReqhudongrewardlist); }
    JsonReader Gethudongreward() const { return dictionary(enReqGethudongreward); }
    JsonReader GetSthStartHero() const { return dictionary(enReqSthStartHero); }
    JsonReader GetRankCharts() const { return dictionary(enReqRankCharts); }
    JsonReader GetRoomInfo() const { return dictionary(enReqRoomInfo); }
    JsonReader GetLanVersion() const { return dictionary(enReqLanVersion); }
    JsonReader getPvpInfoDicPVP() const { return dictionary(enReqBuyNormalTimes); }
    JsonReader Get_UserActivity() const { return dictionary(enReqUserActivity); }
    void clearActiveCodeDic();

    // Signing and form bodies
    static std::string setPostValue(std::string_view key, std::string_view value);
    static std::string encode(std::string_view text);
    static std::string randString();
    static std::string getOS() { return "android"; }
    std::string getRefer() const;
    std::string getVersionName() const;
    std::string getArgValue(const std::string& timestamp) const;
    /// The signed head that every body for the game server begins with.
    std::string getPostBodyWithDefault() const;
    /// The session request's body. It takes the login name from the stored settings.
    std::string getPostBody(const std::string& inviteCode);
    std::string getTokenCredentialPostBody(const std::string& unused) const;

    // For platforms and features that this build does not have
    void loginByQQ() {}
    void loginBySina() {}
    void bindRequestWithOpenid(const std::string&, const std::string&, const std::string&, const std::tm&) {}
    void QQOrSinaLoginFinished() { clearReqStatus(); }
    void reqFbMe() { mark(enReqFbMe); }
    int shareToFbWithTypeWithType(int type) const { return type; }
    void gotoAppstoreWeb() {}
    void sendWeiBoWithText(const std::string&, bool) {}
    void createWeiboShips() {}
    void showResponse(std::string_view) const {}
    void setIsChangeStamina(bool flag) { m_isRightInviteCode = flag; }
    std::vector<JsonReader> getNewSpecialDgStatusDic() const { return {}; }
    std::vector<JsonReader> getNewWeeklyDgStatusDic() const { return {}; }
    [[noreturn]] void exitGame();

private:
    struct Documents;

    // The request road
    bool send(const Request& request);
    void mark(enReqType kind);
    void renewMissingSession();
    std::string urlOf(const Route& route) const;
    std::string bodyOf(const Route& route, const Body& body) const;
    std::string valueOf(const Pair& pair) const;
    bool connectWithReqType(const std::string& url, const std::string& body);
    void logResult() const;

    // Reply dispatch
    /// Takes the bytes of a transfer as the reply to a request of that kind.
    void procResponse(enReqType kind, std::string_view bytes);
    JsonReader dictionary(enReqType kind) const;
    /// None when the reply is no object or its code cannot be used.
    static std::optional<int> resultCodeOf(JsonReader reply);
    void setFormError();
    void applyKindEffects(enReqType kind, JsonReader reply);
    void applyPayment(JsonReader reply);
    void applyCoins(JsonReader reply);
    /// Counts a fall of the held balance from `before` to the balance now held.
    void countSpend(std::optional<int> before);
    /// `bytes` is the reply that `root` was parsed from.
    void applyCommonTail(enReqType kind, const Json::Value& root, int resultCode, std::string_view bytes);
    void applyServerNow(JsonReader reply);
    void applyUserInfo(const Json::Value& userInfo, std::string_view bytes);
    void applyTutorialState(JsonReader source);

    // Requests that read their own replies
    bool parseOwnReply(std::string_view bytes, Json::Value& reply) const;
    bool takeOwnReply(const std::optional<std::string>& bytes, void (GameData::*apply)(JsonReader));
    void applySessionReply(JsonReader reply);
    void applyCredentialReply(JsonReader reply);
    void applyRefusal(JsonReader reply, int resultCode);
    void checkInviteCode_parsedata(JsonReader reply);

    ServerSettings m_server;
    std::unique_ptr<Documents> m_documents;
    std::string m_runToken;
    std::string m_baseUrl;

    int iReqStat = kReqStatOk;
    std::int64_t m_coinsSpent = 0;
    enReqType iReqType = enReqNull;
    std::string m_errMsg;

    std::string m_sessionId;
    std::string m_loginName;
    std::string m_inviteCode;
    std::string m_lang;
    bool m_isNewbie = false;
    int m_newbieStep = 0;
    enReqType m_lastEndDg = enReqEndDgNml;

    int m_serverNow = 0;
    int m_serverOffset = 0;
    /// Local time of the last `timeCompare`.
    std::optional<std::tm> m_dayAndHour;

    float m_languageBagVersion = 0;
    std::string m_orderString;
    std::string m_weiboBackStr;
    std::string m_gachaName;
    std::string m_appUrl;
    bool m_isRightInviteCode = false;
    bool m_isGachaWeibo = false;
    bool m_qzAccount = false;
    bool m_qqAccount = false;
    bool m_sinaAccount = false;
    bool m_fbAccount = false;
};
