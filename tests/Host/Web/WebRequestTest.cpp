/*
 * Checks web requests from sending to result against small HTTP servers in the test itself, and
 * how URLs are classed. Most tests prepare replies on a server, send requests, wait until they are
 * done and compare both the response and what the server recorded. Holding a server keeps its
 * answers back until it is released, which lets a test look at requests that are still under way.
 * Trusted roots and proxies are set through environment variables, which belong to the whole
 * process.
 */
#include "Host/Web/WebRequest.h"

#include "Host/Web/Url.h"
#include "Support/HttpServer.h"
#include "Support/Paths.h"
#include "Support/Waiting.h"

#include <gmock/gmock.h>

#include <set>

namespace Host {
namespace {

using namespace std::chrono_literals;
using Support::HttpServer;
using testing::HasSubstr;

// Waits first, because a response taken too early is just InProgress.
WebResponse await(const std::shared_ptr<WebRequest>& request) {
    Support::WaitUntil([&] { return request->IsDone(); });
    return request->TakeResponse();
}

WebResponse get(std::string url) {
    return await(WebRequest::Send({.Url = std::move(url)}));
}

// Makes this server's certificate the content of the root file. A later call points the variable
// to another file, so the server trusted before is trusted no longer.
void trust(const HttpServer& server) {
    const auto file = Support::NewTempDir() / "roots.pem";
    Support::PutFile(file, server.Certificate());
    ::setenv("SSL_CERT_FILE", file.c_str(), 1);
}

TEST(WebRequest, TellsSuccessFromHttpErrorsAndFromBrokenConnections) {
    HttpServer server;
    server.On("/a b", "body");
    server.On("/empty", {.Status = 204});
    server.On("/error", {.Body = "sorry", .Status = 500});
    server.On("/short", {.Body = "half", .IsCutOff = true});

    // The code tells how far a request got: 0 means that no answer came, while the answer cut
    // short has its 200 and is still a ConnectionError. The body is dropped in both kinds of
    // failure, even the "sorry" that arrived whole.
    const std::tuple<std::string, WebResult, int, std::string> cases[] = {
        {server.Url("/a b"), WebResult::Success, 200, "body"},
        {server.Url("/empty"), WebResult::Success, 204, ""},
        {server.Url("/error"), WebResult::ProtocolError, 500, ""},
        {server.Url("/short"), WebResult::ConnectionError, 200, ""},
        {Support::UnreachableUrl, WebResult::ConnectionError, 0, ""},
        {"gopher://127.0.0.1/", WebResult::ConnectionError, 0, ""},
        {"", WebResult::ConnectionError, 0, ""},
    };
    for (const auto& [url, result, code, body] : cases) {
        SCOPED_TRACE(url);
        const WebResponse response = get(url);
        EXPECT_EQ(response.Result, result);
        EXPECT_EQ(response.Code, code);
        EXPECT_EQ(Base::AsText(response.Data), body);
        EXPECT_EQ(response.Error.empty(), result == WebResult::Success);
    }
}

// Asked for every moment while a large body streams in, in both forms, and for its size.
TEST(WebRequest, BeforeItIsDoneTheResponseIsInProgressAndTakesNothing) {
    HttpServer server;
    // 32 MiB take long enough to arrive for the loop below to ask many times.
    std::string body(32 << 20, '\0');
    for (std::size_t index = 0; index < body.size(); ++index) {
        // The pattern repeats every 251 bytes, which divides no power of two, so blocks of a usual
        // buffer size that change places would show.
        body[index] = static_cast<char>(index * 7 % 251);
    }
    server.On("/", body);
    for (const bool asText : {false, true}) {
        const auto request = WebRequest::Send({.Url = server.Url()});
        int early = 0;
        int withBytes = 0;
        Support::WaitUntil([&] {
            if (request->IsDone()) {
                return true;
            }
            // Starts out filled, so that a call which leaves the caller's text alone is counted
            // below as having bytes.
            std::string text = asText ? "left" : "";
            const WebResponse response = asText ? request->TakeResponse(text) : request->TakeResponse();
            EXPECT_EQ(response.Result, WebResult::InProgress);
            withBytes += !response.Data.empty() || !text.empty() || request->BodySize() > 0;
            ++early;
            return false;
        });
        // Without one early question the zero below would prove nothing.
        EXPECT_GT(early, 0);
        EXPECT_EQ(withBytes, 0);
        EXPECT_EQ(request->BodySize(), body.size());
        std::string text;
        const WebResponse response = asText ? request->TakeResponse(text) : request->TakeResponse();
        EXPECT_EQ(response.Result, WebResult::Success);
        // Compared outside the macro's own comparison, which would print both 32 MiB bodies on a
        // mismatch.
        EXPECT_TRUE((asText ? text : Base::AsText(response.Data)) == body) << asText;
    }
}

TEST(WebRequest, ReadsFilesUnderTheirUnescapedPaths) {
    // In a URL the number sign and the question mark would end the path, and the percent sign
    // would start an escape. Here they are plain parts of the file's name.
    const std::string path = Support::NewTempDir() / "50% #1?.txt";
    Support::PutFile(path, "text");
    for (const std::string prefix : {"", "file://", "jar:file://"}) {
        EXPECT_EQ(Base::AsText(get(prefix + path).Data), "text") << prefix;
    }
    // A missing file counts as an answer with an error, not as a broken connection.
    EXPECT_EQ(get(path + "x").Result, WebResult::ProtocolError);
}

TEST(WebRequest, PostsALongBodyWithoutAskingFirst) {
    HttpServer server;
    const std::string body(2 << 20, 'x');
    await(WebRequest::Send({.Url = server.Url(), .IsPost = true, .Body = body}));

    const Support::HttpRequest request = server.Requests().at(0);
    EXPECT_TRUE(request.Body == body);
    EXPECT_EQ(request.Headers.at("Content-Type"), "application/x-www-form-urlencoded");
    // With this header a client waits for the server's consent before it sends the body.
    EXPECT_FALSE(request.Headers.contains("Expect"));
}

TEST(WebRequest, RefusesAnUntrustedCertificateAndOneForAnotherHost) {
    HttpServer server{HttpServer::Tls{}};
    // This certificate is made out to another name than the host the test connects to.
    HttpServer impostor{HttpServer::Tls{"DNS:example.org"}};
    server.On("/", "secret");

    const WebResponse untrusted = get(server.Url());
    EXPECT_EQ(untrusted.Result, WebResult::ConnectionError);
    EXPECT_THAT(untrusted.Error, HasSubstr("certificate"));
    // Now the issuer is accepted, so the wrong name is the one reason left to refuse.
    trust(impostor);
    EXPECT_THAT(get(impostor.Url()).Detail, HasSubstr("name"));
    // Neither server may see a request, as the refusal has to come before anything is sent.
    EXPECT_EQ(server.Count("/") + impostor.Count("/"), 0U);

    trust(server);
    // The same request succeeds once its certificate is trusted, so nothing else about the server
    // was at fault.
    EXPECT_EQ(Base::AsText(get(server.Url()).Data), "secret");
}

TEST(WebRequest, FollowsRedirectsButNeverOutOfHttpsOrToAFile) {
    HttpServer plain;
    HttpServer secure{HttpServer::Tls{}};
    trust(secure);
    const auto redirect = [](std::string to) {
        return Support::HttpReply{.Body = "moved", .Status = 302, .Location = std::move(to)};
    };
    plain.On("/relative", redirect("/up"));
    plain.On("/up", redirect(secure.Url("/end")));
    secure.On("/end", "end");
    plain.On("/up-and-down", redirect(secure.Url("/down")));
    secure.On("/down", redirect(plain.Url("/leak")));
    // A file that exists, so that following the redirect would succeed and be noticed.
    plain.On("/file", redirect("file://" + (Support::SourceDir() / "README.md").native()));
    plain.On("/loop", redirect("/loop"));

    // Takes two hops, first a relative one and then one from http up to https.
    EXPECT_EQ(Base::AsText(get(plain.Url("/relative")).Data), "end");
    // The second chain starts on plain http, goes up to https and is refused on the way down, so
    // the rule looks at each hop and not at the first URL. The loop has to end by itself.
    for (const auto& url : {secure.Url("/down"), plain.Url("/up-and-down"), plain.Url("/file"), plain.Url("/loop")}) {
        EXPECT_EQ(get(url).Result, WebResult::ProtocolError) << url;
    }
    EXPECT_EQ(plain.Count("/leak"), 0U);
}

TEST(WebRequest, RepeatsAPostOnlyForRedirectsThatSaySo) {
    HttpServer server;
    // After 303 the request becomes a GET without a body, so the text ends in a space. After 307
    // method and body are sent again.
    for (const auto& [status, sent] : {std::pair(303, "GET "), std::pair(307, "POST data")}) {
        server.On("/old", {.Status = status, .Location = "/new"});
        await(WebRequest::Send({.Url = server.Url("/old"), .IsPost = true, .Body = "data"}));
        const Support::HttpRequest last = server.Requests().back();
        EXPECT_EQ(last.Path + " " + last.Method + " " + last.Body, std::string("/new ") + sent);
    }
}

TEST(WebRequest, AProxyServesAllButLoopback) {
    HttpServer server;
    HttpServer proxy;
    server.On("/", "direct");
    ::setenv("http_proxy", proxy.Url().c_str(), 1);
    ::unsetenv("no_proxy");
    ::unsetenv("NO_PROXY");

    EXPECT_EQ(Base::AsText(get(server.Url()).Data), "direct");
    get("http://game.invalid/");
    // One request, so the one to the loopback server went past the proxy.
    ASSERT_EQ(proxy.Requests().size(), 1U);
    EXPECT_EQ(proxy.Requests()[0].Target, "http://game.invalid/");
}

TEST(WebRequest, TimesOut) {
    HttpServer server;
    server.Hold();
    EXPECT_EQ(await(WebRequest::Send({.Url = server.Url(), .Timeout = 50ms})).Result, WebResult::ConnectionError);
}

TEST(WebRequest, GivesUpOnASilentServerOnlyWhereAskingAgainIsHarmless) {
    HttpServer server;
    HttpServer front;
    server.On("/", "answer");
    server.Hold();
    // 303 turns the POST into a GET on its way to the held server. It must still be treated as a
    // POST, since asking again would repeat the first step.
    front.On("/", {.Status = 303, .Location = server.Url()});
    const auto post = WebRequest::Send({.Url = server.Url(), .IsPost = true, .MaxSilence = 1s});
    const auto redirectedPost = WebRequest::Send({.Url = front.Url(), .IsPost = true, .MaxSilence = 1s});
    // A GET that brings its own time-out is not cut short by the silence limit either.
    const auto patientGet = WebRequest::Send({.Url = server.Url(), .Timeout = 5min, .MaxSilence = 1s});
    // The three must have reached the server before the silence is measured, the redirected one
    // included.
    Support::WaitUntil([&] { return server.Count("/") == 3; });

    // This plain GET is given up after 2 s. By then the three others have been silent for longer
    // than their own limit of 1 s and must still be waiting.
    EXPECT_EQ(await(WebRequest::Send({.Url = server.Url(), .MaxSilence = 2s})).Result, WebResult::ConnectionError);
    server.Release();
    for (const auto& request : {post, redirectedPost, patientGet}) {
        EXPECT_EQ(await(request).Result, WebResult::Success);
    }
}

TEST(WebRequest, RequestsBeyondTheLimitWaitForAConnectionAndReuseIt) {
    HttpServer server;
    HttpServer other;
    server.On("/", "body");
    server.Hold();
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (int i = 0; i < 250; ++i) {
        requests.push_back(WebRequest::Send({.Url = server.Url()}));
    }
    // Sent last, it waits behind 150 others for one of the 100 connections.
    const auto impatient = WebRequest::Send({.Url = server.Url(), .Timeout = 5s});
    Support::WaitUntil([&] { return server.Count("/") == 100; });

    // The limit holds for each server by itself: another one answers at once, here with 404 as it
    // has no replies.
    EXPECT_EQ(get(other.Url()).Code, 404);
    Support::PassTime(5s);
    // Time spent in the queue counts towards the time-out.
    EXPECT_EQ(impatient->TakeResponse().Result, WebResult::ConnectionError);

    server.Release();
    for (const auto& request : requests) {
        EXPECT_EQ(Base::AsText(await(request).Data), "body");
    }
    std::set<int> connections;
    for (const auto& request : server.Requests()) {
        connections.insert(request.ClientPort);
    }
    // The client port identifies the connection, so the 150 that waited shared the 100 already
    // open.
    EXPECT_EQ(connections.size(), 100U);
    // The impatient request is missing here, as it was dropped before it was sent.
    EXPECT_EQ(server.Count("/"), 250U);
}

// Nothing in HTTP tells an answer sent twice from the answer to the next request on the connection.
TEST(WebRequest, AConnectionThatHoldsAnAnswerNobodyAskedForIsNotReused) {
    HttpServer server;
    // Each answer names the path it belongs to, so one that reaches the wrong request is
    // recognised.
    server.On("*", [](const Support::HttpRequest& request) { return Support::HttpReply{.Body = request.Path}; });
    EXPECT_EQ(Base::AsText(get(server.Url("/1")).Data), "/1");
    // A second, complete answer to "/1" now lies in the idle connection. The request for "/2"
    // would read it as its own if it went out there.
    server.SendOnConnectionOf(server.Requests().back(), "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n/1");

    for (const std::string path : {"/2", "/3", "/4", "/5", "/6"}) {
        EXPECT_EQ(Base::AsText(get(server.Url(path)).Data), path);
    }
    std::set<int> connections;
    for (const auto& request : server.Requests()) {
        connections.insert(request.ClientPort);
    }
    EXPECT_EQ(server.Requests().size(), 6U);
    // The first connection is given up after "/1", and the second serves the other five, so reuse
    // as such still works.
    EXPECT_EQ(connections.size(), 2U);
}

TEST(WebRequest, ShuttingDownDoesNotWaitForRequests) {
    HttpServer server;
    server.Hold();
    const auto request = WebRequest::Send({.Url = server.Url()});
    Support::WaitUntil([&] { return server.Count("/") == 1; });

    Base::MainLoop::Shutdown();
    EXPECT_FALSE(request->IsDone());
    // Sending after the shutdown is allowed too, and gives a request that is not done.
    EXPECT_FALSE(WebRequest::Send({.Url = server.Url()})->IsDone());
}

TEST(Url, LoopbackIsDecidedByTheHostAlone) {
    // The whole 127 block is loopback, not just 127.0.0.1. Case does not matter, and a URL without
    // a scheme is judged as well.
    for (const char* url : {"http://127.8.0.1:80/", "https://LocalHost/", "http://[::1]/", "127.0.0.1/x"}) {
        EXPECT_TRUE(Url::Parse(url)->IsLoopback()) << url;
    }
    // The first merely begins like a loopback address, and in the second "localhost" is the user
    // name in front of the real host. The third is a private address, but of another machine.
    for (const char* url : {"http://127.0.0.1.example.org/", "http://localhost@example.org/", "http://10.0.0.1/"}) {
        EXPECT_FALSE(Url::Parse(url)->IsLoopback()) << url;
    }
}

TEST(Url, WebAddressesAreThoseOfHttpAndHttps) {
    // A name without a scheme is taken for a web address, and the scheme may be in capitals.
    for (const char* url : {"http://example.org/a.png", "HTTPS://example.org/", "example.org/a.png"}) {
        EXPECT_TRUE(Url::IsWeb(url)) << url;
    }
    for (const char* url : {"file:///dev/zero", "file:/dev/zero", "jar:file:///a.apk!/b", "/dev/zero",
                            "FILE:///dev/zero", "ftp://example.org/", "", "http://"}) {
        EXPECT_FALSE(Url::IsWeb(url)) << url;
    }
}

} // namespace
} // namespace Host
