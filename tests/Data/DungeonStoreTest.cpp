/*
 * Checks how dungeon floors are built from the configuration, the player's progress and the
 * server's time, and how battle replies change them. The constructor configures floors whose
 * events and opening windows lie around one fixed moment, then logs in with progress at normal
 * floor 3, room 2. The floor lists are compared by order, status, time left and stamina cost after
 * events. Further tests follow a battle from entering a room, through the steps in the reply, to
 * the reward that moves the progress on.
 */
#include "tests/Data/StoreFixture.h"

#include "Data/TimeTransform.h"

namespace {

constexpr std::int64_t kNow = TestEngine::kStartTime;

std::string date(std::int64_t moment) {
    return TimeTransform::dateInFormat(moment, "%Y-%m-%d %H:%M:%S");
}

// Yields bare fields without braces, so that callers can place them among others; the comma before
// or after is theirs to write.
std::string window(std::int64_t from, std::int64_t to) {
    return "\"start_time\":\"" + date(from) + "\",\"end_time\":\"" + date(to) + "\"";
}

// Rooms are numbered from 1 and all cost the same stamina, so a difference in cost can only come
// from the floor's event.
std::string rooms(int count, int stamina) {
    std::string text = "\"rooms\":{";
    for (int j = 1; j <= count; ++j)
        text += std::string(j > 1 ? "," : "") + "\"" + std::to_string(j) + "\":{\"name\":\"r" + std::to_string(j) +
                "\",\"stamina\":" + std::to_string(stamina) + ",\"steps\":3}";
    return text + "}";
}

class DungeonStoreTest : public StoreFixture {
protected:
    // Floor 1 has the event that raises stamina and the others the one that lowers it; the window
    // of floor 3 is already over. Special floor 5 and weekly floor 1 are past their windows as
    // well, to show that the two kinds treat this differently. Weekly floor 2 has no window, and
    // its factor overflows any stamina field.
    DungeonStoreTest() {
        std::string normal;
        for (int i = 1; i <= 5; ++i) {
            const char* effect = i == 1 ? "up" : "down";
            const std::int64_t end = i == 3 ? kNow - 10 : kNow + 100;
            normal += std::string(i > 1 ? "," : "") + "\"" + std::to_string(i) + "\":{\"name\":\"f" +
                      std::to_string(i) + "\",\"dungeon_type\":\"" + std::to_string(i) + "\",\"effect\":{" +
                      window(kNow - 100, end) + ",\"number\":\"" + effect + "\"}," + rooms(5, 5) + "}";
        }
        configure(R"({"rc":0,"dungeon":{"normal":{)" + normal + R"(},
            "effect":{"up":{"name":"Up","type":{"stamina":1.5}},"down":{"name":"Down","type":{"stamina":0.5}},
                      "huge":{"type":{"stamina":1e300}}},
            "special":{"2":{"name":"s2",)" +
                  window(kNow - 100, kNow + 100) + "," + rooms(2, 4) + R"(},
                       "10":{"name":"s10",)" +
                  window(kNow - 100, kNow + 50) + R"(,"diamond_type":["1","3"],)" + rooms(1, 4) + R"(},
                       "5":{"name":"s5",)" +
                  window(kNow - 100, kNow - 50) + "," + rooms(1, 4) + R"(}},
            "weekly":{"1":{"name":"w1",)" +
                  window(kNow - 100, kNow - 50) + R"(,"effect":{"number":"down"},)" + rooms(1, 5) +
                  R"(},"2":{"effect":{"number":"huge"},)" + rooms(1, 5) + R"(}}},
            "monster":{"m1":{"attack":70000,"attack_turn":2,"hp":500,"cid":"8_card"}},
            "card":{"8_card":{"ctype":"4"}}})");
        login(R"({"rc":0,"server_now":1700000000,
            "user_dungeon_info":{"normal_current":{"floor_id":"3","room_id":"2","status":1},
                                 "special":{"2":{"status":2,"rooms":{"1":2}}}}})");
    }
};

TEST_F(DungeonStoreTest, ListsNormalFloorsUpToTheProgress) {
    const std::vector<CNmlDgInfo> floors = store.getNmlDgInfo();
    // Floors 4 and 5 lie beyond the progress and are left out. Floors 1 and 2 are listed as
    // cleared with all their rooms.
    ASSERT_EQ(floors.size(), 3u);
    EXPECT_EQ(floors[0].status, kDgStatusCleared);
    EXPECT_EQ(floors[0].rooms.size(), 5u);
    EXPECT_EQ(floors[0].rooms[0].stamina, 8); // 5 x 1.5, rounded up
    EXPECT_EQ(floors[1].rooms[0].stamina, 3); // 5 x 0.5, rounded up
    EXPECT_EQ(floors[1].effectName, "Down");
    EXPECT_EQ(floors[1].left, 100);
    EXPECT_EQ(floors[2].rooms[0].stamina, 5); // the event is over
    // On the current floor the rooms end at the current one: room 1 is cleared, and room 2 carries
    // the status 1 from the login.
    ASSERT_EQ(floors[2].rooms.size(), 2u);
    EXPECT_EQ(floors[2].rooms[0].status, kDgStatusCleared);
    EXPECT_EQ(floors[2].rooms[1].status, 1);
    EXPECT_EQ(floors[2].status, 1);
}

TEST_F(DungeonStoreTest, NeverMovesTheHighestPointBack) {
    answer("Battle.reward", R"({"rc":0,"dungeon_info":{"normal_current":{"floor_id":"3","room_id":"4","status":1}}})",
           [&] { store.dgEndRequest("normal", "3", "3"); });
    EXPECT_EQ(store.getNmlDgInfo()[2].rooms.size(), 4u);
    answer("Battle.reward", R"({"rc":0,"dungeon_info":{"normal_current":{"floor_id":"2","room_id":"1","status":0}}})",
           [&] { store.dgEndRequest("normal", "2", "1"); });
    const std::vector<CNmlDgInfo> floors = store.getNmlDgInfo();
    ASSERT_EQ(floors.size(), 3u);
    // Floor 2, room 1 lies before floor 3, room 4, so the position stays. The status of room 4 is
    // now 0, as in the later reply, not the 1 that came with the position.
    EXPECT_EQ(floors[2].rooms.size(), 4u);
    EXPECT_EQ(floors[2].rooms[3].status, 0);
}

TEST_F(DungeonStoreTest, ListsOpenSpecialFloorsThenEveryWeeklyFloor) {
    answer("Battle.getDungeonInfo", R"({"rc":0,"user_dungeon_info":{"special":{"2":{"status":2,"rooms":{"1":2}}}}})",
           [&] { store.reqRoomInfo(); });
    std::vector<CSpecialDgInfo> floors = store.getSpecialDgInfo();
    // Special floors 10 and 2 are open and 5 is closed; both weekly floors follow, whatever their
    // windows say.
    ASSERT_EQ(floors.size(), 4u);
    // As text "10" sorts before "2", so the numbers do not rise.
    EXPECT_EQ(floors[0].floorId, 10); // keys in byte order
    EXPECT_EQ(floors[0].diamondNum, 2);
    EXPECT_EQ(floors[0].diamondType[1], 3);
    EXPECT_EQ(floors[1].floorId, 2);
    // Floor 2 names no stone kinds, which stands for all of them.
    EXPECT_EQ(floors[1].diamondNum, kDiamondKindCount);
    EXPECT_EQ(floors[1].status, kDgStatusCleared);
    EXPECT_EQ(floors[1].rooms[0].status, kDgStatusCleared);
    EXPECT_EQ(floors[1].rooms[1].status, 0);
    EXPECT_EQ(floors[2].kind, kFloorKindWeekly);
    // The window ended 50 seconds ago, and the time left stops at 0 instead of going negative.
    EXPECT_EQ(floors[2].left, 0);
    EXPECT_EQ(floors[2].rooms[0].stamina, 3); // a weekly floor's event counts outside its window
    // 5 x 1e300 is held at the largest 16-bit value, not wrapped round as attack is.
    EXPECT_EQ(floors[3].rooms[0].stamina, 65535);
    EXPECT_TRUE(store.getIsNewSpecialRoomExist());

    // The end of a window is inclusive: floor 10 ends at kNow + 50 and is still listed then with 0
    // seconds left, and is gone one second later.
    store.setServerNow(kNow + 50);
    floors = store.getSpecialDgInfo();
    EXPECT_EQ(floors[0].floorId, 10);
    EXPECT_EQ(floors[0].left, 0);
    store.setServerNow(kNow + 51);
    EXPECT_EQ(store.getSpecialDgInfo()[0].floorId, 2);
}

TEST_F(DungeonStoreTest, CutsFloorNamesLaterThanRoomNames) {
    const std::string longName(200, 'n');
    configure(R"({"rc":0,"dungeon":{"normal":{"1":{"name":")" + longName + R"(","effect":{"number":"e"},
        "rooms":{"1":{"name":")" +
              longName + R"("}}}},"effect":{"e":{"name":")" + longName + R"("}}}})");
    const std::vector<CNmlDgInfo> floors = store.getNmlDgInfo();
    ASSERT_EQ(floors.size(), 1u);
    // Names of 200 characters are cut to 127 for floors and their events, but to 99 for rooms.
    EXPECT_EQ(floors[0].name.size(), 127u);
    EXPECT_EQ(floors[0].effectName.size(), 127u);
    EXPECT_EQ(floors[0].rooms.at(0).name.size(), 99u);
}

