#pragma once

#include <curl/curl.h>

namespace Host::Detail {

/// Lets `handle` note each socket that it opens, so that `HoldsUnaskedBytes` can find the socket again when another
/// transfer is given its connection. Transfer thread only.
void NoteSockets(CURL* handle);

/// Whether the kept connection from `localPort` to `remotePort` has anything to read before a request is sent on it:
/// bytes that no request asked for, such as an answer sent twice, or its end. Transfer thread only.
bool HoldsUnaskedBytes(int localPort, int remotePort);

} // namespace Host::Detail
