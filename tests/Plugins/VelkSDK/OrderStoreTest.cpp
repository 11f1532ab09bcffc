/*
 * Tests the queue of paid orders and the files that carry it from one run of the game to the next.
 * A VelkIAPStoreModule offers queued orders to a callback from its frame updates and saves each
 * change to a scrambled file; when that file cannot be read or replaced, changes are kept in files
 * beside it and merged later. The fixture restarts the store in place, kills child processes, or
 * makes chosen file operations fail, and then reads the files back as the next start would.
 * Throughout, an order must neither get lost nor come back once settled.
 */
#include "Base/Files.h"
#include "Plugins/VelkSDK/VelkIAPStoreModule.h"
#include "Support/EngineTest.h"
#include "Support/FileFaults/FileFaults.h"
#include "Support/Paths.h"
#include "VelkEngine/Frames/FrameBus.h"

#include <gmock/gmock.h>

#include <csignal>
#include <map>
#include <thread>

namespace Tech::Velk::SDK::Orvan {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace testing;
using Support::RunFor;
using Support::RunFrames;
using Velk::Orvan::Frames::FrameBus;
using Texts = std::vector<std::string>;

// XORs the text with each key in turn, so the same call scrambles and unscrambles. Keys are read
// backwards and repeat after 64 bytes: byte 0 meets key[63], byte 63 meets key[0], and byte 64
// meets key[63] again. Each key must therefore have at least 64 characters.
std::string scrambled(std::string text) {
    for (const std::string& key : VelkIAPStoreModule::Keys()) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            text[i] = static_cast<char>(text[i] ^ key[63 - i % 64]);
        }
    }
    return text;
}

class OrderStore : public Support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        File = VelkIAPStoreModule::SaveDataPath();
        Restart();
    }

    // Stands in for a new start of the game. The old store leaves the frame bus before it is
    // dropped, and the new one knows only what the files hold. Its callback looks up Answer at
    // each offer, so a test may replace Answer without another restart.
    void Restart() {
        FrameBus::Remove(Store.get());
        Store.reset();
        Offered.clear();
        Store = Base::New<VelkIAPStoreModule>([this](const Data::VelkIAPOrderInfo& order, auto&) {
            // Recorded before Answer runs, so inside Answer the current offer is already counted.
            Offered.push_back(*order.orderId);
            return Answer(*order.orderId);
        });
    }

    void Add(const std::string& id) { Store->IAPOrderAdd({.orderId = id}, std::nullopt); }

    /// What the next start of the game would find.
    Texts Saved() const {
        // Reading is not passive: opening the OrderFile also merges the files kept beside it and
        // removes them. A test that needs those files untouched must look at them first.
        Texts ids;
        for (const QueuedOrder& order : OrderFile(File, VelkIAPStoreModule::Keys()).Orders()) {
            ids.push_back(order.Id);
        }
        return ids;
    }

    // The order file is DataDir()/velksdk/iap, hence two steps up. File faults are set on this
    // directory so that they cover the velksdk folder as well.
    fs::path DataDir() const { return File.parent_path().parent_path(); }

    /// The names in the order file's folder.
    Texts FilesThere() const {
        Texts names;
        for (const auto& entry : fs::directory_iterator(File.parent_path())) {
            names.push_back(entry.path().filename());
        }
        // A directory is listed in no particular order, so the names are sorted for comparison.
        std::ranges::sort(names);
        return names;
    }

    /// A run of the game, in a child process, on a disk that fails as `judge` says. It is killed right after `act`.
    void RunAndKill(const Support::FileFaults::Judge& judge, const std::function<void()>& act) {
        // The restart happens under the faults, so reading the files is exposed to them too.
        // SIGKILL runs no destructors and no quit handling: only what reached the disk during
        // `act` is left. The parent's own Store does not see these changes until the test calls
        // Restart.
        const auto run = [&] {
            const Support::FileFaults faults(DataDir(), judge);
            Restart();
            act();
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(run(), KilledBySignal(SIGKILL), "");
    }

    // A judge returns the error an operation should fail with, or 0 to let it through. Files kept
    // beside "iap" stay readable here.
    static int FailReadsOfTheFile(std::string_view operation, const fs::path& file) {
        return operation == "read" && file.filename() == "iap" ? EIO : 0;
    }

    fs::path File;
    std::shared_ptr<VelkIAPStoreModule> Store;
    Texts Offered;
    // Returning true accepts the offer, which then waits for IAPOrderResult. Returning false, or
    // throwing, has the order offered again.
    std::function<bool(const std::string& id)> Answer = [](auto&) { return true; };
};

