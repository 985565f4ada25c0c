/*
 * Reads replies kept by m_protocol and hands them on as plain structures or text. A request such
 * as noticRequest goes out first, and the getters then work on whatever reply is held at that
 * moment. Web notices and card notices are kept in m_state between calls, while push messages and
 * the single texts are read anew each time.
 */
#include "Data/Store/StoreState.h"

#include "engine/Text.h"

// Login notices, push messages, the announcements of drawn cards, and the texts of the login reply.

namespace {

constexpr std::size_t kPushMessageBytes = 999;
constexpr std::size_t kAwardTextBytes = 254;

} // namespace

bool CGameData::noticRequest() {
    return forward(&GameData::noticeRequest);
}

// Without force, a filled list is returned as it stands and the reply is not looked at. An empty
// list does not count as kept, so the next call reads the reply again.
std::vector<CWebInfo> CGameData::getWebInfoArr(bool force) {
    STORE_DEBUG("--- begin getWebInfoArr ---");
    std::vector<CWebInfo>& notices = m_state->webInfos;
    if (!force && !notices.empty()) {
        STORE_DEBUG("m_pWebInfoArr->count():%d", static_cast<int>(notices.size()));
        return notices;
    }
    // Clearing before the reply is checked means that an empty reply yields an empty list, not the
    // notices of an earlier one.
    notices.clear();
    const JsonReader reply = m_protocol->getNoticeDic();
    if (reply.empty()) {
        STORE_DEBUG("noticedic is empty");
        return notices;
    }
    const JsonReader web = reply["web"];
    STORE_DEBUG("array.size:%d", web.size());
    for (const JsonReader item : web.elements())
        notices.push_back({item["type"].asInt(), item["data"].asText(), item["title"].asText()});
    STORE_DEBUG("--- end getWebInfoArr ---");
    return notices;
}

std::vector<PushInfo> CGameData::getPushInfo() const {
    STORE_DEBUG("--begin CGameData::getPushInfo");
    const JsonReader pushes = m_protocol->getCfgDic()["dungeon"]["push_list"];
    STORE_DEBUG("CfgDic[dungeon][push_list].size:%d", pushes.size());
    std::vector<PushInfo> result;
    // The limit counts bytes, not characters: a message of 1200 bytes is cut to its first 999.
    for (const JsonReader item : pushes.elements())
        result.push_back({engine::firstBytes(item["msg"].asView(), kPushMessageBytes), item["time"].asInt()});
    return result;
}

std::vector<ActiveCode> CGameData::GetCardNotice() {
    const JsonReader messages = m_protocol->GetSthStartHero()["msgList"];
    if (messages.empty())
        return {};
    for (const JsonReader item : messages.elements()) {
        if (item.empty())
            continue;
        ActiveCode notice;
        notice.cardId = cidStringToInt(item["cardId"].asView());
        notice.level = item["type"].asInt();
        notice.name = item["nickName"].asText();
        m_state->cardNotices.push_back(std::move(notice));
    }
    return m_state->cardNotices;
}

std::string CGameData::getNoticeString() const {
    return m_protocol->getNoticeStr();
}

// An empty text from the protocol becomes nullopt, so a caller that gets a value has something to
// show.
std::optional<std::string> CGameData::getNoticeInviteAward() const {
    const std::string award = m_protocol->getNoticeInviteAward();
    return award.empty() ? std::nullopt : std::optional(engine::firstBytes(award, kAwardTextBytes));
}

std::string CGameData::getNoticeGiftString() const {
    return m_protocol->getNoticeGiftStr();
}

std::string CGameData::getLendInfo() const {
    return m_protocol->getLendInfo();
}
