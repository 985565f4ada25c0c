#include "assets/interface/Interface.h"

#include "assets/studio/Catalogue.h"

#include <json/json.h>

#include <fstream>
#include <stdexcept>

namespace art {
namespace {

// Every surname has four or five letters and every given name five, so that any name the game draws is nine or ten
// characters long: long enough for its draw and short enough for the nickname field.
const std::vector<std::string> kSurnames{"Zhao",  "Wang",  "Chen",  "Zhou",  "Yang", "Sima", "Guan", "Zhang",
                                         "Huang", "Zhuge", "Jiang", "Cheng", "Deng", "Feng", "Song"};
const std::vector<std::string> kGivenNames{"Bowen", "Zihan", "Haoyu", "Jiale", "Ruoxi", "Yifan", "Hanyu", "Shuyi",
                                           "Anlan", "Jinyu", "Qiang", "Yuwen", "Boyan", "Daiyu", "Kairu"};

Json::Value languageBag() {
    std::ifstream file(SG_CONTENT "/language.json");
    Json::Value root;
    Json::CharReaderBuilder reader;
    std::string errors;
    if (!Json::parseFromStream(reader, file, &root, &errors))
        throw std::runtime_error("cannot read the language bag: " + errors);
    return root["texts"];
}

/// The key under which the game looks a list up: the bag's text for it, or the key itself.
std::string keyFor(const Json::Value& bag, const std::string& key) {
    return bag.isMember(key) ? bag[key].asString() : key;
}

std::string written(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, value) + '\n';
}

Json::Value listOf(const std::vector<std::string>& texts) {
    Json::Value list(Json::arrayValue);
    for (const std::string& text : texts)
        list.append(text);
    return list;
}

} // namespace

void addDataFiles(Catalogue& catalogue) {
    catalogue.file("config.json", [] {
        Json::Value config;
        config["platform"] = "linux";
        config["version"] = "1.0.0";
        config["refer"] = "desktop";
        return written(config);
    });
    catalogue.file("ranName.json", [] {
        const Json::Value bag = languageBag();
        Json::Value names;
        names[keyFor(bag, "姓")] = listOf(kSurnames);
        names[keyFor(bag, "名字")] = listOf(kGivenNames);
        return written(names);
    });
}

} // namespace art
