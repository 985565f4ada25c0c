#include "Data/Protocol/Transport.h"

#include "Data/Protocol/ProtocolLog.h"

#include <curl/curl.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

namespace {

constexpr std::size_t kReplyBufferSize = 819'200;

struct Collector {
    std::string reply;
    const char* pieceLine;
};

/// Ends a connected transfer once no byte has gone either way for the stall limit.
struct Watch {
    CURL* handle;
    std::chrono::steady_clock::duration stall;
    std::chrono::steady_clock::time_point lastByte = std::chrono::steady_clock::now();
    curl_off_t moved = 0;
};

int watchStall(void* state, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
    Watch& watch = *static_cast<Watch*>(state);
    const auto now = std::chrono::steady_clock::now();
    // Until then the connect limit is the one that counts.
    curl_off_t connected = 0;
    curl_easy_getinfo(watch.handle, CURLINFO_CONNECT_TIME_T, &connected);
    if (connected == 0 || received + sent != watch.moved) {
        watch.moved = received + sent;
        watch.lastByte = now;
    }
    return now - watch.lastByte >= watch.stall ? 1 : 0;
}

/// Collects a chunk of the reply. Taking none of it makes the transfer fail.
std::size_t procResponseStaticFunction(char* data, std::size_t size, std::size_t count, void* state) {
    Collector& collector = *static_cast<Collector*>(state);
    if (collector.pieceLine)
        PROTOCOL_DEBUG("%s", collector.pieceLine);
    std::string& reply = collector.reply;
    const std::size_t length = size * count;
    if (reply.size() + length >= kReplyBufferSize)
        return 0;
    reply.append(data, length);
    return length;
}

bool isLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* name = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &name, 0) != CURLUE_OK)
        return false;
    const std::unique_ptr<char, decltype(&curl_free)> owner(name, curl_free);
    const std::string_view host = name;
    const bool numeric = host.find_first_not_of("0123456789.") == std::string_view::npos;
    return host == "localhost" || host == "[::1]" || (numeric && host.starts_with("127."));
}

void setDestination(CURL* handle, const std::string& url) {
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    // Addresses come from servers, which must not be able to point the game at a file.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // A proxy named in the environment cannot reach this machine's loopback.
    if (isLoopback(url))
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
}

void setLimits(CURL* handle, const TransferLimits& limits, Watch& watch) {
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.connect.count()));
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, watchStall);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &watch);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(limits.total.count()));
    // Signal handlers belong to the host.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
}

/// A POST when there is a body, else a GET.
std::optional<std::string> transfer(const std::string& url, const std::string* body, const TransferLimits& limits) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    if (!handle)
        return std::nullopt;
    Collector collector{{}, limits.pieceLine};
    std::string& reply = collector.reply;
    reply.reserve(kReplyBufferSize);
    Watch watch{handle.get(), limits.stall};
    setDestination(handle.get(), url);
    setLimits(handle.get(), limits, watch);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, procResponseStaticFunction);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &collector);
    if (body) {
        curl_easy_setopt(handle.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
        curl_easy_setopt(handle.get(), CURLOPT_POSTFIELDS, body->data());
    }

    if (const CURLcode result = curl_easy_perform(handle.get()); result != CURLE_OK) {
        PROTOCOL_ERROR("Result error:%s", curl_easy_strerror(result));
        return std::nullopt;
    }
    reply.resize(std::strlen(reply.c_str()));
    return std::move(reply);
}

} // namespace

std::optional<std::string> httpPost(const std::string& url, const std::string& body, const TransferLimits& limits) {
    if (sentBodyObserver)
        sentBodyObserver(body);
    return transfer(url, &body, limits);
}

std::optional<std::string> httpGet(const std::string& url) {
    PROTOCOL_DEBUG("----connect begin:%s---", url.c_str());
    auto reply = transfer(url, nullptr, requestLimits);
    PROTOCOL_DEBUG("curl_easy_perform");
    if (reply)
        PROTOCOL_DEBUG("Result OK");
    return reply;
}
