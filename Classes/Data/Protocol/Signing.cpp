#include "Data/Protocol/GameData.h"

#include "Data/Protocol/Digest.h"
#include "engine/Random.h"
#include "engine/Text.h"

#include <cstdlib>

namespace {

constexpr std::size_t kArgLength = 10;
constexpr std::size_t kRunTokenLength = 32;
constexpr std::string_view kRunTokenAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";

} // namespace

std::string GameData::setPostValue(std::string_view key, std::string_view value) {
    return std::string(key).append("=").append(value).append("&");
}

std::string GameData::encode(std::string_view text) {
    return engine::firstBytes(md5Hex(text), kArgLength);
}

std::string GameData::randString() {
    std::string token(kRunTokenLength, ' ');
    for (char& character : token)
        character = kRunTokenAlphabet[engine::random31() % kRunTokenAlphabet.size()];
    return token;
}

std::string GameData::getArgValue(const std::string& timestamp) const {
    return encode(std::to_string(std::strtoll(timestamp.c_str(), nullptr, 10)) + m_server.signatureSalt);
}

std::string GameData::getPostBodyWithDefault() const {
    const std::string timestamp = std::to_string(getServerTime());
    return setPostValue("os", getOS()) + setPostValue("refer", getRefer()) + setPostValue("timestamp", timestamp) +
           setPostValue("arg", getArgValue(timestamp)) + setPostValue("sig", m_runToken);
}
