#include "Data/Protocol/ConfigCache.h"

#include "Data/Protocol/LocalFiles.h"
#include "engine/Files.h"
#include "engine/Settings.h"

#include <json/value.h>
#include <json/writer.h>

#include <iterator>

using namespace engine;

namespace {

constexpr std::string_view kUnchanged = "0";

struct Section {
    const char* name;
    /// The top-level member that holds the section, when that is not at the top itself.
    const char* parent = nullptr;

    std::string versionKey() const { return std::string(name) + "ver"; }

    bool isHeldBy(JsonReader config) const { return !(parent ? config[parent] : config)[name].empty(); }

    /// Makes room for the section if there is none.
    Json::Value& in(Json::Value& config) const {
        Json::Value& holder = parent ? config[parent] : config;
        if (!holder.isObject())
            holder = Json::objectValue;
        return holder[name];
    }
};

/// In the order in which the request names them.
constexpr Section kSections[] = {{"card"},       {"monster"},     {"normal", "dungeon"}, {"common"},
                                 {"card_level"}, {"skill_level"}, {"upgrade_skill"}};

/// An object, which is empty when the cache is missing or corrupt.
Json::Value loadcfgDict() {
    Json::Value cache;
    if (const auto bytes = readFile(files().writablePath(kConfigCacheFile)))
        parseJson(*bytes, JsonRules::Strict, cache);
    else
        saveLanguageBagToLocal(std::string(1, '\0'), kConfigCacheFile);
    if (!cache.isObject())
        cache = Json::objectValue;
    return cache;
}

bool saveCache(const Json::Value& cache) {
    Json::StreamWriterBuilder style;
    style["emitUTF8"] = true;
    return saveLanguageBagToLocal(Json::writeString(style, cache), kConfigCacheFile);
}

} // namespace

Body getcfgPostBody() {
    Body body = plainBody("getcfgPostBody");
    std::optional<Json::Value> cache;
    for (const Section& section : kSections) {
        const std::string version = settings().getString(section.versionKey());
        if (version.empty())
            continue;
        if (!cache)
            cache = loadcfgDict();
        body.pairs.push_back(onlyIf(section.isHeldBy(*cache), {section.name, version}));
    }
    return body;
}

void mergeConfigWithCache(Json::Value& reply) {
    const JsonReader versions = JsonReader(reply)["ver"];
    if (!versions.isObject() || versions.empty())
        return;

    Json::Value cache = loadcfgDict();
    std::vector<Section> changed;
    for (const Section& section : kSections) {
        if (versions[section.name].asView() == kUnchanged) {
            section.in(reply) = section.in(cache);
            continue;
        }
        changed.push_back(section);
        if (section.isHeldBy(reply))
            section.in(cache) = section.in(reply);
    }
    cache["ver"] = reply["ver"];

    // The versions follow the file: one that is stored without its section would never be fetched again.
    if (!saveCache(changed.size() == std::size(kSections) ? reply : cache))
        return;
    for (const Section& section : changed)
        settings().setString(section.versionKey(), versions[section.name].asView());
    settings().flush();
}
