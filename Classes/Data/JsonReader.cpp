/*
 * Wraps a JsonCpp value in a pointer that may be null, and turns parsed text into such values.
 * Lookups return further readers, so a chain such as reader["a"]["b"] yields an empty reader when
 * "a" is missing. The type is tested before JsonCpp is asked for a value, because its accessors
 * throw on a type they can't convert. parseJson fills a value that the caller owns and must keep
 * alive while readers point into it.
 */
#include "Data/JsonReader.h"

#include "engine/Text.h"

#include <json/reader.h>
#include <json/value.h>

#include <climits>
#include <memory>

namespace {

/// The parser recurses once for each level of nesting.
constexpr int kMaxDepth = 200;

std::unique_ptr<Json::CharReader> makeParser(JsonRules rules) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["allowTrailingCommas"] = false;
    builder["allowComments"] = rules == JsonRules::Lenient;
    builder["strictRoot"] = rules == JsonRules::Strict;
    // Deeper nesting makes the parser throw instead of returning false, which is one reason
    // parseJson catches exceptions.
    builder["stackLimit"] = kMaxDepth;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

} // namespace

JsonReader JsonReader::operator[](std::string_view key) const {
    if (!isObject())
        return {};
    // The lookup must not be handed a null pointer, which an empty view may hold.
    const char* begin = key.empty() ? "" : key.data();
    // find takes the key as a byte range, so the view needs no terminating zero. It returns null
    // for a missing key and adds nothing to the object.
    const Json::Value* member = m_value->find(begin, begin + key.size());
    return member ? JsonReader(*member) : JsonReader();
}

JsonReader JsonReader::at(int index) const {
    // A negative index has to be stopped here because JsonCpp rejects it with an error. Past the
    // end its const operator returns a null value, so at(5) on three elements reads as null.
    return isArray() && index >= 0 ? JsonReader((*m_value)[index]) : JsonReader();
}

bool JsonReader::isNull() const {
    return !m_value || m_value->isNull();
}

bool JsonReader::isText() const {
    return m_value && m_value->isString();
}

bool JsonReader::isArray() const {
    return m_value && m_value->isArray();
}

bool JsonReader::isObject() const {
    return m_value && m_value->isObject();
}

bool JsonReader::readsAsNumber() const {
    return isNull() || m_value->isNumeric() || m_value->isBool();
}

int JsonReader::size() const {
    return m_value ? static_cast<int>(m_value->size()) : 0;
}

std::vector<JsonReader> JsonReader::elements() const {
    std::vector<JsonReader> result;
    if (!isArray())
        return result;
    result.reserve(m_value->size());
    // Bound by reference on purpose: each reader stores the element's address, and a copy would be
    // gone after the loop.
    for (const Json::Value& element : *m_value)
        result.emplace_back(element);
    return result;
}

std::vector<JsonReader::Member> JsonReader::members() const {
    std::vector<Member> result;
    if (!isObject())
        return result;
    result.reserve(m_value->size());
    for (auto member = m_value->begin(); member != m_value->end(); ++member) {
        const char* keyEnd = nullptr;
        // The key's view points into the object itself, so it lives no longer than the parsed
        // value.
        const char* key = member.memberName(&keyEnd);
        result.push_back({std::string_view(key, keyEnd), *member});
    }
    return result;
}

std::optional<int> JsonReader::toInt() const {
    if (!m_value || !(m_value->isNumeric() || m_value->isBool()))
        return std::nullopt;
    const double number = m_value->asDouble();
    // The range is tested first because casting a double that doesn't fit an int is undefined. 2.9
    // gives 2, -2.9 gives -2 and 3000000000 gives none.
    if (number >= INT_MIN && number <= INT_MAX)
        return static_cast<int>(number);
    return std::nullopt;
}

double JsonReader::asDouble() const {
    return m_value && (m_value->isNumeric() || m_value->isBool()) ? m_value->asDouble() : 0;
}

std::string_view JsonReader::asView() const {
    const char* begin = nullptr;
    const char* end = nullptr;
    // The fallback views a literal, so its data() is not null even when there is no text.
    return m_value && m_value->getString(&begin, &end) ? std::string_view(begin, end) : std::string_view("");
}

std::string JsonReader::convertedToText() const {
    if (!m_value || !(m_value->isString() || m_value->isNumeric() || m_value->isBool()))
        return {};
    try {
        return m_value->asString();
    } catch (const Json::Exception&) {
        return {};
    }
}

int JsonReader::textAsInt() const {
    // A JSON number isn't a text: for 12 without quotes, leadingInt receives an empty view.
    return engine::leadingInt(asView());
}

bool parseJson(std::string_view text, JsonRules rules, Json::Value& result, std::string* errors) {
    // Parsing goes into a local value that is swapped in only on success, so a text that breaks
    // off halfway can't leave partial data in `result`.
    Json::Value parsed;
    try {
        if (!makeParser(rules)->parse(text.data(), text.data() + text.size(), &parsed, errors))
            return false;
    } catch (const Json::Exception& failure) {
        if (errors)
            *errors = failure.what();
        return false;
    }
    result.swap(parsed);
    return true;
}
