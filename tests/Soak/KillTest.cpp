#include "Script/Ledger.h"
#include "SoakTest.h"
#include "VelkLite/Utils/DataUtils.h"
#include "VelkLite/Utils/KeySettings.h"
#include "VelkLite/Utils/PersistUtils.h"

#include <csignal>
#include <random>

namespace Soak {
namespace {

using namespace Tech::Velk::Utils;

/// Each test is run as several series side by side, which share its moments out between them.
constexpr int SeriesCount = 5;
constexpr int KillsPerSeries = 14;

class Killed : public SoakTest, public testing::WithParamInterface<int> {
protected:
    ~Killed() override { Report("{0} kills, {1} of them in the middle of a write", kills_, killsInWrite_); }

    /// Nothing if there is no such file. One that does not read back fails the test.
    std::optional<std::string> Stored(const fs::path& record) const {
        const fs::path file = Data / record;
        if (!fs::exists(file)) {
            return std::nullopt;
        }
        auto text = PersistUtils::ReadDataFile(file.parent_path().native(), file.filename().native(),
                                               KeySettings::HexKey("SysDataKey"));
        EXPECT_TRUE(text) << record << " is torn";
        return text;
    }

    /// Waits for the game, which must come without an error and under the stored identity.
    static void ExpectGame(ClientProcess& client, const std::optional<std::string>& identity) {
        EXPECT_THAT(client.WaitForLine("UCID : "), testing::HasSubstr(identity.value_or("")));
        client.WaitForLine(ClientProcess::SceneStarted);
        EXPECT_THAT(client.Lines("[ERROR]"), IsEmpty());
    }

    /// Starts, reaches the game and quits. Gives the number of lines that the client printed.
    int Play() {
        const auto identity = Stored("sys/ucid");
        ClientProcess client(App, Data);
        ExpectGame(client, identity);
        EXPECT_EQ(client.Terminate(), 0);
        return static_cast<int>(client.Lines().size());
    }

    /// Kills within the next few milliseconds, and checks every file that is left.
    void Kill(ClientProcess& client) {
        std::this_thread::sleep_for(std::chrono::microseconds(random_() % 4000));
        client.Signal(SIGKILL);
        EXPECT_EQ(client.Wait(), 128 + SIGKILL);

        bool wasInWrite = false;
        fs::create_directories(Data);
        for (const auto& entry : fs::recursive_directory_iterator(Data)) {
            const std::string folder = entry.path().parent_path().filename();
            const std::string name = entry.path().filename();
            if (name.starts_with(PersistUtils::ReservedPrefix)) {
                wasInWrite = true;
            } else if (folder == "res") {
                EXPECT_EQ(DataUtils::Sha256(Base::ReadAllBytes(entry)), name);
            } else if (folder == "sys" || folder == "archive" || folder == "soak") {
                Stored(entry);
            }
        }
        ++kills_;
        killsInWrite_ += wasInWrite ? 1 : 0;
    }

    /// Kills starts from the data as they are now, at moments spread over all that such a start does. A start waits
    /// most of the time and prints when it works, so its lines mark the moments that matter better than a clock.
    void KillStarts() {
        const fs::path before = Support::NewTempDir();
        fs::create_directories(Data);
        fs::copy(Data, before, fs::copy_options::recursive);
        const auto identity = Stored("sys/ucid");
        const int lineCount = Play();

        for (int moment = GetParam(); moment < SeriesCount * KillsPerSeries; moment += SeriesCount) {
            const int lines = moment * lineCount / (SeriesCount * KillsPerSeries);
            SCOPED_TRACE(Base::Format("killed after {0} lines", lines));
            fs::remove_all(Data);
            fs::copy(before, Data, fs::copy_options::recursive);

            ClientProcess client(App, Data);
            for (int line = 0; line < lines; ++line) {
                if (client.WaitForLine("").find(ClientProcess::SceneStarted) != std::string::npos) {
                    break;
                }
            }
            Kill(client);
            EXPECT_TRUE(!identity || Stored("sys/ucid") == identity);
            Play();
        }
    }

private:
    std::minstd_rand random_{static_cast<unsigned>(GetParam()) + 1};
    int kills_ = 0;
    int killsInWrite_ = 0;
};

TEST_P(Killed, InAFirstStartTheNextOneReachesTheGame) {
    KillStarts();
}

TEST_P(Killed, InAnUpdateTheNextStartReachesTheGame) {
    Play();
    for (const std::string name : {"assets.json", "VelkEngine.metadata", "Game"}) {
        std::vector<std::string> entries = EntriesOf(name);
        entries.emplace_back("an entry that nobody reads");
        Site.Put(name, Support::PackageOf(entries),
                 name.ends_with(".metadata") ? std::vector<std::string>{"AOT"} : std::vector<std::string>());
    }
    Site.Publish();
    KillStarts();
}

TEST_P(Killed, WhileSavingNoSaveIsTornOrLost) {
    Play();
    const auto identity = Stored("sys/ucid");
    ASSERT_TRUE(identity);
    SetActivity("save");
    for (int kill = 0; kill < KillsPerSeries; ++kill) {
        ClientProcess client(App, Data);
        ExpectGame(client, identity);
        for (int save = 0; save <= kill; ++save) {
            client.WaitForLine("Saved ");
        }
        Kill(client);

        const std::string ledger = Stored("soak/ledger").value();
        const auto confirmed = NumberIn(client.Lines("Saved ").back());
        EXPECT_TRUE(ledger == LedgerText(std::stoi(ledger)));
        EXPECT_GE(std::stoi(ledger), confirmed);
        EXPECT_GE(std::stoi(Stored("archive/crystals").value()), confirmed);
    }
    Play();
}

INSTANTIATE_TEST_SUITE_P(, Killed, testing::Range(0, SeriesCount));

} // namespace
} // namespace Soak
