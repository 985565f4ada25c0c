/*
 * Converts between JSON values and text through JsonCpp, dropping the parser's error messages.
 */
#include "localserver/JsonText.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace localserver {

std::string compactJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    // Without this the writer would turn non-ASCII letters into escape sequences.
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

Json::Value parseJson(const std::string& text) {
    Json::Value value;
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    // A failed parse may leave the value partly filled, so a fresh null is returned in its place.
    if (text.empty() || !reader->parse(text.data(), text.data() + text.size(), &value, &errors)) {
        return Json::Value();
    }
    return value;
}

} // namespace localserver
