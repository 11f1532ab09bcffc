#include "Host/Web/Sockets.h"

#include "Base/Immortal.h"

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

#include <set>
#include <string_view>

namespace Host::Detail {
namespace {

/// Every socket number that a transfer has opened. Closed ones stay, and their numbers may be another socket's by now,
/// so they are told apart by their ports. As many as were ever open at once.
std::set<curl_socket_t>& opened() {
    static Base::Immortal<std::set<curl_socket_t>> sockets;
    return *sockets;
}

int noteSocket(void* /*unused*/, curl_socket_t socket, curlsocktype /*purpose*/) {
    opened().insert(socket);
    return CURL_SOCKOPT_OK;
}

/// The port of one end of a socket, or -1.
int portOf(curl_socket_t socket, decltype(&::getsockname) end) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (end(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        return -1;
    }
    switch (address.ss_family) {
    case AF_INET:
        return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    case AF_INET6:
        return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    default:
        return -1;
    }
}

/// Whether the connection that `handle` has speaks HTTP/2, as its TLS session says. Only over TLS does curl ask for it.
bool isMultiplexed(CURL* handle) {
    curl_tlssessioninfo* session = nullptr;
    curl_easy_getinfo(handle, CURLINFO_TLS_SSL_PTR, &session);
    if (!session || session->backend != CURLSSLBACKEND_OPENSSL || !session->internals) {
        return false;
    }
    const unsigned char* protocol = nullptr;
    unsigned int size = 0;
    SSL_get0_alpn_selected(static_cast<const SSL*>(session->internals), &protocol, &size);
    return std::string_view(reinterpret_cast<const char*>(protocol), size) == "h2";
}

} // namespace

void NoteSockets(CURL* handle) {
    curl_easy_setopt(handle, CURLOPT_SOCKOPTFUNCTION, noteSocket);
}

bool HoldsUnaskedBytes(CURL* handle, int localPort, int remotePort) {
    if (isMultiplexed(handle)) {
        return false;
    }
    for (const curl_socket_t socket : opened()) {
        pollfd readable{.fd = socket, .events = POLLIN};
        // An end, an error or a failed look all count: a new connection costs less than a wrong answer.
        if (portOf(socket, ::getsockname) == localPort && portOf(socket, ::getpeername) == remotePort &&
            ::poll(&readable, 1, 0) != 0) {
            return true;
        }
    }
    return false;
}

} // namespace Host::Detail
