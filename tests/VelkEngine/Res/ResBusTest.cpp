/*
 * Tests resource loading through ResBus against a test HTTP server, a cache directory and a
 * shipped directory. Publish puts the contents on the server and installs the list that turns
 * names into ids, so it has to come before IdOf, PathOf and CacheFile, which look names up in that
 * list. Loads are asynchronous, and RunUntilDone drives them to their end before bytes, progress
 * reports, request counts, files and logged errors are checked. Faults are set up by replacing the
 * server's reply for one path, by planting files or by making file operations fail.
 */
#include "Base/Files.h"
#include "ResTest.h"
#include "Support/FileFaults/FileFaults.h"
#include "VelkEngine/Res/LocalResCache.h"

#include <atomic>

namespace Tech::Velk::Orvan::Res {
namespace {

namespace fs = std::filesystem;
using Base::ToBytes;
using Support::RunUntilDone;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using Reports = std::vector<std::pair<std::int64_t, float>>;

// The callback keeps a reference, so the vector has to outlive the load. A report pairs the total
// size in bytes with the finished share, such as (5, 1) once all of "alpha" is there.
ResProgress recordInto(Reports& reports) {
    return [&reports](std::int64_t total, float rate) { reports.emplace_back(total, rate); };
}

TEST_F(ResTest, CallersShareOneDownloadAndLaterOnesGetTheCachedFile) {
    Publish({{"a", "alpha"}});
    Reports reports;
    // This caller's callback throws whenever it is called, which must harm neither the shared
    // download nor the reports to the second caller.
    const auto first = ResBus::Load("a", [](std::int64_t, float) { throw Base::Error("a careless callback"); });
    const auto second = ResBus::Load("a", recordInto(reports));

    EXPECT_EQ(RunUntilDone(first), ToBytes("alpha"));
    EXPECT_EQ(RunUntilDone(second), ToBytes("alpha"));
    EXPECT_EQ(reports.back(), Reports::value_type(5, 1));
    EXPECT_EQ(Base::ReadAllText(CacheFile("a")), "alpha");

    // With the file in the cache, a load gives its bytes without a single report.
    reports.clear();
    EXPECT_EQ(RunUntilDone(ResBus::Load("a", recordInto(reports))), ToBytes("alpha"));
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_EQ(Server.Count(PathOf("a")), 1U);
}

TEST_F(ResTest, ConnectionErrorsAreRetriedUntilTheServerAnswers) {
    Publish({{"a", "alpha"}});
    // The counter sits behind a pointer, so the lambda can count without being mutable. Replies 1
    // to 12 are cut off; at the thirteenth, 13 <= 12 is false and the body arrives whole.
    Server.On(PathOf("a"), [count = std::make_shared<std::atomic<int>>()](const Support::HttpRequest&) {
        return Support::HttpReply{.Body = "alpha", .IsCutOff = ++*count <= 12};
    });
    EXPECT_EQ(RunUntilDone(ResBus::Load("a")), ToBytes("alpha"));
}

TEST_F(ResTest, RefusalOrWrongBodyIsNotCachedAndTheNextLoadTriesAgain) {
    Publish({{"a", "alpha"}});
    // The wrong body is as long as the right one and differs only in its last letter, so a check
    // of the size alone would let it through.
    for (const Support::HttpReply& reply : {Support::HttpReply{.Status = 404}, Support::HttpReply{.Body = "alphA"}}) {
        Server.On(PathOf("a"), reply);
        EXPECT_EQ(RunUntilDone(ResBus::Load("a")), std::nullopt);
        EXPECT_FALSE(fs::exists(CacheFile("a")));
    }
    Server.On(PathOf("a"), "alpha");
    EXPECT_EQ(RunUntilDone(ResBus::Load("a")), ToBytes("alpha"));
}

// As a game asks again, once a second, for what it lacks, on a first run with the disk full.
TEST_F(ResTest, WhileDownloadsCannotBeKeptTheyComeLessOftenAndTheFaultIsToldOnce) {
    using Level = Support::LogCapture::Level;
    using namespace std::chrono_literals;
    Publish({{"a", "alpha"}, {"b", "beta"}});
    Logs().Clear();
    std::optional<Support::FileFaults> diskIsFull;
    // While this object lives, creating and writing under res/ fail with ENOSPC, and 0 lets other
    // operations pass. The optional allows the fault to be ended in the middle of the test.
    diskIsFull.emplace(Host::Device::DataDir() / "res", [](std::string_view operation, const fs::path&) {
        return operation == "create" || operation == "write" ? ENOSPC : 0;
    });
    EXPECT_EQ(RunUntilDone(ResBus::Load("a")), ToBytes("alpha"));
    EXPECT_THAT(Logs().Errors(), ElementsAre(StartsWith("Cannot keep downloaded resources in res/: ")));

    // The wait doubles with each download that could not be kept, up to 60 s. The load above was
    // the first request, so in the first round the count is still 1 after 0.9 s and becomes 2 once
    // the full second is over.
    for (std::size_t downloads = 1; const auto wait : {1s, 2s, 4s, 8s, 16s, 32s, 60s, 60s}) {
        const Base::Duration since = Base::Clock::Now();
        const auto download = ResBus::Download("a");
        Support::PassTime(wait - 100ms);
        EXPECT_EQ(Server.Count(PathOf("a")), downloads);
        RunUntilDone(download);
        EXPECT_EQ(Server.Count(PathOf("a")), ++downloads);
        EXPECT_GE(Base::Clock::Now() - since, wait);
        EXPECT_LT(Base::Clock::Now() - since, wait + 1s);
    }
    // The eight further failures are told at debug level only, so the single error stays the one
    // from the first load.
    EXPECT_THAT(Logs().Errors(), testing::SizeIs(1));
    EXPECT_THAT(Logs().Messages(Level::Debug),
                Contains(StartsWith("Cannot keep downloaded resources in res/: ")).Times(8));

    // Nothing tells that the disk is sound again before a download is kept, so that one still waits.
    diskIsFull.reset();
    const auto kept = ResBus::Download("a");
    Support::PassTime(60s);
    RunUntilDone(kept);
    EXPECT_EQ(Base::ReadAllText(CacheFile("a")), "alpha");
    // Nine is the first load plus the eight rounds of the loop.
    EXPECT_THAT(Logs().Messages(Level::Info),
                Contains("Downloaded resources are kept again in res/, after 9 that were not"));
    const Base::Duration since = Base::Clock::Now();
    // A kept download ends the waiting altogether, so the next one starts at once and does not sit
    // out a shorter wait.
    RunUntilDone(ResBus::Download("b"));
    EXPECT_LT(Base::Clock::Now() - since, 1s);
    EXPECT_THAT(Logs().Errors(), testing::SizeIs(1));
}

TEST_F(ResTest, EmptyResourceWhichIsNeverWrittenDoesNotEndTheFaultOfAFullDisk) {
    using namespace std::chrono_literals;
    Publish({{"a", "alpha"}, {"empty", ""}});
    Logs().Clear();
    const Support::FileFaults diskIsFull(Host::Device::DataDir() / "res", [](std::string_view operation, auto&) {
        return operation == "create" || operation == "write" ? ENOSPC : 0;
    });
    RunUntilDone(ResBus::Download("a"));
    // An empty resource is a success and comes back as empty Bytes; nullopt would mean that the
    // load had failed.
    EXPECT_EQ(RunUntilDone(ResBus::Load("empty")), Base::Bytes());

    // Still a download that the disk could not keep behind, so the next waits as the one before did.
    const Base::Duration since = Base::Clock::Now();
    RunUntilDone(ResBus::Download("a"));
    EXPECT_GE(Base::Clock::Now() - since, 1s);
    EXPECT_THAT(Logs().Messages(Support::LogCapture::Level::Info), Not(Contains(HasSubstr("kept again"))));
    EXPECT_THAT(Logs().Errors(), ElementsAre(StartsWith("Cannot keep downloaded resources in res/: ")));
}

TEST_F(ResTest, DamagedCacheFileIsDownloadedAgain) {
    Publish({{"a", "alpha"}});
    // One file is cut short and one is empty, and neither may pass for the resource.
    for (const char* damaged : {"alp", ""}) {
        Support::PutFile(CacheFile("a"), damaged);
        Logs().Clear();
        // Null means that nothing is left to fetch. The damaged file still counts as present here,
        // and the damage comes to light only when the content is loaded.
        EXPECT_EQ(ResBus::Unsolved(std::string("a")), nullptr);

        // The second load begins before the first has been run to its end, and both must get the
        // fresh bytes instead of the damaged ones.
        const auto first = ResBus::Load("a");
        EXPECT_EQ(RunUntilDone(ResBus::Load("a")), ToBytes("alpha"));
        EXPECT_EQ(RunUntilDone(first), ToBytes("alpha"));
        EXPECT_EQ(Base::ReadAllText(CacheFile("a")), "alpha");
        EXPECT_THAT(Logs().Errors(), Contains(StartsWith("Cached resource is damaged, name=a")));
    }
}

TEST_F(ResTest, IdThatIsNoHashNeverBecomesAPath) {
    const fs::path save = Host::Device::DataDir() / "save";
    // From res/, the id "../save" would lead to this file, so it has to survive
    // DiscardDamagedBundle.
    Support::PutFile(save, "precious");
    Support::PutFile(Host::Device::DataDir() / "res/other", "");
    // The blank line gives the empty id an entry in the shipped list that it could be equal to.
    Support::PutFile(Host::Device::ShippedDir() / "list", "\n");
    Publish({});

    // As a path, the first id climbs out of res/ and the empty one names the directory itself. The
    // 64 capitals form a plain file name but must be refused too.
    for (const std::string& id : {std::string("../save"), std::string(), std::string(64, 'A')}) {
        ResBus::InfoSet()->Add(std::make_shared<Data::ResInfo>("name:x.assetbundle\nid:" + id));
        Logs().Clear();
        EXPECT_EQ(RunUntilDone(ResBus::Load("x.assetbundle")), std::nullopt);
        EXPECT_EQ(RunUntilDone(ResBus::AssetBundlePathAsync("x")), "");
        EXPECT_FALSE(RunUntilDone(ResBus::DiscardDamagedBundle("x")));
        // Three calls leave exactly two errors, so not every refusal is logged.
        EXPECT_THAT(Logs().Errors(), ElementsAre(StartsWith("Bad resource id"), StartsWith("Bad resource id")));
    }
    EXPECT_TRUE(fs::exists(save));
    EXPECT_THAT(Server.Requests(), IsEmpty());
}

TEST_F(ResTest, ShippedResourceComesBeforeTheCacheAndTheServer) {
    // The id depends on the content and not on the name, so it can be worked out with an empty
    // name before anything is published.
    const std::string id = Data::ResInfo::FromData("", ToBytes("alpha"))->Id;
    // Line ends of \r\n and trailing blanks must not keep the id from being found.
    Support::PutFile(Host::Device::ShippedDir() / "list", "other\r\n" + id + "  \r\n");
    Support::PutFile(Host::Device::ShippedDir() / (id + ".resource"), "alpha");
    Publish({{"a", "alpha"}});
    // The cache holds different bytes, so reading it first would show in the log or the result.
    Support::PutFile(CacheFile("a"), "from the cache");

    Reports reports;
    EXPECT_EQ(RunUntilDone(ResBus::Load("a", recordInto(reports))), ToBytes("alpha"));
    // A shipped resource gives one report, the final one, whereas a cached one gives none.
    EXPECT_EQ(reports, (Reports{{5, 1}}));
    EXPECT_THAT(Server.Requests(), IsEmpty());
}

TEST_F(ResTest, CollectionFetchesWhatIsUnsolvedAndSumsItsProgress) {
    Publish({{"cached", "1"}, {"a", "alpha"}, {"twin", "alpha"}, {"gone", "1234567890"}});
    Support::PutFile(CacheFile("cached"), "1");
    Server.On(PathOf("gone"), {.Status = 404});

    Reports reports;
    RunUntilDone(ResBus::Download({"cached", "a", "twin", "gone", "unknown"}, recordInto(reports)));
    // Only what has to be fetched is summed: 5 for "a", 5 for "twin" and 10 for "gone" make 20.
    // The last report says 1 even though "gone" was refused.
    EXPECT_EQ(reports.back(), Reports::value_type(20, 1));
    EXPECT_THAT(reports, Contains(testing::Pair(20, testing::AllOf(testing::Gt(0), testing::Lt(1)))));
    // "a" and "twin" have the same content and therefore the same id, so one request serves both.
    EXPECT_EQ(Server.Count(PathOf("a")), 1U);
    EXPECT_EQ(Server.Count(PathOf("cached")), 0U);
    EXPECT_THAT(ResBus::Unsolved(ResBus::InfoSet()->AllRes()), ElementsAre(ResBus::InfoSet()->Get("gone")));

    reports.clear();
    RunUntilDone(ResBus::Download(Data::ResInfoList(), recordInto(reports)));
    // An empty collection still reports its end, so that a caller waiting for a share of 1 gets
    // it.
    EXPECT_EQ(reports, (Reports{{0, 1}}));
}

// Such as a script's `mutable` lambda that remembers the last figure it showed.
TEST_F(ResTest, ProgressCallbackThatKeepsStateKeepsItFromCallToCall) {
    const std::map<std::string, std::string> files = {{"a", "12345678"}, {"b", "87654321"}};
    Publish(files);
    const auto wasCalled = std::make_shared<std::atomic<bool>>(false);
    for (const auto& [name, content] : files) {
        // Halfway, the body waits for a first report, so that there are more to come.
        Server.On(PathOf(name), {.Body = content, .Midway = [wasCalled] { wasCalled->wait(false); }});
    }
    std::vector<int> counts;
    // The same const object goes to both loads, and each must count from 1. A load therefore has
    // to keep one copy of its own for its whole course: a new copy for every report would give 1,
    // 1, 1 instead of 1, 2, 3.
    const ResProgress counting = [&counts, wasCalled, count = 0](std::int64_t, float) mutable {
        counts.push_back(++count);
        *wasCalled = true;
        wasCalled->notify_all();
    };
    const auto expectCounted = [&](const char* what) {
        EXPECT_THAT(counts, testing::SizeIs(testing::Ge(2U))) << what;
        for (std::size_t index = 0; index < counts.size(); ++index) {
            EXPECT_EQ(counts[index], static_cast<int>(index) + 1) << what;
        }
        counts.clear();
        *wasCalled = false;
    };
    RunUntilDone(ResBus::Download(std::vector<std::string>{"a"}, counting));
    expectCounted("a collection");
    RunUntilDone(ResBus::Load("b", counting));
    expectCounted("one resource");
}

TEST_F(ResTest, CachedCollectionReportsNoProgressUntilItCompletes) {
    Publish({{"a", "alpha"}, {"b", "beta"}});
    Support::PutFile(CacheFile("a"), "alpha");
    Support::PutFile(CacheFile("b"), "beta");
    const auto cache = Base::New<LocalResCache>("res", Server.Url("/files"));

    Reports reports;
    const ResDataMap data = RunUntilDone(cache->LoadRes(ResBus::InfoSet()->AllRes(), recordInto(reports)));
    EXPECT_EQ(data.at(IdOf("a")), ToBytes("alpha"));
    EXPECT_EQ(data.at(IdOf("b")), ToBytes("beta"));
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), Reports::value_type(9, 1));
    reports.pop_back();
    // Until the collection completes the share stays 0 of 9 bytes, the 5 of "alpha" and the 4 of
    // "beta". No earlier report at all would satisfy this check as well.
    EXPECT_THAT(reports, testing::Each(Reports::value_type(9, 0)));
    EXPECT_THAT(Server.Requests(), IsEmpty());
}

