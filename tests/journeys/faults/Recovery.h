#pragma once

class Journey;

namespace faults {

/// Touches only, as a player would: dialog buttons, the login button, the battle's menu and the bar, until a tab
/// shows and the next one answers the bar; for a player still in the tutorial, until a tutorial screen shows with
/// no network dialog over it. False when that never happens.
bool reachTheTabs(Journey& journey);

} // namespace faults
