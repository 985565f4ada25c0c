#pragma once

#include "Data/JsonReader.h"
#include "Data/Protocol/Request.h"

// The master data comes in versioned sections. The device keeps them in a cache file and their versions in the stored
// settings, and the server leaves out those that have not changed.

/// The body that asks for the master data: it names the version of each section that the cache holds.
Body getcfgPostBody();

/// Fills in a reply's unchanged sections from the cache, and caches the changed ones. The reply is an object.
void mergeConfigWithCache(Json::Value& reply);
