#pragma once

#include "Data/Protocol/RequestKind.h"

/// Which replies take the place of a kind's dictionary.
enum class Keep {
    /// The kind has no dictionary.
    None,
    /// Refusals too, since their readers look at the result code.
    Any,
    /// Only those with the result code 0: the game cannot go on without this data.
    Accepted,
};

/// How the replies of one request kind are handled.
struct KindInfo {
    enReqType kind = enReqNull;
    const char* name = nullptr;
    Keep keep = Keep::None;
    /// Logged when a reply arrives.
    const char* entryLine = nullptr;
    /// Logged when a reply does not parse; a "%s" in it stands for the parser's messages.
    const char* failureLine = "Failed to parse JSON:%s";
    /// The kind whose dictionary is used; most have their own.
    enReqType dictionary = kind;
};

const KindInfo& kindInfo(enReqType kind);
