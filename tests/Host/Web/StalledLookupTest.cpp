/*
 * Checks that a name lookup which hangs for good blocks nothing but its own request. The program
 * defines its own getaddrinfo, which the linker prefers to the system's, and which sleeps forever
 * for one host and passes on other names.
 */
#include "Host/Web/WebRequest.h"
#include "Support/HttpServer.h"
#include "Support/Waiting.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <netdb.h>
#include <unistd.h>

#include <atomic>

namespace {

constexpr std::string_view StalledHost = "stalled.invalid";
// Atomic because the lookup must run on another thread than the test, which could not go on
// otherwise.
std::atomic<int> stalledLookups = 0;

} // namespace

/// Takes the place of the system's resolver in this program: a name server that never answers for one name.
extern "C" int getaddrinfo(const char* name, const char* service, const addrinfo* hints, addrinfo** found) {
    if (name && name == StalledHost) {
        ++stalledLookups;
        // A signal makes pause return, hence the loop.
        while (true) {
            ::pause();
        }
    }
    // Finds the next definition after this one. Calling getaddrinfo by its name would come back
    // here.
    return reinterpret_cast<decltype(&getaddrinfo)>(::dlsym(RTLD_NEXT, "getaddrinfo"))(name, service, hints, found);
}

namespace Host {
namespace {

// Proxies are turned off first, because a proxy would look the name up itself and the stalling
// function would not be reached.
TEST(WebRequest, AStalledNameLookupHoldsUpNeitherATimeOutNorOtherRequestsNorQuitting) {
    ::setenv("no_proxy", "*", 1);
    const std::string url = "http://" + std::string(StalledHost);
    Support::HttpServer server;

    const auto patient = WebRequest::Send({.Url = url});
    Support::WaitUntil([] { return stalledLookups > 0; });
    const auto impatient = WebRequest::Send({.Url = url, .Timeout = std::chrono::milliseconds(50)});
    Support::WaitUntil([&] { return impatient->IsDone(); });
    EXPECT_EQ(impatient->TakeResponse().Result, WebResult::ConnectionError);

    const auto other = WebRequest::Send({.Url = server.Url()});
    Support::WaitUntil([&] { return other->IsDone(); });
    Base::MainLoop::Shutdown();
    EXPECT_FALSE(patient->IsDone());
}

} // namespace
} // namespace Host
