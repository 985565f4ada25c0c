/*
 * Parses an embedded content file as strict JSON and throws with the file's name and the parser's
 * message on failure.
 */
#include "localserver/ContentFiles.h"

#include <json/reader.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace localserver {

Json::Value parseContentFile(std::string_view name) {
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    const std::string_view text = contentFile(name);
    Json::Value root;
    std::string errors;
    // An unknown name gives an empty text, which fails here like any malformed file.
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors)) {
        throw std::runtime_error(std::string(name) + ": " + errors);
    }
    return root;
}

} // namespace localserver
