#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Json {
class Value;
}

/// A view of a JSON value that copies nothing and never throws: whatever is absent, of another type or out of range
/// reads as 0, false or empty. It is as cheap as a pointer, and valid until the value it looks into is replaced.
class JsonReader {
public:
    struct Member;

    /// Reads as null.
    JsonReader() = default;
    JsonReader(const Json::Value& value) : m_value(&value) {}
    JsonReader(Json::Value&&) = delete;

    /// An object's member.
    JsonReader operator[](std::string_view key) const;
    /// An array's element; any index may be asked for.
    JsonReader at(int index) const;

    /// True for an absent value too.
    bool isNull() const;
    bool isText() const;
    bool isArray() const;
    bool isObject() const;
    /// Whether the value reads as a number or as a text without a change of type; an absent value does both.
    bool readsAsNumber() const;
    bool readsAsText() const { return isNull() || isText(); }

    /// The number of an array's elements or an object's members; 0 for anything else.
    int size() const;
    bool empty() const { return size() == 0; }
    /// An array's elements, in order.
    std::vector<JsonReader> elements() const;
    /// An object's members in byte order of their keys: "10" comes before "2".
    std::vector<Member> members() const;

    /// A number cut toward zero, or a boolean as 0 or 1; none for anything else, and beyond an int's range.
    std::optional<int> toInt() const;
    int asInt() const { return toInt().value_or(0); }
    /// A number, or a boolean as 0 or 1.
    double asDouble() const;
    /// A boolean, or a number other than 0.
    bool asBool() const { return asDouble() != 0; }

    /// A text's bytes, in place.
    std::string_view asView() const;
    std::string asText() const { return std::string(asView()); }
    /// A text as it is, a number or a boolean as it would be written; empty for anything else.
    std::string convertedToText() const;
    /// The whole number that a text begins with; the master data sends most numbers as texts.
    int textAsInt() const;

private:
    const Json::Value* m_value = nullptr;
};

struct JsonReader::Member {
    std::string_view key;
    JsonReader value;
};

enum class JsonRules {
    /// Comments are allowed and the root may be any value: for replies.
    Lenient,
    /// No comments, and the root is an object or an array: for files.
    Strict,
};

/// Replaces `result` with the parsed text. On failure `result` is untouched and `errors` says why.
bool parseJson(std::string_view text, JsonRules rules, Json::Value& result, std::string* errors = nullptr);
