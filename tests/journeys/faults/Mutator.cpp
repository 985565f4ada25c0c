#include "tests/journeys/faults/Mutator.h"

#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <climits>
#include <memory>
#include <random>

namespace faults {
namespace {

/// One member in this many is spoiled.
constexpr unsigned kOneIn = 5;
constexpr std::size_t kHugeText = 100'000;
/// A grown list stays well under the transport's limit, so that the game reads it.
constexpr std::size_t kGrownListBytes = 400'000;
constexpr int kMostHugeTexts = 3;
constexpr Json::ArrayIndex kLongestList = 5000;

enum class Change {
    Drop,
    Number,
    Text,
    Object,
    List,
    Null,
    Negative,
    Zero,
    Largest,
    Smallest,
    Huge,
    HugeText,
    NotANumber,
    Overflowing,
    Grown,
    Count,
};

std::string compact(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

class Spoiler {
public:
    explicit Spoiler(unsigned seed) : m_random(seed) {}

    void walk(Json::Value& value, bool atTop) {
        if (value.isObject()) {
            for (const std::string& name : value.getMemberNames()) {
                if (atTop && name == "rc")
                    continue;
                if (chosen() && change(value, name))
                    continue;
                walk(value[name], false);
            }
        } else if (value.isArray()) {
            for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
                if (!chosen())
                    walk(value[i], false);
                else if (const Change kind = draw(); kind != Change::Drop)
                    apply(value[i], kind);
            }
        }
    }

private:
    bool chosen() { return m_random() % kOneIn == 0; }
    Change draw() { return static_cast<Change>(m_random() % static_cast<unsigned>(Change::Count)); }

    /// True when the member is gone.
    bool change(Json::Value& object, const std::string& name) {
        const Change kind = draw();
        if (kind == Change::Drop) {
            object.removeMember(name);
            return true;
        }
        apply(object[name], kind);
        return false;
    }

    void apply(Json::Value& value, Change kind) {
        switch (kind) {
        case Change::Number:
            value = 1;
            break;
        case Change::Text:
            value = value.isString() ? "x" : compact(value);
            break;
        case Change::Object:
            value = Json::Value(Json::objectValue);
            break;
        case Change::List:
            value = Json::Value(Json::arrayValue);
            break;
        case Change::Null:
            value = Json::Value();
            break;
        case Change::Negative:
            value = value.isNumeric() && value.asDouble() > 0 ? Json::Value(-value.asDouble()) : Json::Value(-1);
            break;
        case Change::Zero:
            value = value.isString() ? Json::Value("0") : Json::Value(0);
            break;
        case Change::Largest:
            value = value.isString() ? Json::Value(std::to_string(INT_MAX)) : Json::Value(INT_MAX);
            break;
        case Change::Smallest:
            value = value.isString() ? Json::Value(std::to_string(INT_MIN)) : Json::Value(INT_MIN);
            break;
        case Change::Huge:
            value = value.isString() ? Json::Value("99999999999999999999999") : Json::Value(1e300);
            break;
        case Change::HugeText:
            value = m_hugeTexts++ < kMostHugeTexts ? std::string(kHugeText, '9') : std::string("9");
            break;
        case Change::NotANumber:
            value = m_random() % 2 ? "NaN" : "-inf";
            break;
        case Change::Overflowing:
            value = m_random() % 2 ? "1e999" : "-0x7fffffffffffffff";
            break;
        case Change::Grown:
            grow(value);
            break;
        case Change::Drop:
        case Change::Count:
            break;
        }
    }

    /// Repeats a list's first element, once in a reply, or wraps the value in a long list.
    void grow(Json::Value& value) {
        if (m_grown)
            return;
        m_grown = true;
        const Json::Value element = value.isArray() && !value.empty() ? value[0] : value;
        const std::size_t size = compact(element).size() + 1;
        const Json::ArrayIndex count =
            std::min<Json::ArrayIndex>(kLongestList, static_cast<Json::ArrayIndex>(kGrownListBytes / size));
        Json::Value list(Json::arrayValue);
        for (Json::ArrayIndex i = 0; i < count; ++i)
            list.append(element);
        value = std::move(list);
    }

    std::mt19937 m_random;
    bool m_grown = false;
    int m_hugeTexts = 0;
};

std::string spoiledText(const std::string& reply, unsigned seed) {
    switch (seed % 3) {
    case 0:
        return reply.substr(0, reply.size() / 3);
    case 1:
        return {};
    default:
        return std::string(kHugeText, 'A');
    }
}

} // namespace

std::string mutateReply(const std::string& reply, unsigned seed) {
    Json::Value root;
    std::string errors;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    if (!reader->parse(reply.data(), reply.data() + reply.size(), &root, &errors) || !root.isObject())
        return spoiledText(reply, seed);
    Spoiler(seed).walk(root, true);
    return compact(root);
}

} // namespace faults
