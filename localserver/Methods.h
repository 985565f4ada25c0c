#pragma once

#include <span>
#include <string_view>

namespace localserver {

struct Call;

struct Method {
    std::string_view name;
    void (*run)(Call&);
    // False for the few that are answered before a session exists.
    bool needsSession = true;
};

// Each family of methods lists its own.
std::span<const Method> sessionMethods();
std::span<const Method> cardMethods();
std::span<const Method> drawMethods();
std::span<const Method> battleMethods();
std::span<const Method> friendMethods();
std::span<const Method> arenaMethods();
std::span<const Method> arenaPrizeMethods();
std::span<const Method> shopMethods();
std::span<const Method> paymentMethods();
std::span<const Method> activityMethods();
std::span<const Method> tutorialMethods();

// Null for a name that no family knows.
const Method* findMethod(std::string_view name);

} // namespace localserver
