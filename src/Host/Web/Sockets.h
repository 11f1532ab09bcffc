#pragma once

#include <curl/curl.h>

namespace Host::Detail {

/// Lets `handle` note each socket that it opens, so that `HoldsUnaskedBytes` can find the socket again when another
/// transfer is given its connection. Transfer thread only.
void NoteSockets(CURL* handle);

/// Whether the kept connection that `handle` is about to send a request on, from `localPort` to `remotePort`, has
/// anything to read first: bytes that no request asked for, such as an answer sent twice, or its end. Never for an
/// HTTP/2 connection, which carries several exchanges at once and names the request of each answer. Transfer thread
/// only.
bool HoldsUnaskedBytes(CURL* handle, int localPort, int remotePort);

} // namespace Host::Detail
