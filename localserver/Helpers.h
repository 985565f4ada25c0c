#pragma once

namespace localserver {

struct Call;

// Puts the helper candidates into the reply: "friend", every friend with a team, and "other", a few strangers.
void putHelpers(Call& call);

} // namespace localserver
