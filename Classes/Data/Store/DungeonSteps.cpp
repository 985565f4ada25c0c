/*
 * Turns the reply to entering a dungeon into a list of waves and keeps it in m_state->steps. Each
 * monster is put together from three places: the wave entry gives drops and the first attack turn,
 * the monster configuration gives the fighting values, and the card configuration gives ctype. The
 * functions at the end pass the available stone kinds to and from m_state->stones.
 */
#include "Data/Store/StoreState.h"
#include "engine/Text.h"

// The waves of the room being fought, and the stone kinds that its board may deal.

std::vector<CDgStepInfo> CGameData::getDgStepInfo(bool force) {
    STORE_DEBUG("--- begin getDgStepInfo ---");
    std::vector<CDgStepInfo>& steps = m_state->steps;
    // A list built earlier is returned again until force is set, so a new room needs force or it
    // would show the previous room's waves. An empty list is rebuilt on every call.
    if (!force && !steps.empty()) {
        STORE_DEBUG("return m_pDgStepArr");
        return steps;
    }
    steps.clear();
    const JsonReader config = m_protocol->getCfgDic();
    const JsonReader kinds = config["monster"];
    const JsonReader cards = config["card"];
    const JsonReader waves = m_protocol->getEnterDgDic()["steps_info"];
    STORE_DEBUG("stepArr.size:%d", waves.size());
    for (const JsonReader wave : waves.elements()) {
        CDgStepInfo step;
        step.gold_box = wave["gold_box"].asInt();
        STORE_DEBUG("monsterArr.size():%d", wave["monsters"].size());
        for (const JsonReader entry : wave["monsters"].elements()) {
            CDgMonsterInfo monster;
            const JsonReader drop = entry["drop_cid"];
            // Without a drop the monster keeps the initial values of drop_cid and drop_lv.
            if (!drop.isNull()) {
                monster.drop_cid = static_cast<std::int16_t>(cidStringToInt(drop.asView()));
                monster.drop_lv = static_cast<std::uint16_t>(entry["drop_lv"].asInt());
            }
            // This amount belongs to the wave entry. It is separate from drop_gold, which is read
            // from the monster's configuration below.
            monster.stepDropGold = entry["drop_gold"].asInt();
            STORE_DEBUG("drop_cid:%d", monster.drop_cid);
            STORE_DEBUG("drop_lv:%d", monster.drop_lv);
            STORE_DEBUG("drop_gold:%d", monster.stepDropGold);
            STORE_DEBUG("mid:%s", entry["mid"].asText().c_str());
            // A monster that the configuration does not know is left out.
            const JsonReader kind = kinds[entry["mid"].asView()];
            if (kind.empty())
                continue;
            monster.attack = static_cast<std::uint16_t>(kind["attack"].asInt());
            monster.attack_turn = static_cast<std::uint16_t>(kind["attack_turn"].asInt());
            monster.defense = kind["defense"].asInt();
            monster.drop_exp = kind["drop_exp"].asInt();
            monster.drop_gold = kind["drop_gold"].asInt();
            monster.hp = kind["hp"].asInt();
            const JsonReader cid = kind["cid"];
            // The textual id serves twice: "12_card" is stored as 12, and the same text is the key
            // into the card table for ctype.
            monster.cid = static_cast<std::int16_t>(cidStringToInt(cid.asView()));
            monster.ctype = static_cast<std::uint8_t>(cards[cid.asView()]["ctype"].textAsInt());
            // Comes from the wave entry, so two monsters of the same kind can start on different
            // turns while sharing attack_turn.
            monster.init_attack_turn = static_cast<std::uint16_t>(entry["init_attack_turn"].asInt());
            STORE_DEBUG("attack:%d", monster.attack);
            STORE_DEBUG("turn:%d", monster.attack_turn);
            STORE_DEBUG("defense:%d", monster.defense);
            STORE_DEBUG("cid:%d", monster.cid);
            STORE_DEBUG("drop_exp:%d", monster.drop_exp);
            STORE_DEBUG("drop_gold:%d", monster.drop_gold);
            STORE_DEBUG("hp:%d", monster.hp);
            STORE_DEBUG("ctype:%d", monster.ctype);
            STORE_DEBUG("init_attack_turn:%d", monster.init_attack_turn);
            step.monsters.push_back(monster);
        }
        // A wave is added even if none of its monsters was known, which keeps positions in the
        // list equal to those in the reply.
        steps.push_back(std::move(step));
    }
    STORE_DEBUG("--- end getDgStepInfo ---");
    // Callers get a copy, so changing it does not alter the stored waves.
    return steps;
}

CAvailDiamond CGameData::getCurAvailDiamond() const {
    return m_state->stones;
}

void CGameData::setCurAvailDiamond(std::uint8_t count, const DiamondKinds& kinds) {
    m_state->stones.set(count, kinds);
}

void CGameData::setDiamondAllAvail() {
    m_state->stones.setAllAvail();
}