TEST_F(DungeonStoreTest, TellsAFirstClear) {
    EXPECT_EQ(store.getDgFloorStatus("normal", 2), kDgStatusCleared);
    // Floor 4 is past the current floor 3, yet it reads 1, the status of the current point, and
    // not 0.
    EXPECT_EQ(store.getDgFloorStatus("normal", 4), 1);
    EXPECT_EQ(store.getDgFloorStatus("special", 2), kDgStatusCleared);
    // A special floor without a record reads 0, and so does any floor of an unknown kind.
    EXPECT_EQ(store.getDgFloorStatus("special", 7), 0);
    EXPECT_EQ(store.getDgFloorStatus("other", 1), 0);

    // Floor 1 was cleared before it was entered, so passing it again is no first clear.
    store.enterDgRequest("normal", "1", "1", "F", "friend");
    EXPECT_FALSE(store.isFirstPass());
    store.enterDgRequest("normal", "3", "5", "F", "friend");
    // Floor 3 was still open when entered, and the reward moves the progress to floor 4, which
    // makes this its first clear.
    answer("Battle.reward", R"({"rc":0,"dungeon_info":{"normal_current":{"floor_id":"4","room_id":"1","status":0}}})",
           [&] { store.dgEndRequest("normal", "3", "5"); });
    EXPECT_TRUE(store.isFirstPass());
}

