/*
 * Keeps the one process-wide settings object, which the setter replaces whole and the getter
 * exposes by reference.
 */
#include "Data/ServerSettings.h"

#include <utility>

namespace {

ServerSettings& current() {
    static ServerSettings settings;
    return settings;
}

} // namespace

void setServerSettings(ServerSettings settings) {
    current() = std::move(settings);
}

const ServerSettings& serverSettings() {
    return current();
}
