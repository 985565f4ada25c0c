/*
 * Holds the fixed catalogue of active and automatic skills and looks them up by id. Each table is
 * indexed directly by the id, so a lookup is one range check and one array access, and the records
 * returned are the table's own entries. ActiveSkills.cpp builds orders, usability and cool-downs
 * on these records, but takes the effect from its own id ranges, so the two have to be changed
 * together. The single CSkillLib object only gives access, as the tables are constants outside it.
 */
#include "Rules/CSkillLib.h"

#include "engine/Numeric.h"

#include <array>

namespace {

// One row of either table. A row's position is its id, and the numbers at the row ends are only
// comments, so a row inserted in the middle would shift every later id and with it the meaning of
// ids in cards and in the effect ranges. New skills belong at the end, along with a higher count.
// With fewer rows than the count, the array would still compile and end in zeroed records with a
// null key; with more, it would not compile.
template <class Info>
struct Entry {
    // Points to a string literal, which lasts as long as the program, so callers may keep it and
    // must not free it.
    const char* key;
    // Values are matched by position, so two whole numbers in the wrong order still compile. Row
    // 30 reads: cool-down 25, top level 16, all targets 1, element 6, param 2, value 0.15, turns
    // 0, kind 2. The kind does not settle the effect: row 59 has kind 0, yet skillEffect makes it
    // a full heal with gravity.
    Info info;
};

// Cool-down, top level, all targets, element, param, value, turns, kind.
constexpr std::array<Entry<CManSkillInfo>, CSkillLib::kManSkillCount> kManSkills{{
    {"", {0, 0, 0, 0, 0, 0, 0, 0}},                     // 0
    {"chiyan", {10, 6, 1, 2, 1, 3, 0, 1}},              // 1
    {"yanliuxing", {20, 11, 1, 2, 1, 5, 0, 1}},         // 2
    {"lieyanfentian", {30, 21, 1, 2, 1, 10, 0, 1}},     // 3
    {"jiliu", {10, 6, 1, 1, 1, 3, 0, 1}},               // 4
    {"shuiyuezhan", {20, 11, 1, 1, 1, 5, 0, 1}},        // 5
    {"shuilongkuangtao", {30, 21, 1, 1, 1, 10, 0, 1}},  // 6
    {"zhendi", {10, 6, 1, 3, 1, 3, 0, 1}},              // 7
    {"liediren", {20, 11, 1, 3, 1, 5, 0, 1}},           // 8
    {"dadikuangxiao", {30, 21, 1, 3, 1, 10, 0, 1}},     // 9
    {"leiji", {10, 6, 1, 4, 1, 3, 0, 1}},               // 10
    {"tianjianzhan", {20, 11, 1, 4, 1, 5, 0, 1}},       // 11
    {"tianjianshenwei", {30, 21, 1, 4, 1, 10, 0, 1}},   // 12
    {"anyue", {10, 6, 1, 5, 1, 3, 0, 1}},               // 13
    {"luocharen", {20, 11, 1, 5, 1, 5, 0, 1}},          // 14
    {"shenguiluanwu", {30, 21, 1, 5, 1, 10, 0, 1}},     // 15
    {"liannu", {30, 16, 0, 6, 1, 10, 0, 1}},            // 16
    {"chuanyunjian", {30, 21, 0, 6, 1, 15, 0, 1}},      // 17
    {"lianzhujian", {10, 6, 0, 6, 1, 10, 0, 1}},        // 18
    {"lienukuangtao", {30, 16, 0, 6, 1, 30, 0, 1}},     // 19
    {"tujihuo", {10, 6, 1, 2, 1000, 1, 0, 1}},          // 20
    {"jixihuo", {25, 16, 1, 2, 3000, 1, 0, 1}},         // 21
    {"tujishui", {10, 6, 1, 1, 1000, 1, 0, 1}},         // 22
    {"jixishui", {25, 16, 1, 1, 3000, 1, 0, 1}},        // 23
    {"tujimu", {10, 6, 1, 3, 1000, 1, 0, 1}},           // 24
    {"jiximu", {25, 16, 1, 3, 3000, 1, 0, 1}},          // 25
    {"tujiguang", {10, 6, 1, 4, 1000, 1, 0, 1}},        // 26
    {"jixiguang", {25, 16, 1, 4, 3000, 1, 0, 1}},       // 27
    {"tujian", {10, 6, 1, 5, 1000, 1, 0, 1}},           // 28
    {"jixian", {25, 16, 1, 5, 3000, 1, 0, 1}},          // 29
    {"luochahou", {25, 16, 1, 6, 2, 0.15f, 0, 2}},      // 30
    {"guiwangpaoxiao", {30, 16, 1, 6, 2, 0.3f, 0, 2}},  // 31
    {"cuidu", {15, 6, 1, 6, 1, 1, 0, 5}},               // 32
    {"mengdu", {20, 6, 1, 6, 1, 2, 0, 5}},              // 33
    {"shigujudu", {20, 6, 1, 6, 1, 5, 0, 5}},           // 34
    {"weixia", {15, 6, 1, 6, 4, 3, 3, 3}},              // 35
    {"weiya", {25, 6, 1, 6, 4, 5, 5, 3}},               // 36
    {"pojia", {15, 8, 1, 6, 5, 0.5f, 5, 4}},            // 37
    {"moyanrongjin", {17, 8, 1, 6, 5, 0.75f, 5, 4}},    // 38
    {"zhiliaoshu", {10, 6, 1, 6, 300, 1, 0, 6}},        // 39
    {"zhiyushu", {10, 6, 1, 6, 500, 1, 0, 6}},          // 40
    {"huichunshu", {10, 8, 1, 6, 2000, 1, 0, 6}},       // 41
    {"qingnangmishu", {20, 11, 1, 6, 65535, 1, 0, 6}},  // 42
    {"guiyuanshu", {10, 6, 1, 6, 6, 5, 0, 6}},          // 43
    {"mingliaoshu", {20, 11, 1, 6, 6, 10, 0, 6}},       // 44
    {"baguazhen", {20, 6, 1, 6, 7, 0.5f, 3, 7}},        // 45
    {"renwangdun", {20, 16, 1, 6, 7, 0.5f, 5, 7}},      // 46
    {"chenzhouhuo", {11, 7, 0, 0, 2, 0, 0, 8}},         // 47
    {"chenzhouan", {11, 7, 0, 0, 5, 0, 0, 8}},          // 48
    {"weiyingshui", {11, 7, 0, 2, 0, 0, 0, 8}},         // 49
    {"weiyingguang", {11, 7, 0, 5, 0, 0, 0, 8}},        // 50
    {"huanrihuo", {9, 5, 0, 1, 2, 0, 0, 8}},            // 51
    {"huanrishui", {9, 5, 0, 3, 1, 0, 0, 8}},           // 52
    {"huanrimu", {9, 5, 0, 2, 3, 0, 0, 8}},             // 53
    {"huanriguang", {9, 5, 0, 5, 4, 0, 0, 8}},          // 54
    {"huanrian", {9, 5, 0, 4, 5, 0, 0, 8}},             // 55
    {"beishui", {11, 7, 0, 6, 6, 0, 0, 9}},             // 56
    {"luanshi", {15, 11, 0, 6, 6, 5, 0, 10}},           // 57
    {"luanshitianxia", {20, 16, 0, 6, 6, 10, 0, 10}},   // 58
    {"guaguliaoshang", {20, 11, 1, 6, 2, 0.05f, 0, 0}}, // 59
    {"huifushui", {11, 7, 0, 0, 1, 0, 0, 8}},           // 60
    {"huifumu", {11, 7, 0, 0, 3, 0, 0, 8}},             // 61
    {"huifuguang", {11, 7, 0, 0, 4, 0, 0, 8}},          // 62
    {"muhuifu", {11, 7, 0, 3, 0, 0, 0, 8}},             // 63
    {"shuihuifu", {11, 7, 0, 1, 0, 0, 0, 8}},           // 64
    {"guanghuifu", {11, 7, 0, 4, 0, 0, 0, 8}},          // 65
    {"feidanshui", {15, 6, 1, 1, 20000, 1, 0, 1}},      // 66
    {"feidanhuo", {15, 6, 1, 2, 20000, 1, 0, 1}},       // 67
    {"feidanmu", {15, 6, 1, 3, 20000, 1, 0, 1}},        // 68
    {"feidanguang", {15, 6, 1, 4, 20000, 1, 0, 1}},     // 69
    {"feidanan", {15, 6, 1, 5, 20000, 1, 0, 1}},        // 70
    {"cannonshui", {20, 6, 1, 1, 30000, 1, 0, 1}},      // 71
    {"cannonhuo", {20, 6, 1, 2, 30000, 1, 0, 1}},       // 72
    {"cannonmu", {20, 6, 1, 3, 30000, 1, 0, 1}},        // 73
    {"cannonguang", {20, 6, 1, 4, 30000, 1, 0, 1}},     // 74
    {"cannonan", {20, 6, 1, 5, 30000, 1, 0, 1}},        // 75
    {"tiankongshui", {10, 6, 1, 1, 1, 5, 0, 1}},        // 76
    {"tiankonghuo", {10, 6, 1, 2, 1, 5, 0, 1}},         // 77
    {"tiankongmu", {10, 6, 1, 3, 1, 5, 0, 1}},          // 78
    {"tiankongguang", {10, 6, 1, 4, 1, 5, 0, 1}},       // 79
    {"tiankongan", {10, 6, 1, 5, 1, 5, 0, 1}},          // 80
}};

// Kind, element, category, value.
constexpr std::array<Entry<CAutoSkillInfo>, CSkillLib::kAutoSkillCount> kAutoSkills{{
    {"", {0, 0, 0, 0}},                    // 0
    {"jianjiahuo", {1, 2, 0, 1.5f}},       // 1
    {"jianjiashui", {1, 1, 0, 1.5f}},      // 2
    {"jianjiamu", {1, 3, 0, 1.5f}},        // 3
    {"jianjiaguang", {1, 4, 0, 1.5f}},     // 4
    {"jianjiaan", {1, 5, 0, 1.5f}},        // 5
    {"jingruihuo", {1, 2, 0, 2}},          // 6
    {"jingruishui", {1, 1, 0, 2}},         // 7
    {"jingruimu", {1, 3, 0, 2}},           // 8
    {"jingruiguang", {1, 4, 0, 2}},        // 9
    {"jingruian", {1, 5, 0, 2}},           // 10
    {"jushouhuo", {4, 2, 0, 0.7f}},        // 11
    {"jushoushui", {4, 1, 0, 0.7f}},       // 12
    {"jushoumu", {4, 3, 0, 0.7f}},         // 13
    {"jushouguang", {4, 4, 0, 0.7f}},      // 14
    {"jushouan", {4, 5, 0, 0.7f}},         // 15
    {"jintanghuo", {4, 2, 0, 0.5f}},       // 16
    {"jintangshui", {4, 1, 0, 0.5f}},      // 17
    {"jintangmu", {4, 3, 0, 0.5f}},        // 18
    {"jintangguang", {4, 4, 0, 0.5f}},     // 19
    {"jintangan", {4, 5, 0, 0.5f}},        // 20
    {"panshi", {5, 0, 0, 0.9f}},           // 21
    {"moshou", {5, 0, 0, 0.8f}},           // 22
    {"neijing", {2, 1, 0, 1.5f}},          // 23
    {"bencao", {2, 1, 0, 2}},              // 24
    {"yeyan", {3, 1, 0, 0.5f}},            // 25
    {"yuyan", {3, 1, 0, 2}},               // 26
    {"longpo", {6, 0, 0, 0.7f}},           // 27
    {"zhenlongpo", {6, 0, 0, 0.4f}},       // 28
    {"yanzhi", {7, 0, 0, 5}},              // 29
    {"shiguang", {7, 0, 0, 10}},           // 30
    {"yongheng", {7, 0, 0, 15}},           // 31
    {"geyingwuyan", {2, 1, 0, 3}},         // 32
    {"luangefengwu", {2, 1, 0, 5}},        // 33
    {"wujinyuyan", {3, 1, 0, 5}},          // 34
    {"wuxiekeji", {5, 0, 0, 0.7f}},        // 35
    {"zhanshizhinu", {1, 6, 5, 2}},        // 36
    {"mengjiangxuetong", {8, 6, 2, 1.5f}}, // 37
    {"baihualiaoluan", {1, 6, 3, 2}},      // 38
    {"longzhixue", {1, 6, 5, 2.5f}},       // 39
    {"longqishishi", {8, 6, 1, 2}},        // 40
    {"longqishinu", {1, 6, 1, 2.5f}},      // 41
    {"sikaha", {8, 6, 2, 2.5f}},           // 42
    {"businiao", {8, 6, 2, 2.5f}},         // 43
    {"shenlangpaoxiao", {1, 6, 2, 2.5f}},  // 44
    {"waerjili", {1, 6, 3, 2.5f}},         // 45
    {"shendaoyan", {1, 6, 6, 2}},          // 46
}};

// The guard in front of each table access. It works for both tables, whose types differ in record
// and length. The size is taken as a signed number, so the comparison with a signed id is plain,
// and the first test stops negative ids before they could index in front of the array.
template <class Table>
bool holds(const Table& table, int id) {
    return id >= 0 && id < std::ssize(table);
}

} // namespace