// "z" stays ahead of "a", so the file follows the queue and not the alphabet. Null and empty
// fields stay distinct, and text outside ASCII is written as it is. The failed result fills in
// payId p7 and sets the next try 2 s ahead, in milliseconds.
TEST_F(OrderStore, FileIsScrambledJsonInQueueOrderAndKeepsAnyText) {
    Store->IAPOrderAdd({.channel = "店", .itemId = "gem", .orderId = "z", .token = ""}, "raw 💎");
    Add("a");
    Store->IAPOrderResult("a", "p7", false);

    const std::string expected =
        R"({"z":{"Order":{"channel":"店","payId":null,"itemId":"gem","orderId":"z","sign":null,"token":""},)"
        R"("Data":"raw 💎","retryTimes":0,"nextRetryTime":0},)"
        R"("a":{"Order":{"channel":null,"payId":"p7","itemId":null,"orderId":"a","sign":null,"token":null},)"
        R"("Data":null,"retryTimes":1,"nextRetryTime":1704067202000}})";
    EXPECT_EQ(scrambled(Base::ReadAllText(DataDir() / "velksdk/iap")), expected);

    // With the file gone, a result for an unknown order still makes the store write its queue. The
    // same text must come back, which shows that loading dropped nothing.
    Restart();
    fs::remove(File);
    Store->IAPOrderResult("unknown", "", true);
    EXPECT_EQ(scrambled(Base::ReadAllText(File)), expected);
}

TEST_F(OrderStore, OrdersAreOfferedOnceEachAndOneAtATime) {
    // The repeated "b" is queued once and the empty id not at all.
    for (const char* id : {"b", "a", "b", ""}) {
        Add(id);
    }
    RunFor(3s);
    // A result for some other order must not free the queue while "b" is still out.
    Store->IAPOrderResult("other", "", true);
    RunFor(3s);
    EXPECT_THAT(Offered, ElementsAre("b"));

    Store->IAPOrderResult("b", "", true);
    RunFrames();
    Store->IAPOrderResult("a", "", true);
    RunFor(3s);
    EXPECT_THAT(Offered, ElementsAre("b", "a"));
    EXPECT_THAT(Saved(), IsEmpty());
    // With nothing left to offer, the store takes itself off the frame bus.
    EXPECT_FALSE(FrameBus::Exist(Store.get()));
}

TEST_F(OrderStore, RefusedOrFailingOfferIsRepeatedEachSecondWithoutCounting) {
    // The first offer throws and later ones are refused. Offers at 0, 1, 2 and 3 s make four log
    // lines in 3.5 s, all with times=0, because only a failed result counts as a failure.
    Answer = [&](auto&) { return Offered.size() == 1 ? throw Base::Error("script") : false; };
    Add("a");
    RunFor(3500ms);
    EXPECT_THAT(Logs().Messages(Logger::VelkLogType::Info),
                Contains("[IAP] Execute order, orderId=a, payId=, times=0").Times(4));
}

