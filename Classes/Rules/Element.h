#pragma once

/// Shared by stones, cards, monsters and skills. They keep it as an int, since a reply may hold any number.
enum enElement {
    enElement_Heart = 0,
    enElement_Water,
    enElement_Fire,
    enElement_Wood,
    enElement_Light,
    enElement_Dark,
    /// Only in skill records: bound to no element.
    enElement_None,
};

constexpr int kElementCount = 6;

constexpr bool isElement(int number) {
    return number >= 0 && number < kElementCount;
}
