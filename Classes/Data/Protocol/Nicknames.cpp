/*
 * Loads the name lists into the shared documents and joins a random surname and a random given
 * name into a nickname, with list keys taken from the language texts. The lists must be loaded
 * before a name is asked for.
 */
#include "Data/Protocol/GameData.h"

#include "Data/Protocol/Documents.h"
#include "Data/Protocol/LocalFiles.h"
#include "engine/Files.h"
#include "engine/Random.h"

#include <algorithm>

using namespace engine;

namespace {

/// Three Chinese characters.
constexpr std::size_t kMinNameBytes = 9;

std::size_t longestOf(JsonReader names) {
    std::size_t longest = 0;
    for (const JsonReader name : names.elements())
        longest = std::max(longest, name.asView().size());
    return longest;
}

std::string_view drawFrom(JsonReader names) {
    // An empty list yields an empty part, which also keeps the modulo from dividing by zero.
    return names.empty() ? std::string_view() : names.at(random31() % names.size()).asView();
}

} // namespace

void GameData::loadRandNameDict() {
    parseLocalText(files().readAsset("ranName.json").value_or(""), m_documents->randomNames);
}

std::string GameData::getRandName() const {
    const JsonReader lists = m_documents->randomNames;
    const JsonReader surnames = lists[getLanguageValue("姓")];
    const JsonReader givenNames = lists[getLanguageValue("名字")];
    // Asking for no more than the lists can give is what ends the loop.
    const std::size_t wanted = std::min(kMinNameBytes, longestOf(surnames) + longestOf(givenNames));
    std::string name;
    // A short draw is thrown away whole, not lengthened. If the longest entries have 3 bytes each,
    // wanted is 6; with 6 each it is 9.
    while (name.size() < wanted) {
        name = drawFrom(surnames);
        name += drawFrom(givenNames);
    }
    return name;
}