TEST_F(OrderStore, ResultFromInsideTheOfferFreesTheQueue) {
    // The result arrives while the store is still inside its own callback. Failing "b" must not
    // hold up "c"; "b" stays saved, and its 2 s delay keeps it from a second offer within 1.5 s.
    Answer = [&](const std::string& id) {
        Store->IAPOrderResult(id, "", id != "b");
        return true;
    };
    for (const char* id : {"a", "b", "c"}) {
        Add(id);
    }
    RunFor(1500ms);
    EXPECT_THAT(Offered, ElementsAre("a", "b", "c"));
    EXPECT_THAT(Saved(), ElementsAre("b"));
}

// The nth failure delays the order by 2^n seconds: 2 s after the first, 65536 s after the
// sixteenth. It is not yet due at exactly that time, but is 1 ms later. Restarting after each
// failure shows that count and time come from the file.
TEST_F(OrderStore, FailuresDoubleTheDelayAcrossRestartsAndTheSeventeenthRemovesTheOrder) {
    Add("a");
    for (int failures = 1; failures <= 16; ++failures) {
        Store->IAPOrderResult("a", "", false);
        Restart();
        // The clock is moved and OnFrame called by hand, as running frames through up to 65536 s
        // would take far too long.
        Base::Clock::Advance(std::chrono::seconds(1 << failures));
        Store->OnFrame(0);
        ASSERT_THAT(Offered, IsEmpty()) << failures;
        Base::Clock::Advance(1ms);
        Store->OnFrame(0);
        ASSERT_THAT(Offered, ElementsAre("a")) << failures;
    }
    Store->IAPOrderResult("a", "", false);
    EXPECT_THAT(Saved(), IsEmpty());
}

TEST_F(OrderStore, DeathAtAnyFileOperationLeavesTheOldQueueOrTheNew) {
    // The order is written ahead and then added under the same id, as happens to a real payment,
    // and must still end up in the queue once.
    const auto payAndSettle = [&] {
        Restart();
        VelkIAPStoreModule::WriteAhead(R"({"orderId":"new"})");
        Add("new");
        Store->IAPOrderResult("old", "", true);
    };
    std::vector<Texts> states;
    bool died = true;
    // Each round starts from a fresh file with "old" and dies one file operation later than the
    // last, until a run gets through alive.
    for (int n = 1; died; ++n) {
        fs::remove_all(File.parent_path());
        Restart();
        Add("old");
        died = Support::DieAtOperation(DataDir(), n, payAndSettle);
        // A state is noted only when it differs from the last one, so the list shows the
        // transitions in order. Falling back to an earlier queue, or an empty one in between,
        // would add an entry and fail the match.
        if (const Texts saved = Saved(); states.empty() || saved != states.back()) {
            states.push_back(saved);
        }
    }
    EXPECT_THAT(states, ElementsAre(Texts{"old"}, Texts{"old", "new"}, Texts{"new"}));
    EXPECT_THAT(Logs().Errors(), IsEmpty());
}

// Here the process lives on after one failed operation, and has to make up for it: both orders
// must be on disk whichever operation it was.
TEST_F(OrderStore, NoSingleFailingFileOperationLosesAnOrder) {
    bool failed = true;
    for (int n = 1; failed; ++n) {
        fs::remove_all(File.parent_path());
        Restart();
        Add("old");
        failed = Support::FailAtOperation(DataDir(), n, [&] {
            Restart();
            Add("new");
        });
        ASSERT_THAT(Saved(), ElementsAre("old", "new")) << n;
    }
}

TEST_F(OrderStore, UnreadableFileIsMovedAsideAndNeverOverwritten) {
    const std::string sound = R"({"a":{"Order":{"orderId":"a","token":"secret"}}})";
    // An empty file, JSON that was never scrambled, a text cut off inside the token's value, JSON
    // that is no object, and an object whose only record is null. Each makes the file unreadable
    // as a whole.
    const Texts contents{"", sound, scrambled(sound.substr(0, 42)), scrambled("[]"), scrambled(R"({"a":null})")};
    for (int number = 0; const std::string& content : contents) {
        Support::PutFile(File, content);
        Logs().Clear();
        Restart();
        Add("new");
        // The folder is not emptied between rounds, so each copy needs a name of its own:
        // ".damaged", then ".damaged-2" up to ".damaged-5". An earlier copy is never replaced.
        const std::string aside = File.native() + (++number == 1 ? ".damaged" : Base::Format(".damaged-{0}", number));
        EXPECT_EQ(Base::ReadAllText(aside), content);
        EXPECT_THAT(Saved(), ElementsAre("new"));
        EXPECT_THAT(Logs().Errors(), ElementsAre(AllOf(HasSubstr("Cannot read"), Not(HasSubstr("secre")))));
    }
}

