/*
 * Holds JSON texts that are compiled into the program: the steps of two battles and a small set of
 * language texts. They are raw strings, so the compiler doesn't check their syntax and a mistake
 * shows up only when they are parsed. Keep them free of trailing commas, which parseJson refuses
 * under both of its rules.
 */
#pragma once

#include <string_view>

/// The tutorial's battles are fought without asking the server for their steps.
inline constexpr std::string_view kFirstTutorialSteps = R"({"steps_info": [
    {"monsters": [{"mid": "3_monster", "init_attack_turn": 3}]},
    {"monsters": [{"mid": "2_monster", "init_attack_turn": 3}]},
    {"monsters": [{"mid": "1_monster", "init_attack_turn": 3}]},
    {"monsters": [{"mid": "2_monster", "init_attack_turn": 2}]},
    {"monsters": [{"mid": "5_monster", "init_attack_turn": 3}]}
]})";

// Five steps again, but the first three hold three monsters each, making eleven in all. Only the
// first monster of the third step carries drop_cid and drop_lv, so code reading these members must
// cope with their absence.
inline constexpr std::string_view kSecondTutorialSteps = R"({"steps_info": [
    {"monsters": [{"mid": "2_monster", "init_attack_turn": 3},
                  {"mid": "2_monster", "init_attack_turn": 3},
                  {"mid": "2_monster", "init_attack_turn": 3}]},
    {"monsters": [{"mid": "1_monster", "init_attack_turn": 3},
                  {"mid": "1_monster", "init_attack_turn": 3},
                  {"mid": "1_monster", "init_attack_turn": 3}]},
    {"monsters": [{"mid": "3_monster", "init_attack_turn": 3, "drop_cid": "49_card", "drop_lv": 1},
                  {"mid": "3_monster", "init_attack_turn": 3},
                  {"mid": "3_monster", "init_attack_turn": 3}]},
    {"monsters": [{"mid": "4_monster", "init_attack_turn": 3}]},
    {"monsters": [{"mid": "5_monster", "init_attack_turn": 2}]}
]})";

/// Lets the network dialog speak before any language bag has been loaded.
inline constexpr std::string_view kLanguageBagSeed =
    R"({"请点击确定重试": "请点击确定重试", "通信错误": "通信错误", "sureTip": "确定",
        "net_error": "No Signal", "net_again": "The server did not answer. Try again?", "cancelTip": "No",
        "loading_title": "Connecting", "loading_prompt": "One moment, please..."})";