TEST_F(DungeonStoreTest, ReadsTheStepsOfTheRoomEntered) {
    answer("Battle.getMonster", R"({"rc":0,"steps_info":[
        {"gold_box":3,"monsters":[{"mid":"m1","drop_cid":"49_card","drop_lv":1,"init_attack_turn":3},
                                  {"mid":"m1","drop_cid":"49","init_attack_turn":2},{"mid":"nope"},
                                  {"mid":"m1","drop_lv":4,"drop_gold":9}]},
        {"monsters":[{"mid":"nope"}]}]})",
           [&] { store.enterDgRequest("normal", "1", "1", "F", "friend"); });
    const std::vector<CDgStepInfo> steps = store.getDgStepInfo(true);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].gold_box, 3);
    // Four monsters are listed, but "nope" has no configuration and is skipped. A step that loses
    // all its monsters stays in the list, empty, so the step count holds.
    ASSERT_EQ(steps[0].monsters.size(), 3u);
    EXPECT_EQ(steps[0].monsters[0].drop_cid, 49);
    EXPECT_EQ(steps[0].monsters[0].drop_lv, 1);
    EXPECT_EQ(steps[0].monsters[0].cid, 8);
    // The type comes from the card table, reached through the monster's cid of 8_card.
    EXPECT_EQ(steps[0].monsters[0].ctype, 4);
    EXPECT_EQ(steps[0].monsters[0].attack, 70000 % 65536);
    // "49" lacks the card suffix and therefore reads -1, while a monster without drop_cid reads 0.
    EXPECT_EQ(steps[0].monsters[1].drop_cid, -1);
    EXPECT_EQ(steps[0].monsters[2].drop_cid, 0);
    // The reply gives drop_lv 4, but with no card to drop the level is cleared; the gold is kept.
    EXPECT_EQ(steps[0].monsters[2].drop_lv, 0);
    EXPECT_EQ(steps[0].monsters[2].stepDropGold, 9);
    EXPECT_TRUE(steps[1].monsters.empty());

    server.on("Battle.getMonster", R"({"rc":0,"steps_info":[]})");
    store.enterDgRequest("normal", "1", "1", "F", "friend");
    // Without a forced rebuild the steps of the previous battle are returned, even though the new
    // reply has none.
    EXPECT_EQ(store.getDgStepInfo(false).size(), 2u);
    EXPECT_TRUE(store.getDgStepInfo(true).empty());
}

TEST(StoneKinds, MeansEveryKindForSixOrMore) {
    CAvailDiamond stones;
    stones.set(2, {4, 5, 0, 0, 0, 0});
    EXPECT_EQ(stones.diamondNum, 2);
    EXPECT_EQ(stones.diamondType[1], 5);
    // From six on, the list passed is disregarded and each kind appears once.
    stones.set(6, {5, 5, 5, 5, 5, 5});
    EXPECT_EQ(stones.diamondType, (DiamondKinds{0, 1, 2, 3, 4, 5}));
    // A count of 0 also means every kind, never none.
    stones.set(0, {});
    EXPECT_EQ(stones.diamondNum, kDiamondKindCount);
}

} // namespace