class PartlyDamagedFile : public OrderStore {
protected:
    /// Beside two sound orders: one filed under another id, one with a bad field, and one that is no record.
    const std::string Content = scrambled(
        R"({"a":{"Order":{"orderId":"a"}},"b":{"Order":{"orderId":"c"}},"d":{"Order":{"orderId":"d"},"retryTimes":"x"},)"
        R"("e":null,"f":{"Order":{"orderId":"f"},"retryTimes":2}})");

    /// The copies of the file that were kept.
    Texts KeptCopies() const {
        // Matches by the start of the name, so numbered copies are found too.
        Texts copies;
        for (const auto& entry : fs::directory_iterator(File.parent_path())) {
            if (entry.path().filename().native().starts_with("iap.damaged")) {
                copies.push_back(Base::ReadAllText(entry.path()));
            }
        }
        return copies;
    }
};

TEST_F(PartlyDamagedFile, OrdersThatCanBeReadAreStillOfferedAndTheFileIsKept) {
    Support::PutFile(File, Content);
    Logs().Clear();
    Restart();
    // Three records are bad, yet one error line is logged for the file.
    EXPECT_THAT(Logs().Errors(), ElementsAre(StartsWith("[IAP] Cannot read an order in the file ")));
    EXPECT_THAT(Saved(), ElementsAre("a", "f"));
    EXPECT_THAT(KeptCopies(), ElementsAre(Content));

    // The frames offer "a", and settling it frees the queue for "f", whose record has a retry
    // count but no time and so must not be held back. The saves this causes leave the kept copy as
    // it was.
    RunFrames();
    Store->IAPOrderResult("a", "", true);
    RunFor(2s);
    EXPECT_THAT(Offered, ElementsAre("a", "f"));
    EXPECT_THAT(KeptCopies(), ElementsAre(Content));
}

TEST_F(PartlyDamagedFile, NoDeathWhileItIsReadLosesAnOrder) {
    bool died = true;
    // A failed expectation also ends the loop, since every later round would start a further
    // process only to repeat it.
    for (int n = 1; died && !HasFailure(); ++n) {
        SCOPED_TRACE(n);
        fs::remove_all(File.parent_path());
        Support::PutFile(File, Content);
        died = Support::DieAtOperation(DataDir(), n, [&] { Restart(); });
        EXPECT_THAT(Saved(), ElementsAre("a", "f"));
        // Contains rather than ElementsAre, because a start that was cut short may leave a copy
        // and the next one make another.
        EXPECT_THAT(KeptCopies(), Contains(Content));
    }
}

TEST_F(OrderStore, FileThatTheDiskFailsToReadIsKeptAndReadAgainUntilItReads) {
    Add("old");
    Add("settled");
    const std::string content = Base::ReadAllText(File);
    {
        // A read error differs from damage: the contents may be fine, so the file is neither moved
        // aside nor written over. The new order and the settling have to wait, and repeated tries
        // log just one error.
        const Support::FileFaults faults(DataDir(),
                                         [](auto operation, auto&) { return operation == "read" ? EIO : 0; });
        Restart();
        Add("new");
        Store->IAPOrderResult("settled", "", true);
        RunFor(3s);
    }
    EXPECT_EQ(Base::ReadAllText(File), content);
    EXPECT_FALSE(fs::exists(File.native() + ".damaged"));
    EXPECT_THAT(Logs().Errors(), ElementsAre(StartsWith("[IAP] Cannot read the order file ")));

    // Settling "new" lets the queue move on to "old", which came in when the file could be read at
    // last. "settled" is never offered, as its result is applied to the late file too.
    Store->IAPOrderResult("new", "", true);
    RunFor(2s);
    EXPECT_THAT(Offered, ElementsAre("new", "old"));
    EXPECT_THAT(Saved(), ElementsAre("old"));
}

