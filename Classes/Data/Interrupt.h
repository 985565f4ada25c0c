#pragma once

#include "Data/Records/Friends.h"

#include <string>

/// The running dungeon battle's entry and progress, kept in the stored settings. Every write is flushed at once.
class Interrupt {
public:
    /// The first call loads the battle that was cut short, if there was one.
    static Interrupt* inst();

    void init();
    /// Loads every stored value into the fields.
    void Read();

    /// Marks a battle as in progress, or as over.
    void isInterruot(bool inProgress);
    void setPostBody(const std::string& dungeonType, const std::string& floorId, const std::string& roomId,
                     const CFriendHelpInfo& helper);
    void setGBimage(int background);
    void setICurStep(int step);
    void setInterGold(int gold);
    void setCrateDrops(int crates);

    void isInterruotDown(bool resume) { m_bInterDown = resume; }
    void isInterruotDown2(bool useStoredHelper) { m_bInterDown2 = useStoredHelper; }

    int m_iCurStep = 0;
    bool m_bInter = false;
    bool m_bInterDown = false;  ///< The stored battle is being resumed; in memory only.
    bool m_bInterDown2 = false; ///< The helper comes from here; in memory only.
    int m_iBgImage = 0;
    std::string m_szDgType;
    std::string m_szFloorId;
    std::string m_szRoomId;
    CFriendHelpInfo m_pHelperInfo;
    int m_iInterGold = 0;
    int m_iCrateDrops = 0;
};
