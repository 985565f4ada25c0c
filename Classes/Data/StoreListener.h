#pragma once

/// What the game state store asks of the main scene.
class StoreListener {
public:
    /// The background track last chosen, numbered as for `backMusicFile`.
    virtual int getBackMusic() const = 0;
    virtual void showConnectDialog(bool show) = 0;
    /// Redraws the user panel.
    virtual void updateUsrInf() = 0;

protected:
    ~StoreListener() = default;
};

constexpr const char* backMusicFile(int track) {
    if (track == 0)
        return "normal.mp3";
    return track == 1 ? "battle.mp3" : "bossbattle.mp3";
}
