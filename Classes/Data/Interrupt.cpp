/*
 * Keeps one dungeon battle's entry and progress both in memory and in the settings, so that a
 * battle cut short can be picked up by a later run. inst() builds the shared object and has init()
 * load it. The setters then change a field and its stored copy together, so Read() gives back what
 * was last set. The texts with a byte limit are cut on the way in and on the way out.
 */
#include "Data/Interrupt.h"

#include "Data/Records/Limits.h"
#include "engine/Settings.h"
#include "engine/Text.h"

using namespace engine;

namespace {

constexpr std::size_t kIdBytes = 9;
constexpr std::size_t kHelperTypeBytes = 15;

constexpr const char* kInProgressKey = "isInter";
constexpr const char* kStepKey = "iCurStep";
constexpr const char* kBackgroundKey = "GBimage";
constexpr const char* kDungeonTypeKey = "m_szDgType";
constexpr const char* kFloorKey = "floorid";
constexpr const char* kRoomKey = "roomid";
constexpr const char* kGoldKey = "isInterGold";
constexpr const char* kCratesKey = "CrateDrops";

/// The stored form of the helper: hands each field, with its key, to one of the two visitors.
void visitHelper(CFriendHelpInfo& helper, const auto& visitText, const auto& visitNumber) {
    // Loading and storing both go through this list, so a field added here is handled in both
    // directions under one key. The helper is taken by non-const reference because both text
    // visitors write to it.
    visitText("name", helper.name, kShortTextBytes);
    visitText("pHelperInfofid", helper.fid, kShortTextBytes);
    visitText("type", helper.type, kHelperTypeBytes);
    visitNumber("gacha_pt", helper.gacha_pt);
    visitNumber("country", helper.country);
    visitNumber("lv", helper.lv);
    visitNumber("leadercard_cid", helper.leaderCid);
    visitNumber("leadercardlv", helper.leaderLv);
    visitNumber("sk_lv", helper.leaderSkLv);
}

void loadText(const char* key, std::string& field, std::size_t limit) {
    field = firstBytes(settings().getString(key), limit);
}

// Cuts the field itself before storing it, so memory holds the same text that a later loadText
// would return.
void cutAndStoreText(const char* key, std::string& field, std::size_t limit) {
    field = firstBytes(field, limit);
    settings().setString(key, field);
}

void storeAndFlush(const char* key, int value) {
    settings().setInt(key, value);
    settings().flush();
}

} // namespace

Interrupt* Interrupt::inst() {
    // The lambda runs once, on the first call. init() and Read() must not call inst(), since
    // re-entering this initialisation is undefined behaviour.
    static Interrupt instance = [] {
        Interrupt loaded;
        loaded.init();
        return loaded;
    }();
    return &instance;
}

void Interrupt::init() {
    m_bInter = settings().getBool(kInProgressKey);
    // Without a battle in progress the other stored values are ignored, and a new object keeps its
    // defaults.
    if (m_bInter)
        Read();
}

void Interrupt::Read() {
    const Settings& stored = settings();
    loadText(kRoomKey, m_szRoomId, kIdBytes);
    loadText(kFloorKey, m_szFloorId, kIdBytes);
    m_iCurStep = stored.getInt(kStepKey);
    m_szDgType = stored.getString(kDungeonTypeKey);
    m_iBgImage = stored.getInt(kBackgroundKey);
    m_bInter = stored.getBool(kInProgressKey);
    m_iInterGold = stored.getInt(kGoldKey);
    m_iCrateDrops = stored.getInt(kCratesKey);
    // T is deduced for each number, so the stored int is cast to that field's own type.
    visitHelper(m_pHelperInfo, loadText,
                [&]<class T>(const char* key, T& field) { field = static_cast<T>(stored.getInt(key)); });
}

void Interrupt::isInterruot(bool inProgress) {
    m_bInter = inProgress;
    // Only the flag changes: ending a battle leaves its ids, step and gold stored until they are
    // overwritten.
    settings().setBool(kInProgressKey, inProgress);
    settings().flush();
}

void Interrupt::setPostBody(const std::string& dungeonType, const std::string& floorId, const std::string& roomId,
                            const CFriendHelpInfo& helper) {
    m_szDgType = dungeonType;
    m_szFloorId = floorId;
    m_szRoomId = roomId;
    m_pHelperInfo = helper;
    settings().setString(kDungeonTypeKey, m_szDgType);
    cutAndStoreText(kFloorKey, m_szFloorId, kIdBytes);
    cutAndStoreText(kRoomKey, m_szRoomId, kIdBytes);
    // Works on the member copy, so the caller's helper keeps its uncut texts. The single flush
    // comes after the whole entry is written.
    visitHelper(m_pHelperInfo, cutAndStoreText, [](const char* key, int value) { settings().setInt(key, value); });
    settings().flush();
}

void Interrupt::setGBimage(int background) {
    m_iBgImage = background;
    storeAndFlush(kBackgroundKey, background);
}

void Interrupt::setICurStep(int step) {
    m_iCurStep = step;
    storeAndFlush(kStepKey, step);
}

void Interrupt::setInterGold(int gold) {
    // Replaces the amount instead of adding to it: 30 and then 50 leaves 50.
    m_iInterGold = gold;
    storeAndFlush(kGoldKey, gold);
}

void Interrupt::setCrateDrops(int crates) {
    m_iCrateDrops = crates;
    storeAndFlush(kCratesKey, crates);
}
