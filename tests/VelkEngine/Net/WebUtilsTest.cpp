/*
 * Sends requests through WebUtils to a local HTTP server and checks both ends: what the server
 * received, and what the caller got back as results, progress, cache files and log lines. Where a
 * test needs a particular answer, Server.On sets it before the request starts, and RunUntilDone
 * then carries the task to its end. The later tests use ClientUtils for files in the data
 * directory, where the web cache also lives, and StreamingUtils for shipped files, whose address
 * depends on the device profile.
 */
#include "VelkEngine/Utils/WebUtils.h"

#include "Base/Files.h"
#include "Support/EngineTest.h"
#include "Support/HttpServer.h"
#include "Support/Paths.h"
#include "VelkEngine/Net/PercentEncoding.h"
#include "VelkEngine/Utils/ClientUtils.h"
#include "VelkEngine/Utils/StreamingUtils.h"

#include <gmock/gmock.h>

#include <atomic>
#include <fstream>

namespace Tech::Velk::Orvan::Utils {
namespace {

using Level = Support::LogCapture::Level;
using Support::RunUntilDone;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Web : public Support::EngineTest {
protected:
    Support::HttpServer Server;
};

// The query writes a space as + and its hex digits in upper case, the body writes %20 and lower
// case. They also differ on two marks: ! is kept in the query but escaped in the body, and ~ the
// other way round.
TEST_F(Web, QueryAndBodyEachHaveTheirOwnEncoding) {
    const std::string marks = " !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~\n\x7f\xc3\xa9Z9";
    // The address already holds a ?, so the parameters are joined on with &. A null value still
    // leaves its name behind, as none=.
    RunUntilDone(WebUtils::Post(Server.Url("/p?x"), {{"a b", marks}, {"n", 7}, {"none", nullptr}}, marks, nullptr, 1));

    const Support::HttpRequest request = Server.Requests().at(0);
    EXPECT_EQ(request.Target, "/p?x&a+b=+!%22%23%24%25%26%27()*%2B%2C-.%2F%3A%3B%3C%3D%3E%3F%40%5B%5C%5D%5E_%60%7B%7C"
                              "%7D%7E%0A%7F%C3%A9Z9&n=7&none=");
    EXPECT_EQ(request.Body, "%20%21%22%23%24%25%26%27()*%2b%2c-.%2f%3a%3b%3c%3d%3e%3f%40%5b%5c%5d%5e_%60%7b%7c%7d~%0a"
                            "%7f%c3%a9Z9");
    // Lower-case escapes decode back to the original bytes, and an escape cut short at the end,
    // here %4, is kept as it stands.
    EXPECT_EQ(Net::DecodePercents(request.Body + "%4"), marks + "%4");
    EXPECT_EQ(WebUtils::BuildUrl("u", {{"a", 1}}), "u?a=1");
    EXPECT_EQ(WebUtils::BuildUrl("u", {}), "u");
}

// A failed attempt is followed by a wait of 200 ms: after 199 ms the server has counted no new
// request. The last attempt is followed by the same wait, so the task is not done until that has
// passed too.
TEST_F(Web, EachFailedAttemptWarnsAndWaitsAndTheLastIsAnError) {
    const auto task = WebUtils::Get(Server.Url(), {{"a", 1}}, nullptr, 3);
    for (std::size_t attempts = 1; attempts <= 3; ++attempts) {
        Support::WaitUntil([&] { return Logs().Messages(Level::Warn).size() == attempts; });
        Support::PassTime(std::chrono::milliseconds(199));
        EXPECT_EQ(Server.Count("/"), attempts);
        EXPECT_FALSE(task.IsDone());
        Support::PassTime(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(task.Result().IsNetworkError());
    const std::string details =
        " request fail. url=" + Server.Url() + ", result=ProtocolError, code=404, error=HTTP 404";
    EXPECT_THAT(Logs().Messages(Level::Warn), testing::Each("Web" + details));
    EXPECT_THAT(Logs().Errors(), ElementsAre("Get" + details));

    // A count of 0 still makes one attempt; its warning is the fourth, after the three above.
    EXPECT_TRUE(RunUntilDone(WebUtils::Get(Support::UnreachableUrl, {}, nullptr, 0)).IsNetworkError());
    EXPECT_THAT(Logs().Messages(Level::Warn), SizeIs(4));
}

TEST_F(Web, ProgressRisesToOneEvenIfTheCallbackThrows) {
    const auto sawHalf = std::make_shared<std::atomic<bool>>(false);
    // The server stops partway through the body until the flag is set, so the callback is sure to
    // see 4 of 8 bytes, which is 0.5. The server outlives the locals of this test, so its lambda
    // shares ownership of the flag.
    Server.On("/", {.Body = "12345678", .Midway = [sawHalf] { sawHalf->wait(false); }});
    std::vector<float> seen;
    const auto task = WebUtils::Get(Server.Url(), {}, [&](float progress) {
        // The flag is set and announced before the throw. The other way round the server would go
        // on waiting and the request would never end.
        if (seen.emplace_back(progress) == 0.5F) {
            *sawHalf = true;
            sawHalf->notify_all();
            throw Base::Error("refused");
        }
    });
    EXPECT_EQ(Base::AsText(RunUntilDone(task).Data), "12345678");
    EXPECT_TRUE(std::ranges::is_sorted(seen));
    EXPECT_EQ(seen.back(), 1);
    EXPECT_THAT(Logs().Errors(), SizeIs(1));
}

// Such as a script's `mutable` lambda that remembers the last figure it showed.
TEST_F(Web, ProgressCallbackThatKeepsStateKeepsItFromCallToCall) {
    const auto sawHalf = std::make_shared<std::atomic<bool>>(false);
    Server.On("/", {.Body = "12345678", .Midway = [sawHalf] { sawHalf->wait(false); }});
    std::vector<int> counts;
    // If each call ran on a fresh copy of the lambda, its count would start from 0 again and the
    // list would read 1, 1 instead of 1, 2.
    const auto task = WebUtils::Get(Server.Url(), {}, [&counts, sawHalf, count = 0](float progress) mutable {
        counts.push_back(++count);
        if (progress == 0.5F) {
            *sawHalf = true;
            sawHalf->notify_all();
        }
    });
    RunUntilDone(task);
    ASSERT_THAT(counts, SizeIs(testing::Ge(2U)));
    for (std::size_t index = 0; index < counts.size(); ++index) {
        EXPECT_EQ(counts[index], static_cast<int>(index) + 1);
    }
}

TEST_F(Web, TheCacheAnswersUntilItsEntryIsEmptyOrRemoved) {
    EXPECT_EQ(WebUtils::GetSHA256Hash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // An entry is named after the hash of the full address, query included, so another value of v
    // has an entry of its own.
    const auto file = Host::Device::DataDir() / "web_cache" / WebUtils::GetSHA256Hash(Server.Url("/?v=1"));
    const auto fetchWhileServing = [&](const char* body) {
        Server.On("/", body);
        return RunUntilDone(WebUtils::GetText(Server.Url(), {{"v", 1}}, true));
    };
    EXPECT_EQ(fetchWhileServing("one"), "one");
    EXPECT_EQ(fetchWhileServing("two"), "one");
    Support::PutFile(file, "");
    EXPECT_EQ(fetchWhileServing("three"), "three");
    WebUtils::RemoveFromCache(Server.Url(), {{"v", 1}});
    EXPECT_EQ(fetchWhileServing("four"), "four");
    EXPECT_EQ(Base::ReadAllText(file), "four");
}

TEST_F(Web, ACacheEntryThatCannotBeReadIsFetchedAgain) {
    const std::string entry = "web_cache/" + WebUtils::GetSHA256Hash(Server.Url());
    ClientUtils::CreateDirectory("web_cache");
    // A regular file whose reading fails whoever runs the test.
    std::filesystem::create_symlink("/proc/self/mem", ClientUtils::BuildPath(entry));
    Server.On("/", "fresh");

    EXPECT_EQ(RunUntilDone(WebUtils::GetText(Server.Url(), {}, true)), "fresh");
    EXPECT_THAT(Logs().Errors(), ElementsAre("Read web cache error : " + entry));
    // The new text can only be read back if it took the place of the link rather than being
    // written through it.
    EXPECT_EQ(ClientUtils::ReadTextFile(entry), "fresh");
}

TEST_F(Web, ACutOffBodyIsAFailureAndIsNotCached) {
    Server.On("/", {.Body = "half", .IsCutOff = true});
    EXPECT_FALSE(RunUntilDone(WebUtils::GetBytes(Server.Url(), {}, true, 2)));
    EXPECT_TRUE(std::filesystem::is_empty(ClientUtils::BuildPath("web_cache")));
}

using ClientFiles = Support::EngineTest;

// Both sides of the limit, for a body whose length is declared, one sent in chunks (larger than the pieces in which
// such a body grows), and a file.
TEST_F(Web, ABodyPastItsLimitFailsWithOneTextAndWithoutALimitAnySizeIsRead) {
    const std::string declared(1000, 'd');
    const std::string chunked = std::string(3 << 20, 'c') + "tail";
    Server.On("/declared", declared);
    Server.On("/chunked", {.Body = chunked, .IsChunked = true});
    const auto file = Support::NewTempDir() / "file";
    Base::ReplaceFile(file, Base::AsBytes(declared));

    // For a body of n bytes, a limit of n - 1 refuses it, a limit of n lets it through, and so
    // does leaving the limit out. For the declared one the two limits are 999 and 1000.
    for (const auto& [url, body] :
         {std::pair(Server.Url("/declared"), declared), std::pair(Server.Url("/chunked"), chunked),
          std::pair("file://" + file.native(), declared)}) {
        const WebRequestResult refused = RunUntilDone(WebUtils::Get(url, {}, nullptr, 1, -1, body.size() - 1));
        EXPECT_EQ(refused.Result, WebResult::DataProcessingError) << url;
        EXPECT_EQ(refused.Error,
                  Base::Format("The body is longer than {0} bytes, the most that is read", body.size() - 1));
        EXPECT_EQ(Base::AsText(RunUntilDone(WebUtils::Get(url, {}, nullptr, 1, -1, body.size())).Data), body) << url;
        EXPECT_EQ(Base::AsText(RunUntilDone(WebUtils::Get(url)).Data), body) << url;
    }
    EXPECT_EQ(RunUntilDone(WebUtils::GetText(Server.Url("/chunked"), {}, false, 1, -1, 10)), std::nullopt);
}

// Asking again would only pull the same body up to the limit again. That of an HTTP error is held to it too: else an
// endless one would never let its request end.
TEST_F(Web, ABodyPastItsLimitIsNotAskedForAgain) {
    Server.On("/declared", std::string(1000, 'd'));
    Server.On("/chunked", {.Body = std::string(3 << 20, 'c'), .IsChunked = true});
    Server.On("/error", {.Body = std::string(3 << 20, 'e'), .Status = 500, .IsChunked = true});
    for (const std::string path : {"/declared", "/chunked", "/error"}) {
        // Ten attempts are allowed, yet one request is counted. For /error the limit also
        // outweighs the status: the result is DataProcessingError and not the ProtocolError that a
        // plain 404 gives.
        const WebRequestResult refused = RunUntilDone(WebUtils::Get(Server.Url(path), {}, nullptr, 10, -1, 100));
        EXPECT_EQ(refused.Result, WebResult::DataProcessingError) << path;
        EXPECT_EQ(Server.Count(path), 1U) << path;
    }
    EXPECT_THAT(Logs().Errors(), SizeIs(3));
}

// A large text is moved into place a piece at a time, but what it holds is decoded as any other.
TEST_F(Web, TextOfABodyOfAnySizeLosesOnlyItsByteOrderMarkAndItsInvalidBytes) {
    const std::string large = std::string((5 << 20) + 7, 'a') + "\xC3\xA9";
    // In turn: a text that stays as it is, a leading mark that is dropped, a stray \xFF that
    // becomes U+FFFD, and a body of nothing but the mark, which gives an empty text rather than no
    // value.
    for (const auto& [body, text] :
         {std::pair(large, large), std::pair("\xEF\xBB\xBF" + large, large),
          std::pair(large + "\xFF", large + "\xEF\xBF\xBD"), std::pair(std::string("\xEF\xBB\xBF"), std::string())}) {
        Server.On("/", body);
        EXPECT_EQ(RunUntilDone(WebUtils::GetText(Server.Url(), {}, false, 1)), text);
    }
}

TEST_F(ClientFiles, AreWrittenReadLoadedAndDeleted) {
    const std::string root = Host::Device::DataDir().native();
    EXPECT_EQ(ClientUtils::BuildPath(), root);
    EXPECT_EQ(ClientUtils::BuildPath("a b\\c#"), root + "/a b/c#");
    ClientUtils::WriteTextFile("a b\\c#", "\xEF\xBB\xBFtext");
    EXPECT_EQ(ClientUtils::ReadTextFile("a b/c#"), "text");
    EXPECT_EQ(RunUntilDone(ClientUtils::LoadText("a b/c#")), "text");
    EXPECT_FALSE(ClientUtils::ExistFile("a b"));

    ClientUtils::Delete("a b/c#");
    EXPECT_FALSE(ClientUtils::ReadFile("a b/c#"));
    ClientUtils::CreateDirectory("a b/d/e");
    EXPECT_TRUE(ClientUtils::ExistDirectory("a b/d/e"));
    ClientUtils::DeleteDirectory("a b");
    EXPECT_FALSE(ClientUtils::ExistDirectory("a b"));
    EXPECT_THAT(Logs().Errors(), IsEmpty());
    EXPECT_FALSE(RunUntilDone(ClientUtils::LoadBytes("missing")));
}

TEST_F(ClientFiles, WhatIsNoFileLoadsAsAFileThatCannotBeReadAndAtOnce) {
    for (const Support::NonFile kind : Support::AllNonFiles) {
        Support::PutNonFile(ClientUtils::BuildPath("f"), kind);
        EXPECT_FALSE(RunUntilDone(ClientUtils::LoadBytes("f"))) << Support::NameOf(kind);
    }
}

TEST_F(ClientFiles, AWriteReplacesTheFileOrLeavesItAlone) {
    const std::string path = ClientUtils::BuildPath("f");
    ClientUtils::WriteTextFile("f", "old");
    // The stream has the old file open but has read nothing yet. Had the write gone into that same
    // file, the first character would be n; the o shows that a new file took its place.
    std::ifstream reader(path);
    ClientUtils::WriteFile("f", Base::AsBytes("new"));
    EXPECT_EQ(reader.get(), 'o');

    // Three calls that must fail and leave f alone: an empty text, a file below f, which is no
    // directory, and a directory where f already is. The first two errors name the full path, the
    // last one the name as given.
    ClientUtils::WriteTextFile("f", "");
    ClientUtils::WriteFile("f/g", Base::AsBytes("x"));
    ClientUtils::CreateDirectory("f");
    EXPECT_EQ(ClientUtils::ReadTextFile("f"), "new");
    EXPECT_THAT(Logs().Errors(), ElementsAre("File data is empty : " + path, "Write file error : " + path + "/g",
                                             "Create directory error : f"));
}

// Runs its test once for each device profile, paired with the prefix that the address of a shipped
// file has there.
class ShippedFiles : public Support::EngineTest,
                     public testing::WithParamInterface<std::pair<Host::Profile, const char*>> {
    void Configure(Host::PlayerOptions& options) override { options.Device.Profile = GetParam().first; }
};

TEST_P(ShippedFiles, LoadFromThePlatformsAddress) {
    const auto file = Host::Device::ShippedDir() / "list";
    Support::PutFile(file, "ids");
    EXPECT_EQ(StreamingUtils::StreamingURL("list"), GetParam().second + file.native());
    EXPECT_EQ(RunUntilDone(StreamingUtils::LoadText("list")), "ids");

    EXPECT_FALSE(RunUntilDone(StreamingUtils::LoadText("missing")));
    EXPECT_THAT(Logs().Messages(Level::Warn), SizeIs(1));
    EXPECT_FALSE(RunUntilDone(StreamingUtils::LoadBytes("missing")));
    // A missing text gives one warning and missing bytes give ten more, hence 11.
    EXPECT_THAT(Logs().Messages(Level::Warn), SizeIs(11));
}

INSTANTIATE_TEST_SUITE_P(On, ShippedFiles,
                         testing::Values(std::pair(Host::Profile::Desktop, "file://"),
                                         std::pair(Host::Profile::Editor, ""),
                                         std::pair(Host::Profile::Android, "jar:file://")));

} // namespace
} // namespace Tech::Velk::Orvan::Utils
