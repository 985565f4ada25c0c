/*
 * Sets the engine's log up for a host, either in full or cut down to the hosts' own lines.
 */
#include "hosts/common/HostLog.h"

#include "engine/Log.h"

#include <cstdio>

namespace hosts {

void configureLog(bool verbose) {
    if (verbose) {
        engine::setLog(engine::LogPriority::Debug);
        return;
    }
    engine::setLog(engine::LogPriority::Warning,
                   [](engine::LogPriority, std::string_view tag, std::string_view message) {
                       // string_view compares characters, not pointers.
                       if (tag == kHostTag)
                           std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
                   });
}

} // namespace hosts
