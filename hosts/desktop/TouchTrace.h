#pragma once

namespace hosts {

/// Logs where each touch begins, in surface points, before the game is asked; it takes none.
void traceTouches();

} // namespace hosts