/// The file holds o1, the one beside it o2; one of them, as named, is replaced by what is no file.
class OrderStoreWithNoFile : public OrderStore, public WithParamInterface<std::tuple<const char*, Support::NonFile>> {};

TEST_P(OrderStoreWithNoFile, KeepsItUnreadSaysSoOnceAndLosesNoOrder) {
    const auto [name, kind] = GetParam();
    Add("o1");
    // The child cannot read "iap", so it leaves o2 in "iap.~changes-1". That gives the test both
    // files to choose from.
    RunAndKill(FailReadsOfTheFile, [&] { Add("o2"); });
    const fs::path file = File.parent_path() / name;
    // Read before the file is replaced, so that the same contents can be put back below.
    const std::string content = Base::ReadAllText(file);
    Support::PutNonFile(file, kind);
    Logs().Clear();

    Restart();
    Add("o3");
    RunFor(3s);
    // symlink_status does not follow links, so a link counts as itself and not as its target.
    EXPECT_EQ(fs::symlink_status(file).type(), Support::FileTypeOf(kind));
    EXPECT_THAT(Logs().Errors(), ElementsAre(AllOf(StartsWith("[IAP] Cannot read "), HasSubstr(": it is a "))));

    // Once a real file is back, the running store must pick it up without a restart and put o1, o2
    // and o3 in the order they were taken.
    fs::remove_all(file);
    Support::PutFile(file, content);
    RunFor(2s);
    EXPECT_THAT(Saved(), ElementsAre("o1", "o2", "o3"));
    EXPECT_THAT(FilesThere(), ElementsAre("iap"));
}

