/*
 * Holds one constant row per request kind, which says whether its reply is kept, what is logged
 * and whose dictionary takes it. kindInfo finds a row by using the kind as an index, so the rows
 * must stand in the order of the enum's values, and a compile-time check stops the build when they
 * do not. A row may end as soon as the defaults of KindInfo fit the rest: one with the kind alone
 * keeps no dictionary and uses the general failure line. The charge draws name the free draws as
 * their dictionary, so the last draw of either sort is found in one place.
 */
#include "Data/Protocol/KindTable.h"

namespace {

// Gives the first two fields of a row, the value and its spelling, so that the logged name cannot
// drift from the enumerator: KIND(enReqCfg) fills kind with enReqCfg and name with the same word
// as text. The fields after it go by position, which is why a row with a failure line but no entry
// line needs a nullptr between them. A row without a fifth field gets its own kind as its
// dictionary, through the default in KindInfo.
#define KIND(kind) kind, #kind

// clang-format off
constexpr KindInfo kKinds[] = {
    {KIND(enReqNull)},
    {KIND(enReqLanguageBag), Keep::Accepted, "--enReqLanguageBag save cfgDic--", "Failed to parse cfg JSON:%s"},
    {KIND(enCloseTransaction), Keep::None, nullptr, "--enCloseTransactionfail"},
    {KIND(enReqLogin), Keep::Accepted, "--enReqLogin save loginDic--", "Failed to parse login response JSON:%s"},
    {KIND(enReqBind)},
    {KIND(enReqCfg), Keep::Accepted, "--enReqCfg save cfgDic--", "Failed to parse cfg JSON:%s"},
    {KIND(enReqFrd), Keep::Any, "--enReqFrd save frdDic--", "Failed to parse ReqFrd JSON:%s"},
    {KIND(enReqNotice), Keep::Any, "--enReqNotice save noticeDic--"},
    {KIND(enReqEnterDg), Keep::Any, "--enReqEnterDg save enterDgDic--", "Failed to parse enterDg response JSON:%s"},
    {KIND(enReqEndDgNml), Keep::Any, "--enReqEndDgNml save nmlEndDgDic--", "Failed to parse nmlEndDg response JSON:%s"},
    {KIND(enReqEndDgSpecial), Keep::Any, "--enReqEndDgSpecial save specialEndDgDic--",
     "Failed to parse specialEndDg response JSON:%s"},
    {KIND(enReqEndDgWeekly), Keep::Any, "--enReqEndDgWeekly save weeklyEndDgDic--",
     "Failed to parse weeklyEndDg response JSON:%s"},
    {KIND(enReqGetAllCard), Keep::Accepted, "--enReqGetAllCard save allCardDic--",
     "Failed to parse allCard response JSON:%s"},
    {KIND(enReqCommitTeam)},
    {KIND(enReqPwUp), Keep::Any, "--enReqPwUp save pwUpDic--", "Failed to parse pwUp response JSON:%s"},
    {KIND(enReqSkUp), Keep::Any},
    {KIND(enReqEvo)},
    {KIND(enReqSell)},
    {KIND(enReqAddFriend)},
    {KIND(enReqFreeGacha), Keep::Any, "--enReqFreeGacha,enReqChargeGacha save gachaDic--",
     "Failed to parse gacha response JSON:%s"},
    {KIND(enReqChargeGacha), Keep::Any, "--enReqFreeGacha,enReqChargeGacha save gachaDic--",
     "Failed to parse gacha response JSON:%s", enReqFreeGacha},
    {KIND(enReqFreeWeapon), Keep::Any, "--enReqFreeWeapon,enReqChargeWeapon save weaponDic--",
     "Failed to parse weapon response JSON:%s"},
    {KIND(enReqChargeWeapon), Keep::Any, "--enReqFreeWeapon,enReqChargeWeapon save weaponDic--",
     "Failed to parse weapon response JSON:%s", enReqFreeWeapon},
    {KIND(enReqFriendList), Keep::Any, "--enReqFriendList save friendListDic--",
     "Failed to parse friendList response JSON:%s"},
    {KIND(enReqAccept)},
    {KIND(enReqRefuse)},
    {KIND(enReqSchFriend), Keep::Any, "--enReqSchFriend save schFriendDic--",
     "Failed to parse schFriend response JSON:%s"},
    {KIND(enReqDelFriend)},
    {KIND(enReqReqList), Keep::Any, "--enReqReqList save reqListDic--", "Failed to parse reqList response JSON:%s"},
    {KIND(enReqConsumInfo), Keep::Any},
    {KIND(enReqPackExt)},
    {KIND(enReqShop), Keep::Any, "--enReqShop save shopDic--", "Failed to parse shop response JSON:%s"},
    {KIND(enReqCollection), Keep::Any, "--enReqCollection save collectionDic--",
     "Failed to parse collection response JSON:%s"},
    {KIND(enReqRecoverStamina)},
    {KIND(enReqPay)},
    {KIND(enReqNewbie), Keep::Accepted, "--enReqNewbie save newbieDic--", "Failed to parse Newbie JSON:%s"},
    {KIND(enReqRevive)},
    {KIND(enReqWeiboBack), Keep::None, "--enReqWeiboBack --"},
    {KIND(enReqCheckInviteCode)},
    {KIND(enReqFbMe)},
    {KIND(enReqActivity), Keep::Any, "--enReqActivity save ActivityDic--"},
    {KIND(enReqActivityLiBao), Keep::Any},
    {KIND(enReqMyPropShop), Keep::Any},
    {KIND(enReqPropShopconsumeReward), Keep::Any},
    {KIND(enReqLoginReward), Keep::Any, "--enReqLoginReward save LoginRewardDic--"},
    {KIND(enReqLoginReward2), Keep::Any, "--enReqLoginReward2 save LoginRewardDic2--"},
    {KIND(enReqTZPayfor), Keep::Any},
    {KIND(enReqOrder), Keep::None, "--enReqOrder --"},
    {KIND(enReqPayStatus), Keep::None, "--enReqPayStatus --"},
    {KIND(enReqTenpayOrder), Keep::None, "--enReqTenpayOrder --"},
    {KIND(enReqNotifyPaySuccess), Keep::None, "--enReqNotifyPaySuccess --"},
    {KIND(enReqconsumeReward), Keep::Any, "--enReqconsumeReward save consumeRewardDic--"},
    {KIND(enReqconsumeRewardXin), Keep::Any, "--enReqconsumeRewardXin save consumeRewarDicXin--"},
    {KIND(enReqActiveCode), Keep::Any, "--enReqActiveCode get--"},
    {KIND(enReqUCIDWithSid), Keep::Any},
    {KIND(enReqPackExtFr)},
    {KIND(enReqPayForBaoRuan), Keep::Any},
    {KIND(enReqGetnetServerURL)},
    {KIND(enReqGetnetServerURL1), Keep::Any, nullptr, "--enReqGetnetServerURL1"},
    {KIND(enReqGetNormalEnemy), Keep::Any, "--enReqGetNormalEnemy get--"},
    {KIND(enReqGetNormalRank), Keep::Any, "--enReqGetNormalRank get--"},
    {KIND(enReqGetBenefitExchg), Keep::Any, "--enReqGetBenefitExchg get--"},
    {KIND(enReqPvplayer), Keep::Any, "--enReqPvplayer get--"},
    {KIND(enReqReqhudongrewardlist), Keep::Any, "--enReqReqhudongrewardlist get--"},
    {KIND(enReqGethudongreward), Keep::Any, "--enReqGethudongreward get--"},
    {KIND(enReqSthStartHero), Keep::Any},
    {KIND(enReqRankCharts), Keep::Any},
    {KIND(enReqRoomInfo), Keep::Any},
    {KIND(enReqLanVersion), Keep::Any},
    {KIND(enReqBuyNormalTimes), Keep::Any},
    {KIND(enReqUserActivity), Keep::Any},
};
// clang-format on

constexpr bool isIndexedByKind() {
    // Both the number of rows seen and the value that the next row must have. The first row
    // therefore proves that enReqNull is 0.
    int index = 0;
    for (const KindInfo& info : kKinds) {
        // The comparison uses the index from before the increment. Were the rows of enReqLogin and
        // enReqBind swapped, index 3 would meet the value 4 and the check would fail there.
        if (info.kind != index++)
            return false;
    }
    // Catches rows left off the end, which the loop cannot notice because the rows that are
    // present still match. With one row too few, index stops one short of kReqTypeCount.
    return index == kReqTypeCount;
}
// Runs during compilation and costs nothing in the game. A new kind needs its row at the matching
// place before the program builds again.
static_assert(isIndexedByKind());

} // namespace

// The kind must be below kReqTypeCount, as the index is used unchecked. The row is static and
// constant, so the reference stays valid for the whole run.
const KindInfo& kindInfo(enReqType kind) {
    return kKinds[kind];
}