// Each skill level takes one turn off, and level 1 has the full base, hence the 1 added. For skill
// 1, with base 10, level 1 gives 11 - 1 = 10 turns and its top level 6 gives 5. The level is not
// limited to the record's top level here, so a caller with a higher one gets a shorter time.
int CManSkillInfo::coolDown(int skillLevel) const {
    return engine::saturatedDifference(m_cdBase + 1, skillLevel);
}

// The object is created on the first call and shared from then on. Callers get a pointer to const
// that stays valid until the program ends its static objects, and they must not delete it.
const CSkillLib* CSkillLib::Ins() {
    static const CSkillLib catalogue;
    return &catalogue;
}

// Null for an id outside the table, which includes kNoSkill. A result that is not null does not
// yet mean a usable skill: id 0 has a record of zeros, for which skillEffect gives None. The
// pointer leads into the constant table, so it may be kept, and two lookups of one id give the
// same address.
const CManSkillInfo* CSkillLib::getManSkill(int id) const {
    return holds(kManSkills, id) ? &kManSkills[id].info : nullptr;
}

// Follows the same rules as getManSkill but counts its ids separately: 30 is one skill here and
// quite another in the active table, so an id has to be used with the lookup of its own kind.
const CAutoSkillInfo* CSkillLib::getAutoSkill(int id) const {
    return holds(kAutoSkills, id) ? &kAutoSkills[id].info : nullptr;
}

// Static, so no catalogue object is needed. An id outside the table gives null and not an empty
// text, so test the result before making a std::string of it.
const char* CSkillLib::manSkillKey(int id) {
    return holds(kManSkills, id) ? kManSkills[id].key : nullptr;
}

// Null here too for an id outside the automatic table, whose last row is 46; an active id such as
// 59 finds nothing.
const char* CSkillLib::autoSkillKey(int id) {
    return holds(kAutoSkills, id) ? kAutoSkills[id].key : nullptr;
}