// GoogleTest allows only letters, digits and underscores in these names, so "iap.~changes-1"
// cannot be used as it is.
std::string caseName(const TestParamInfo<OrderStoreWithNoFile::ParamType>& info) {
    return (std::get<0>(info.param) == std::string_view("iap") ? "File" : "Beside") +
           Support::NameOf(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Kinds, OrderStoreWithNoFile,
                         Combine(Values("iap", "iap.~changes-1"), ValuesIn(Support::AllNonFiles)), caseName);

TEST_F(OrderStore, OrderTakenWhileTheDiskFailsToReadTheFileOutlastsAKillRightAfter) {
    Add("o1");
    Add("o2");
    // The kill follows Add directly, so o3 must be on disk by the time Add returns, although the
    // order file cannot be read.
    RunAndKill(FailReadsOfTheFile, [&] { Add("o3"); });

    Restart();
    EXPECT_THAT(Saved(), ElementsAre("o1", "o2", "o3"));
    EXPECT_THAT(FilesThere(), ElementsAre("iap"));
}

TEST_F(OrderStore, OrderThatTheReadFileFailsToTakeOutlastsAKillRightAfter) {
    Add("o1");
    // The order file was read, but every replacement of it fails for the rest of the run.
    RunAndKill([](auto operation, auto& file) { return operation == "rename" && file.filename() == "iap" ? EIO : 0; },
               [&] { Add("o2"); });

    // o2 could not get into the order file, so it must have been kept elsewhere in the folder. The
    // next start moves it over and leaves no second file behind.
    Restart();
    EXPECT_THAT(Saved(), ElementsAre("o1", "o2"));
    EXPECT_THAT(FilesThere(), ElementsAre("iap"));
}

/// The order file holds o1 and o2. Beside it, a run that could not read it kept o3, o4 and the settling of o1; then a
/// run that could read neither kept o5 and the settling of o3.
class ChangesKeptBeside : public OrderStore {
protected:
    void SetUp() override {
        OrderStore::SetUp();
        Add("o1");
        Add("o2");
        RunAndKill(FailReadsOfTheFile, [&] {
            Add("o3");
            Add("o4");
            Store->IAPOrderResult("o1", "", true);
        });
        RunAndKill([](auto operation, auto&) { return operation == "read" ? EIO : 0; },
                   [&] {
                       Add("o5");
                       Store->IAPOrderResult("o3", "", true);
                   });
        // Copied before anything in this process opens the files, for a restart or a call of Saved
        // would merge them and end the state under test.
        fs::copy(File.parent_path(), Kept);
    }

    void PutBack() const {
        // The folder is cleared first because fs::copy refuses to overwrite existing files by
        // default.
        fs::remove_all(File.parent_path());
        fs::copy(Kept, File.parent_path());
    }

    /// A start that merges them in, then settles an order that was kept beside and takes another.
    void StartSettleAndTake() {
        Restart();
        Store->IAPOrderResult("o4", "", true);
        Add("o6");
    }

    const fs::path Kept = Support::NewTempDir() / "velksdk";
};

// Of o1 to o5, the first file beside settles o1 and the second settles o3, which leaves o2, o4 and
// o5. Applied in the wrong order, o3 would come back.
TEST_F(ChangesKeptBeside, AreMergedInTheOrderTheyWereMadeAndThenRemoved) {
    Restart();
    EXPECT_THAT(Saved(), ElementsAre("o2", "o4", "o5"));
    EXPECT_THAT(FilesThere(), ElementsAre("iap"));
    RunFor(1s);
    EXPECT_THAT(Offered, ElementsAre("o2"));
}

TEST_F(ChangesKeptBeside, WhileOneFileIsUnreadOnlyTheOrdersThatItCannotHaveRemovedAreOffered) {
    // Later files can settle orders of earlier ones, not the reverse. With "iap" unread, o4 and o5
    // are certain, as both later files were read. With the first file beside it unread, o2 and o4
    // must wait: o2 might have been settled there, just as o1 was, and o4 is recorded there. Only
    // o5, from the last file, is certain.
    const std::map<std::string, Texts> offeredWhileUnread{{"iap", {"o4", "o5"}}, {"iap.~changes-1", {"o5"}}};
    for (const auto& [unread, offered] : offeredWhileUnread) {
        SCOPED_TRACE(unread);
        PutBack();
        Answer = [&](const std::string& id) {
            Store->IAPOrderResult(id, "", true);
            return true;
        };
        {
            const Support::FileFaults faults(DataDir(), [&](auto operation, const fs::path& file) {
                return operation == "read" && file.filename() == unread ? EIO : 0;
            });
            Restart();
            RunFor(3s);
            EXPECT_EQ(Offered, offered);
        }
        RunFor(3s);
        // The sequence depends on which file came late, so only the set of offers is compared.
        EXPECT_THAT(Offered, UnorderedElementsAre("o2", "o4", "o5"));
        EXPECT_THAT(Saved(), IsEmpty());
        EXPECT_THAT(FilesThere(), ElementsAre("iap"));
    }
}

TEST_F(ChangesKeptBeside, NoDeathWhileTheyAreMergedLosesOrRevivesAnOrder) {
    std::vector<Texts> states;
    bool died = true;
    for (int n = 1; died; ++n) {
        PutBack();
        died = Support::DieAtOperation(DataDir(), n, [&] { StartSettleAndTake(); });
        if (const Texts saved = Saved(); states.empty() || saved != states.back()) {
            states.push_back(saved);
        }
    }
    // Merging alone does not show as a state of its own: the first entry is the same before,
    // during and after it. Then o4 goes and o6 comes, and neither o1 nor o3 may turn up at any
    // point.
    EXPECT_THAT(states, ElementsAre(Texts{"o2", "o4", "o5"}, Texts{"o2", "o5"}, Texts{"o2", "o5", "o6"}));
}

TEST_F(ChangesKeptBeside, NoSingleFailingFileOperationLosesOrRevivesAnOrder) {
    bool failed = true;
    for (int n = 1; failed; ++n) {
        PutBack();
        failed = Support::FailAtOperation(DataDir(), n, [&] { StartSettleAndTake(); });
        ASSERT_THAT(Saved(), ElementsAre("o2", "o5", "o6")) << n;
    }
}

TEST_F(ChangesKeptBeside, SettledOrderStaysSettledWhileTheyCannotBeRemoved) {
    {
        const Support::FileFaults faults(DataDir(), [](auto operation, const fs::path& file) {
            return operation == "remove" && file.filename() != "iap" ? EIO : 0;
        });
        StartSettleAndTake();
        Host::Player::Quit();
        // The order file and three others are still there, among them one that lists o4 as queued.
        EXPECT_THAT(FilesThere(), SizeIs(4));
    }
    // Saved now reads those leftovers again, this time able to remove them. The old record of o4
    // must not undo its settling.
    EXPECT_THAT(Saved(), ElementsAre("o2", "o5", "o6"));
    EXPECT_THAT(FilesThere(), ElementsAre("iap"));
}

TEST_F(OrderStore, QueueKeepsTheFileOrderWhenAFileBesideItReadsLate) {
    Add("o1");
    RunAndKill(FailReadsOfTheFile, [&] {
        Add("o2");
        Add("o3");
    });
    // This run can read the first file beside but not "iap", so the failure of o2 goes into a
    // second one.
    RunAndKill(FailReadsOfTheFile, [&] { Store->IAPOrderResult("o2", "", false); });
    // Takes o2 past its 2 s delay, so that it is due and its place in the queue alone decides when
    // it is offered.
    Base::Clock::Advance(10s);
    {
        // Only the later file beside it reads, so the queue has o2 alone at first.
        const Support::FileFaults faults(DataDir(), [](auto operation, const fs::path& file) {
            return operation == "read" && file.filename() == "iap.~changes-1" ? EIO : 0;
        });
        // Refusing keeps o2 in the queue without settling it. Once the other file reads, o1 must
        // go before it and o3 after it, although o2 was there first.
        Answer = [](auto&) { return false; };
        Restart();
        RunFrames();
    }
    Offered.clear();
    Answer = [&](const std::string& id) {
        Store->IAPOrderResult(id, "", true);
        return true;
    };
    RunFor(5s);
    EXPECT_THAT(Offered, ElementsAre("o1", "o2", "o3"));
}

TEST_F(OrderStore, ChangesThatTheDiskHasNotTakenAtQuitAreNamedInOneLine) {
    Add("o1");
    const Support::FileFaults faults(DataDir(),
                                     [](auto operation, auto&) { return operation == "write" ? ENOSPC : 0; });
    Store->IAPOrderAdd({.orderId = "o2", .token = "secret"}, R"({"orderId":"o2","token":"secret"})");
    Store->IAPOrderResult("o1", "", true);
    Host::Player::Quit();
    // Both pending changes appear in a single line, by id and kind of change. The token, present
    // in the order and in its raw data, must stay out of the log.
    EXPECT_THAT(Logs().Errors(), Contains(AllOf(StartsWith("[IAP] "), HasSubstr("o2 queued, o1 removed"))).Times(1));
    EXPECT_THAT(Logs().Errors(), Each(Not(HasSubstr("secret"))));
}

TEST_F(OrderStore, DamagedFileThatCannotEvenBeMovedIsLeftAloneUntilItCan) {
    const std::string content = scrambled("{");
    Support::PutFile(File, content);
    {
        // Every operation on the ".damaged" name fails, whatever its kind, so the file can be
        // neither moved nor copied there.
        const Support::FileFaults faults(
            DataDir(), [&](auto, const fs::path& file) { return file.extension() == ".damaged" ? EIO : 0; });
        Restart();
        Add("new");
    }
    // The waiting order must not be written over contents that have no copy yet. Once the fault is
    // gone, the running store has to catch up within 32 s.
    EXPECT_EQ(Base::ReadAllText(File), content);

    RunFor(32s);
    EXPECT_EQ(Base::ReadAllText(File.native() + ".damaged"), content);
    EXPECT_THAT(Saved(), ElementsAre("new"));
}

// An order without an id cannot be queued, so the warning is the one trace of the payment. It
// names the pay and item ids, which help to find it, and leaves out the token.
TEST_F(OrderStore, PaidOrderWithoutAnIdIsNamedInAWarningWithoutItsToken) {
    Store->IAPOrderAdd({.payId = "p1", .itemId = "gem", .token = "secret"}, R"({"payId":"p1","token":"secret"})");
    EXPECT_THAT(Logs().Messages(Logger::VelkLogType::Warn),
                ElementsAre(AllOf(HasSubstr("payId=p1"), HasSubstr("itemId=gem"), Not(HasSubstr("secret")))));
    EXPECT_THAT(Saved(), IsEmpty());
}

TEST_F(OrderStore, WriteThatFailedIsMadeUpForLaterAndOnQuit) {
    const auto addOnFullDisk = [&](const std::string& id) {
        // The faults last only as long as this object, so the disk is full for the one Add and has
        // room again afterwards.
        const Support::FileFaults faults(DataDir(),
                                         [](auto operation, auto&) { return operation == "write" ? ENOSPC : 0; });
        Add(id);
    };
    addOnFullDisk("a");
    RunFor(32s);
    EXPECT_THAT(Offered, ElementsAre("a"));
    EXPECT_THAT(Saved(), ElementsAre("a"));

    addOnFullDisk("b");
    // No time passes between the failed write and Quit, so quitting itself must write "b" and has
    // no loss to report.
    Host::Player::Quit();
    EXPECT_THAT(Saved(), ElementsAre("a", "b"));
    EXPECT_THAT(Logs().Errors(), Each(Not(HasSubstr("lost at quit"))));
}

TEST_F(OrderStore, SecondStoreDropsNoOrderOfTheFirstAndRevivesNone) {
    Add("both");
    // Both stores loaded "both" from the same file and then change it independently. Each save
    // must take in what the other wrote. The second store's late failure of "both" must not write
    // back an order that the first has settled.
    const auto second = Base::New<VelkIAPStoreModule>(nullptr);
    Add("first");
    second->IAPOrderAdd({.orderId = "second"}, std::nullopt);
    Store->IAPOrderResult("both", "", true);
    second->IAPOrderResult("both", "", false);
    EXPECT_THAT(Saved(), ElementsAre("first", "second"));
}

TEST_F(OrderStore, OrdersWrittenAheadOutlastTheMainThreadsSaves) {
    const Texts ids{"1", "2", "3", "4", "5"};
    std::jthread native([&] {
        for (const std::string& id : ids) {
            // The doubled braces are escapes for Format, so the text for id 1 is {"orderId":"1"}.
            VelkIAPStoreModule::WriteAhead(Base::Format(R"({{"orderId":"{0}"}})", id));
        }
    });
    // These saves run against the writes of the other thread. The store does not know the orders
    // written ahead, and must still keep them whenever it replaces the file.
    for (const std::string& id : ids) {
        Add("own" + id);
        Store->IAPOrderResult("own" + id, "", true);
    }
    native.join();
    EXPECT_EQ(Saved(), ids);

    // Adding an id that is already in the file adopts that record instead of making a second one,
    // so a single result removes it.
    Add("2");
    Store->IAPOrderResult("2", "", true);
    EXPECT_THAT(Saved(), ElementsAre("1", "3", "4", "5"));
}

} // namespace
} // namespace Tech::Velk::SDK::Orvan
