/*
 * Shows the realms in the store's "servers" list and moves the stored account and the server
 * address over to a chosen one. DefaultRealm and RealmSelect only display and report taps; the
 * change itself happens in switchRealm, which neither of them calls. A realm is known everywhere
 * by its place in the list, and that number also ends the settings keys of its account, so
 * reordering the list would pair kept accounts with other realms.
 */
#include "Main/RealmSelect.h"

#include "Common/Motion.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

using engine::Vec2;

namespace {
constexpr const char* kTag = "GameData";
constexpr Vec2 kBoxItemAt{450, 480};
constexpr Vec2 kBoxMenuAt{-120, 0};
constexpr int kBoxMenuZ = 8;
constexpr engine::Size kBoxTextBox{520, 0};
constexpr float kBoxFontSize = 32;
constexpr Vec2 kRealmNameAt{220, 40};
constexpr Vec2 kChooseAt{450, 40};
constexpr engine::Color kChooseColor{255, 255, 0};

constexpr Vec2 kListBackAt{320, 480};
constexpr float kListBackStretch = 1.3F;
constexpr Vec2 kListMenuAt{300, 400};
constexpr float kRowSpacing = 100;
constexpr float kEntryFontSize = 32;
/// The engine's default font.
constexpr const char* kEntryFont = "";
constexpr float kAwayX = -1000;

constexpr const char* kDefaultPlatform = "qz";

JsonReader realmList() {
    return CGameData::Inst()->getRealms()["servers"];
}
} // namespace

DefaultRealm::DefaultRealm(std::function<void()> pressed, int realm) {
    const JsonReader servers = realmList();
    if (servers.empty())
        return;
    // Seen as unsigned, a negative number becomes a huge one, so this single test catches -1 as
    // well as a number past the end; both fall back to the first realm.
    if (static_cast<unsigned>(realm) >= static_cast<unsigned>(servers.size()))
        realm = 0;
    const std::string name = servers.at(realm)["name"].asText();

    auto item = engine::make<engine::MenuItem>(
        engine::MenuItem::Looks{engine::Sprite::fromFile("realm1.png"), engine::Sprite::fromFile("realm1.png")},
        std::move(pressed));
    item->setPosition(kBoxItemAt);
    auto nameLabel =
        item->addChild(TextNode::shadowed(localized(name), kBoxTextBox, engine::Align::Centre, kBoxFontSize), 2);
    nameLabel->setPosition(kRealmNameAt);
    auto choose = item->addChild(
        TextNode::shadowed(localized("arenachoose"), kBoxTextBox, engine::Align::Centre, kBoxFontSize, kChooseColor),
        3);
    choose->setPosition(kChooseAt);

    auto menu = addChild(engine::make<engine::Menu>(std::vector{item}), kBoxMenuZ);
    menu->setPosition(kBoxMenuAt);
}

RealmSelect::RealmSelect(Answer<RealmSelectRet> answer) : m_answer(std::move(answer)) {
    auto back = addChild(engine::Sprite::fromFile("realm2.png"), -1);
    back->setPosition(kListBackAt);
    back->setScaleY(kListBackStretch);

    const JsonReader servers = realmList();
    std::vector<engine::Ref<engine::MenuItem>> entries;
    for (int realm = 0; realm < std::min(servers.size(), kMaxRealms); ++realm) {
        auto text =
            engine::make<engine::Label>(localized(servers.at(realm)["name"].asView()), kEntryFont, kEntryFontSize);
        auto entry = engine::make<engine::MenuItem>(engine::MenuItem::Looks{text}, [this, realm] { cbList(realm); });
        entry->setTag(realm);
        // Rows are stacked upwards: realm 0 stands at the menu's own position and realm 4 stands
        // 400 points above it.
        entry->setPosition({0, kRowSpacing * static_cast<float>(realm)});
        entries.push_back(entry);
    }
    auto menu = addChild(engine::make<engine::Menu>(entries));
    menu->setPosition(kListMenuAt);
}

void RealmSelect::cbList(int realm) {
    m_ret.index = realm;
    // The list slides off to the left at its own height and is not removed here.
    slideIn(*this, {kAwayX, position().y});
    m_answer(m_ret);
}

void switchRealm(int realm) {
    engine::Settings& stored = engine::settings();
    const std::string loginName = stored.getString("loginName");
    LOG_TRACE("cbRealmSelect---loginName = %s", engine::masked(loginName).c_str());
    // The number of the realm being left must be read before realmIndex is overwritten below.
    // Going from 0 to 2 files the account under loginName0 and platform0, then takes loginName2
    // and platform2. Choosing the same realm again writes and reads the same keys, so the account
    // stays.
    const std::string left = stored.getString("realmIndex", "0");
    stored.setString("loginName" + left, loginName);
    stored.setString("platform" + left, stored.getString("platform", kDefaultPlatform));
    stored.setInt("realmIndex", realm);

    const std::string number = std::to_string(realm);
    const std::string comingBack = stored.getString("loginName" + number);
    LOG_TRACE("----------cbRealmSelect---loginName = %s", engine::masked(comingBack).c_str());
    stored.setString("loginName", comingBack);
    stored.setString("platform", stored.getString("platform" + number, kDefaultPlatform));
    stored.flush();

    LOG_DEBUG(kTag, "rs->index=%d", realm);
    // The realm must be a valid place in the list held now, as the numbers reported by RealmSelect
    // are when its list is still the current one.
    const std::string url = realmList().at(realm)["url"].asText();
    LOG_DEBUG(kTag, "url=%s", url.c_str());
    CGameData::Inst()->Setnet(url);
}