TEST_F(ResTest, CollectionAsksOnceForAnIdHoweverOftenItIsListed) {
    Publish({{"a", "alpha"}});
    // A wrong body is never cached, so a repeated request for the id could not be hidden by a file
    // that the first one left.
    Server.On(PathOf("a"), "wrong");
    RunUntilDone(ResBus::Download(std::vector<std::string>(5000, "a")));
    EXPECT_EQ(Server.Count(PathOf("a")), 1U);
}

TEST_F(ResTest, CacheHandsOutMoreResourcesThanItDownloadsAtOnce) {
    std::map<std::string, std::string> resources;
    for (int i = 0; i < 130; ++i) {
        resources[std::to_string(i)] = std::to_string(i);
    }
    Publish(resources);
    // The trailing separators must make no difference: files still land where CacheFile looks, and
    // requests still go to the paths that Publish set up.
    const auto cache = Base::New<LocalResCache>("res\\", Server.Url("/files/"));

    Server.Hold();
    // The set is a temporary that the caller drops at the end of this statement, so its task has
    // to go on without it.
    const auto loading = Base::New<ResDownloadSet>(cache, ResBus::InfoSet()->AllRes())->Task();
    Support::RunFrames(6);
    Server.Release();

    const ResDataMap data = RunUntilDone(loading);
    for (const auto& [name, content] : resources) {
        EXPECT_EQ(data.at(IdOf(name)), ToBytes(content));
        EXPECT_TRUE(fs::exists(CacheFile(name)));
    }
    EXPECT_THROW(Base::New<ResDownloadSet>(nullptr, Data::ResInfoList()), Base::ArgumentError);
}

