#pragma once

namespace hosts {

/// The tag of the hosts' own log lines.
inline constexpr const char* kHostTag = "host";

/// The whole log on standard error, or only the hosts' own warnings and errors.
void configureLog(bool verbose);

} // namespace hosts
