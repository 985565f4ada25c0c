/*
 * Finds a request's method by its exact name, searching the families' lists one after another.
 */
#include "localserver/Methods.h"

#include <array>

namespace localserver {

const Method* findMethod(std::string_view name) {
    using Family = std::span<const Method> (*)();
    // A new family has to be added here as well, and the count raised.
    static constexpr std::array<Family, 11> kFamilies{
        sessionMethods,    cardMethods, drawMethods,    battleMethods,   friendMethods,   arenaMethods,
        arenaPrizeMethods, shopMethods, paymentMethods, activityMethods, tutorialMethods,
    };
    for (const Family family : kFamilies) {
        for (const Method& method : family()) {
            if (method.name == name) {
                // The pointer leads into the family's own list, so that list must outlive the
                // call, as a static table does.
                return &method;
            }
        }
    }
    return nullptr;
}

} // namespace localserver