TEST_F(ResTest, OnlyTheAsynchronousBundlePathDownloads) {
    Publish({{"ui/main.assetbundle", "bundle"}});
    Logs().Clear();
    // The name is put into lower case and given its ending, which makes "Ui/Main" the published
    // "ui/main.assetbundle". A bundle that is known but not yet in the cache gives an empty path
    // and no error.
    EXPECT_EQ(ResBus::AssetBundlePath("Ui/Main"), "");
    EXPECT_EQ(RunUntilDone(ResBus::AssetBundlePathAsync("Ui/Main")), CacheFile("ui/main.assetbundle"));
    EXPECT_EQ(ResBus::AssetBundlePath("ui/main.assetbundle"), CacheFile("ui/main.assetbundle"));
    EXPECT_EQ(ResBus::AssetBundlePath("Other"), "");
    EXPECT_THAT(Logs().Errors(), ElementsAre("Cannot find ResInfo: other.assetbundle"));
}

TEST_F(ResTest, UnknownNamesAndAMissingOrBrokenListAreErrors) {
    EXPECT_EQ(RunUntilDone(ResBus::Load("a")), std::nullopt);
    // A ResInfo passed directly needs no list, so this load gets further than the one by name and
    // fails with another message.
    EXPECT_EQ(RunUntilDone(ResBus::Load(std::make_shared<Data::ResInfo>("name:a\nid:1"))), std::nullopt);
    EXPECT_THAT(Logs().Errors(), ElementsAre("Please initialize InfoSet", "Load resoruce fail, name=a, id=1"));
    EXPECT_THROW(ResBus::AssetBundlePath("a"), Base::StateError);

    Publish({{"a", "alpha"}});
    // A list that cannot be parsed must leave the previous one in place, as the later load of "a"
    // shows.
    EXPECT_THROW(RunUntilDone(ResBus::Init("[{]", "res", "")), Base::FormatError);
    Logs().Clear();
    RunUntilDone(ResBus::Download(std::string("b")));
    EXPECT_EQ(RunUntilDone(ResBus::Load("a")), ToBytes("alpha"));
    EXPECT_THAT(Logs().Errors(), ElementsAre("Cannot find resource info: b"));
}

} // namespace
} // namespace Tech::Velk::Orvan::Res
