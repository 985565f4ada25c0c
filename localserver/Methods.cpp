#include "localserver/Methods.h"

#include <array>

namespace localserver {

const Method* findMethod(std::string_view name) {
    using Family = std::span<const Method> (*)();
    static constexpr std::array<Family, 10> kFamilies{
        sessionMethods, cardMethods, drawMethods,    battleMethods,   friendMethods,
        arenaMethods,   shopMethods, paymentMethods, activityMethods, tutorialMethods,
    };
    for (const Family family : kFamilies) {
        for (const Method& method : family()) {
            if (method.name == name) {
                return &method;
            }
        }
    }
    return nullptr;
}

} // namespace localserver
