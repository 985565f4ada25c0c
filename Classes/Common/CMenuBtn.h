#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"

#include <string>

struct Activityconsume;
struct CDgRoomInfo;
struct CFriendHelpInfo;
struct CFriendInf;
struct CNmlDgInfo;
struct CSpecialDgInfo;
struct EnemyInfo;
struct HudongReward;
struct fulishop;

/// A row of a list or a cell of the two-column grid, one constructor per kind of entry. It is built once, shows
/// only, and keeps nothing of what it was given; a screen may add children of its own.
class CMenuBtn : public engine::Layer {
public:
    /// Arena rows' value columns.
    static constexpr int kColumnLevel = 0;
    static constexpr int kColumnCoin = 1;
    static constexpr int kColumnScore = 11;

    /// A menu entry: the picture and the text (or the sheet frame of that name).
    CMenuBtn(const std::string& picture, const std::string& text, engine::Align align);
    /// A normal floor, numbered from 1.
    CMenuBtn(const CNmlDgInfo& floor, int number);
    /// A room; numbers 0 and 0 show the room's own name.
    CMenuBtn(const CDgRoomInfo& room, int floor, int number);
    /// A special or weekly floor.
    explicit CMenuBtn(const CSpecialDgInfo& floor);
    /// A helper candidate for a dungeon run.
    explicit CMenuBtn(const CFriendHelpInfo& helper);
    /// A friend or a friend request.
    explicit CMenuBtn(const CFriendInf& friendInfo);
    /// A gift pack (kind 1) or a spending reward (kind 2); the texts are not shown.
    CMenuBtn(const char* unused, const char* unusedToo, const Activityconsume& activity, int kind);
    /// A benefit-shop offer; the text is not shown.
    CMenuBtn(const char* unused, const fulishop& offer);
    /// An interaction reward.
    explicit CMenuBtn(const HudongReward& reward);
    /// An arena opponent or a rank chart's line; the first number is not shown.
    CMenuBtn(int unused, int column, const EnemyInfo& player, bool challenge);

    /// The time left of a floor's event, as shown; none when no event runs.
    static std::string normalFloorTimeLeft(unsigned int seconds);
    static std::string specialFloorTimeLeft(unsigned int seconds);
    /// How long ago a friend last logged in.
    static std::string lastLoginText(int now, int lastLogin);

protected:
    void onExit() override;

private:
    void addFloorParts(const std::string& name, const std::string& effect, int left, bool special);
    void addBadge(int status);
    void addHeadPlate(int cardNumber, const std::string& levelText, bool framedHead);
    void addKingdomStone(int country);
    void addRewardLine(const std::string& prize, float fontSize, engine::Vec2 at, float width);
};
