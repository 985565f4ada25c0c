#pragma once

#include <string>

// The result records of the kit's widgets. A widget sets only the fields that an answer reports; the others keep
// whatever they held, so a record starts with values that no answer gives.

struct CommDlgRet {
    /// True for OK (retry), false for cancel or the single acknowledging button.
    bool retry = false;
};

struct Dialog1Ret {
    bool ok = false;
};

struct Dialog2Ret {
    bool ok = false;
    /// The tag of the pressed item for the types that report one.
    int choice = 0;
};

struct CListLayerRet {
    int row = -1;
    /// The tag the row carried when it was added.
    int tag = -1;
};

struct CListLayerRet1 {
    /// Row x 2 + column.
    int cell = -1;
};

struct CCfmLayerRet {
    /// 0 the first button, 1 details, 2 return.
    int button = -1;
};

struct DialogForGachaRet {
    bool confirm = false;
};

struct FightPauseMenuRet {
    static constexpr int kBackToBattle = 13;
    static constexpr int kGiveUp = 21;

    int action = 0;
};
