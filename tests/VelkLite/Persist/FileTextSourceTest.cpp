/*
 * Tests a folder of text records against disk faults, sudden death and quitting. A source answers
 * from memory at once while the persist writer puts its changes on disk. A test therefore changes
 * records, waits for the writer or shuts the main loop down, and then opens a second source to see
 * what really landed. Injected faults last as long as their guard object lives, so the inner
 * scopes mark when the disk is sound again. The captured log matters as well, since what is
 * reported, and how often, is part of the behaviour.
 */
#include "VelkLite/Persist/Source/FileTextSource.h"

#include "Base/Files.h"
#include "Base/MainLoop.h"
#include "Support/FileFaults/FileFaults.h"
#include "Support/LogCapture.h"
#include "Support/Paths.h"
#include "Support/Waiting.h"
#include "VelkLite/Persist/DataPersistManager.h"
#include "VelkLite/Persist/PropsArchive.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Persist::Source {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Utils::PersistUtils;

const Base::Bytes Key{7, 99, 201};

class FileSource : public testing::Test {
protected:
    // Gives a new source over the current folder_, which reads the disk afresh and knows nothing
    // of changes that an earlier source still holds in memory.
    std::shared_ptr<FileTextSource> Open() const { return Base::New<FileTextSource>(folder_, Key); }
    static void Wait() { Support::WaitUntil(DataPersistManager::IsCompleted); }

    // Builds the exact bytes expected in a record's file. The id goes into them too, so text keyed
    // for one id does not pass under another.
    static std::string Keyed(std::string_view id, std::string_view text) {
        return std::string(Base::AsText(*PersistUtils::WriteData(id, text, Key)));
    }

    // Writes the file directly, without a source or the writer, as if an earlier session had left
    // it.
    void Put(std::string_view id, std::string_view text) const { Support::PutFile(folder_ / id, Keyed(id, text)); }

    /// Runs a session that changes, deletes and adds a record, with `interrupt` at each of its operations in turn.
    void ExpectOldOrNewAfter(decltype(Support::DieAtOperation) interrupt) {
        // The turns go n = 1, 2, 3 and so on, until a session has fewer than n operations. That
        // last session runs undisturbed, so there all three changes must have landed.
        const std::string oldText = "the old text, which is long";
        const std::string newText = "the new text, which is longer";
        int n = 0;
        for (bool isReached = true; isReached && !HasFailure();) {
            SCOPED_TRACE(++n);
            folder_ = Support::NewTempDir();
            Put("changed", oldText);
            Put("deleted", oldText);
            // Opened before the interrupted part, so that n counts the operations of the changes
            // and not those of loading.
            const auto source = Open();
            isReached = interrupt(folder_, n, [&] {
                source->Update("changed", newText);
                source->Delete("deleted");
                source->Create("added", newText);
                // As on quit: waits for the writer and joins it, which a child process would not do otherwise.
                Base::MainLoop::Shutdown();
            });

            // The interrupted session may log its failure. Reopening must not: a half-written
            // record would show up here as an error.
            logs_.Clear();
            const auto reopened = Open();
            EXPECT_THAT(logs_.Errors(), IsEmpty());
            // A changed record has to exist, so its fallback "none" matches neither text. The
            // deleted and the added one may be missing, so their fallbacks are the very text
            // allowed.
            EXPECT_THAT(reopened->Get("changed").value_or("none"), AnyOf(oldText, newText));
            EXPECT_THAT(reopened->Get("deleted").value_or(oldText), oldText);
            EXPECT_THAT(reopened->Get("added").value_or(newText), newText);
            if (!isReached) {
                EXPECT_THAT(reopened->Ids(""), ElementsAre("added", "changed"));
                EXPECT_EQ(reopened->Get("changed"), newText);
            }
        }
        // The last n was not reached, so at least nine operations were interrupted. This fails if
        // the faults stop seeing the writes, which would leave the loop with nothing to test.
        EXPECT_GT(n, 9);
    }

    Support::LogCapture logs_;
    fs::path folder_ = Support::NewTempDir() / "saves/sys";
};

TEST_F(FileSource, ChangesAreReadableAtOnceAndLastInTheirOrder) {
    const auto source = Open();
    // The pause keeps the writer off the disk, so the reads below can come from memory alone and
    // the folder is still empty.
    DataPersistManager::Pause();
    source->Create("item1", "a");
    source->Update("item1", "b");
    source->Create("item2", std::nullopt);
    source->Create("gone", "a");
    source->Delete("gone");
    // Create, delete and create again must end as "b" on disk. If the delete were written last,
    // the record would be gone.
    source->Create("back", "a");
    source->Delete("back");
    source->Create("back", "b");
    EXPECT_EQ(source->Get("item1"), "b");
    EXPECT_THAT(source->Ids("item"), ElementsAre("item1", "item2"));
    EXPECT_TRUE(fs::is_empty(folder_));

    DataPersistManager::Restart();
    Wait();
    const auto reopened = Open();
    EXPECT_THAT(reopened->Ids(""), ElementsAre("back", "item1", "item2"));
    EXPECT_EQ(reopened->Get("back"), "b");
    // A record created without a text comes back as an empty one, not as a missing one.
    EXPECT_EQ(reopened->Get("item2"), "");
    EXPECT_EQ(Base::ReadAllText(folder_ / "item1"), Keyed("item1", "b"));
    EXPECT_THAT(logs_.Errors(), IsEmpty());
}

TEST_F(FileSource, TwoFoldersKeepTheirWritesOfOneId) {
    const fs::path other = Support::NewTempDir();
    DataPersistManager::Pause();
    // Both writes carry the id "id" and are queued side by side, where tasks with equal ids
    // collapse. The folder therefore has to count in the task's identity, or "first" would be
    // lost. The test's own pointers to both sources are gone before the writer restarts.
    Open()->Create("id", "first");
    Base::New<FileTextSource>(other, std::nullopt)->Create("id", "second");
    DataPersistManager::Restart();
    Wait();
    EXPECT_EQ(Open()->Get("id"), "first");
    EXPECT_EQ(Base::ReadAllText(other / "id"), "second");
}

TEST_F(FileSource, BadIdsAreRefusedAndTouchNothing) {
    const auto source = Open();
    DataPersistManager::Pause();
    // The explicit length 3 keeps the zero byte inside the id. The name .~unread is refused
    // because unreadable files are kept in a folder of that name, and 256 characters exceed the
    // 255 that common file systems allow for a name.
    const std::string ids[] = {"../up", "a/b", "a\\b", ".", "..", {"a\0b", 3}, ".~unread", std::string(256, 'x')};
    for (const std::string& id : ids) {
        logs_.Clear();
        source->Create(id, "text");
        EXPECT_THAT(logs_.Errors(), ElementsAre("Key is not valid: " + id));
    }
    logs_.Clear();
    source->Create("", "text");
    source->Update("absent", "text");
    source->Delete("absent");
    // Three calls give two errors: deleting an absent record is silent.
    EXPECT_THAT(logs_.Errors(), ElementsAre("Key cannot be empty", "No updated key exist: absent"));
    EXPECT_THAT(source->Ids(""), IsEmpty());
    // The writer is still paused, so an empty queue proves that no refused call left a task
    // behind.
    EXPECT_TRUE(DataPersistManager::IsCompleted());
}

TEST_F(FileSource, ADamagedRecordIsLeftOutAndKeptWhenItsIdIsReused) {
    Support::PutFile(folder_ / "hero", "damaged");
    const auto source = Open();
    EXPECT_FALSE(source->Has("hero"));
    EXPECT_THAT(logs_.Errors(), ElementsAre(StartsWith("Data check error ")));
    EXPECT_EQ(Base::ReadAllText(folder_ / "hero"), "damaged");

    // The first save moves the damaged file aside. The second replaces a file this source wrote
    // itself, so it must not make another copy, hence no "-2" file.
    for (const char* text : {"new", "newer"}) {
        source->Create("hero", text);
        Wait();
    }
    EXPECT_EQ(Open()->Get("hero"), "newer");
    EXPECT_EQ(Base::ReadAllText(folder_ / ".~unread/hero.damaged"), "damaged");
    EXPECT_FALSE(fs::exists(folder_ / ".~unread/hero.damaged-2"));
}

TEST_F(FileSource, ARecordMissedThroughAnyFailureIsNeverDestroyed) {
    int n = 0;
    for (bool isReached = true; isReached && !HasFailure();) {
        SCOPED_TRACE(++n);
        folder_ = Support::NewTempDir();
        Put("hero", "level 99");
        std::shared_ptr<FileTextSource> source;
        isReached = Support::FailAtOperation(folder_, n, [&] { source = Open(); });
        // Opening got over this failure, or no failure was reached, so there is no missed record
        // to protect in this turn.
        if (source->Has("hero")) {
            continue;
        }
        {
            // The handler returns 0 to let an operation pass or an errno value to fail it. Without
            // mkdir the folder for kept files cannot be made, so the old file cannot be moved
            // aside.
            const Support::FileFaults faults(folder_,
                                             [](auto operation, auto) { return operation == "mkdir" ? EIO : 0; });
            for (const char* text : {"level 1", "level 2"}) {
                source->Create("hero", text);
                Wait();
            }
        }
        EXPECT_EQ(Open()->Get("hero"), "level 99") << "A file that cannot be moved aside is not replaced";
        // Saving any other record makes the source try the waiting one again. Of the two that
        // waited, "level 2" is the newest and the one that lands.
        source->Create("other", "");
        Wait();
        EXPECT_EQ(Open()->Get("hero"), "level 2") << "The newest save waits, and lands once the file is kept";
        EXPECT_EQ(Base::ReadAllText(folder_ / ".~unread/hero.damaged"), Keyed("hero", "level 99"));
    }
    EXPECT_GT(n, 6);
}

TEST_F(FileSource, ASaveThatWaitsForItsUnreadFileToBeKeptIsWrittenAtQuit) {
    Support::PutFile(folder_ / "hero", "damaged");
    const auto source = Open();
    {
        const Support::FileFaults faults(folder_, [](auto operation, auto) { return operation == "mkdir" ? EIO : 0; });
        source->Create("hero", "new");
        Wait();
    }
    EXPECT_EQ(Base::ReadAllText(folder_ / "hero"), "damaged");
    // The disk is sound again, but no further change comes to trigger another try, so quitting has
    // to do it.
    Base::MainLoop::Shutdown();
    EXPECT_EQ(Open()->Get("hero"), "new");
    EXPECT_EQ(Base::ReadAllText(folder_ / ".~unread/hero.damaged"), "damaged");
}

TEST_F(FileSource, AnUnreadRecordStaysInPlaceUntilItsReplacementIsWritten) {
    Support::PutFile(folder_ / "hero", "damaged");
    const auto source = Open();
    {
        // Room for the copy that is kept aside, but none for the new record.
        const Support::FileFaults full(folder_, [&](std::string_view operation, const fs::path& file) {
            // Writes directly in the folder fail, while those in .~unread below it pass. So the
            // copy succeeds and the replacement does not, and the damaged file has to be in both
            // places.
            return operation == "write" && file.parent_path() == folder_ ? ENOSPC : 0;
        });
        source->Create("hero", "new");
        Wait();
    }
    EXPECT_EQ(Base::ReadAllText(folder_ / "hero"), "damaged");
    EXPECT_EQ(Base::ReadAllText(folder_ / ".~unread/hero.damaged"), "damaged");

    source->Create("hero", "newer");
    Wait();
    EXPECT_EQ(Open()->Get("hero"), "newer");
    EXPECT_FALSE(fs::exists(folder_ / ".~unread/hero.damaged-2"));
}

TEST_F(FileSource, ARecordThatTheDiskFailsToGiveFailsTheFolderCheckAndOneThatFailsOnceIsRead) {
    Put("hero", "level 99");
    {
        int reads = 0;
        // Just the first read fails, since the counter moves on reads alone. The second try
        // succeeds, and the folder then counts as sound: a check without a result means no
        // problem.
        const Support::FileFaults once(
            folder_, [&](auto operation, auto) { return operation == "read" && reads++ == 0 ? EIO : 0; });
        const auto source = Open();
        EXPECT_EQ(source->Get("hero"), "level 99");
        EXPECT_FALSE(source->CheckFolder());
    }
    {
        const Support::FileFaults always(folder_, [](auto operation, auto) { return operation == "read" ? EIO : 0; });
        logs_.Clear();
        const auto source = Open();
        EXPECT_FALSE(source->Has("hero"));
        EXPECT_TRUE(source->CheckFolder());
        // The key appears in the log by its length, never by its bytes.
        EXPECT_THAT(logs_.Errors(),
                    ElementsAre(AllOf(StartsWith("Read data file error : "),
                                      EndsWith(", path=" + folder_.native() + ", name=hero, key=byte[3]"))));
    }
    EXPECT_EQ(Open()->Get("hero"), "level 99");
}

TEST_F(FileSource, ALeftoverTemporaryFileIsNoRecordAndIsClearedAway) {
    // Dying at the third operation leaves a partly written temporary file. It has no key and so no
    // check that could expose it, which means the source must tell it from a record by its name.
    ASSERT_TRUE(Support::DieAtOperation(Open()->SavePath(), 3, [&] {
        PersistUtils::WriteDataFile(folder_.native(), "hero", "a text that takes two writes");
    }));
    // Nothing else was put in the folder, so the first entry is the leftover.
    const fs::path leftover = *fs::directory_iterator(folder_);
    const auto source = Base::New<FileTextSource>(folder_, std::nullopt);
    EXPECT_THAT(source->Ids(""), IsEmpty());
    source->Create("hero", "text");
    Wait();
    EXPECT_FALSE(fs::exists(leftover));
}

TEST_F(FileSource, OnAFullDiskTheOldTextStaysAndTheFolderFailsItsCheck) {
    Put("hero", "old");
    const auto source = Open();
    EXPECT_FALSE(source->CheckFolder());
    const Support::FileFaults full(folder_, [](auto operation, auto) { return operation == "write" ? ENOSPC : 0; });
    source->Update("hero", "new");
    Wait();
    EXPECT_THAT(logs_.Errors(), ElementsAre(StartsWith("Save data file error : ")));
    EXPECT_EQ(Open()->Get("hero"), "old");
    EXPECT_TRUE(source->CheckFolder());
    // One entry means that neither the failed save nor the folder check left a temporary file
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), {}), 1);
}

TEST_F(FileSource, ARecordWhoseWriteFailedOnceIsWrittenAgainWhenTheDiskIsSound) {
    const struct {
        const char* Then;
        std::function<void(PropsArchive&)> Act;
    } cases[] = {
        {"the same value is set again", [](PropsArchive& saves) { saves.SetInt("crystals", 501); }},
        {"another record of the folder changes", [](PropsArchive& saves) { saves.SetInt("runs", 2); }},
        // Last: the writer is drained for good.
        {"the game quits", [](PropsArchive& /*saves*/) { Base::MainLoop::Shutdown(); }},
    };
    for (const auto& [then, act] : cases) {
        SCOPED_TRACE(then);
        folder_ = Support::NewTempDir();
        Put("crystals", "500");
        const auto source = Open();
        PropsArchive saves(source);
        {
            bool isFull = true;
            // The exchange makes the first write fail and lets later ones through, so the record
            // stays unsaved although the disk is sound again.
            const Support::FileFaults once(folder_, [&](std::string_view operation, auto) {
                return operation == "write" && std::exchange(isFull, false) ? ENOSPC : 0;
            });
            saves.SetInt("crystals", 501);
            Wait();
        }
        EXPECT_EQ(Open()->Get("crystals"), "500");
        EXPECT_FALSE(source->IsSaved("crystals"));
        EXPECT_TRUE(source->SaveError("crystals"));

        act(saves);
        Wait();
        EXPECT_EQ(Open()->Get("crystals"), "501");
        EXPECT_TRUE(source->IsSaved("crystals"));
        EXPECT_FALSE(source->SaveError("crystals"));
    }
}

TEST_F(FileSource, AFullDiskIsLoggedOnceWhileItLastsAndOnceWhenItEnds) {
    const auto source = Open();
    {
        const Support::FileFaults full(folder_, [](auto operation, auto) { return operation == "write" ? ENOSPC : 0; });
        // All 50 saves fail, yet they give one error in total. Creating an id that is already
        // there replaces its text, so "50" is what finally lands.
        for (int count = 1; count <= 50; ++count) {
            source->Create("crystals", std::to_string(count));
            Wait();
        }
    }
    EXPECT_THAT(logs_.Errors(), ElementsAre(AllOf(StartsWith("Save data file error : "), HasSubstr("kept"))));
    EXPECT_THAT(logs_.Messages(Support::LogCapture::Level::Info), IsEmpty());

    // The first write that succeeds brings the waiting record along, and a single message reports
    // the recovery.
    source->Create("other", "");
    Wait();
    EXPECT_THAT(logs_.Errors(), testing::SizeIs(1));
    EXPECT_THAT(logs_.Messages(Support::LogCapture::Level::Info), ElementsAre(HasSubstr("saved again")));
    EXPECT_EQ(Open()->Get("crystals"), "50");
}

TEST_F(FileSource, WhatTheLastTryAtQuitCannotWriteIsSaidToBeLost) {
    Put("crystals", "500");
    const auto source = Open();
    const Support::FileFaults full(folder_, [](auto operation, auto) { return operation == "write" ? ENOSPC : 0; });
    source->Update("crystals", "501");
    source->Create("gems", "3");
    Wait();
    // Quitting tries both records once more. That failure adds no second error but a warning that
    // names what is lost.
    Base::MainLoop::Shutdown();
    EXPECT_THAT(logs_.Messages(Support::LogCapture::Level::Warn),
                ElementsAre("The changes of these records in " + folder_.native() + " are lost: crystals,gems"));
    EXPECT_THAT(logs_.Errors(), testing::SizeIs(1));
}

TEST_F(FileSource, AFolderThatCannotBeMadeFailsItsCheck) {
    // A file takes the place of the parent "saves", so "saves/sys" cannot be made. Opening must
    // survive this and leave the report to the check.
    Support::PutFile(folder_.parent_path(), "a file in the way");
    EXPECT_TRUE(Open()->CheckFolder());
}

TEST_F(FileSource, EachRecordIsOldOrNewWhicheverOperationFails) {
    // Here the operation returns an error and the program carries on, so its own clean-up is
    // tested as well.
    ExpectOldOrNewAfter(Support::FailAtOperation);
}

TEST_F(FileSource, EachRecordIsOldOrNewWhereverTheProcessDies) {
    // Here nothing runs after the operation, so what is on disk at that moment has to be sound by
    // itself.
    ExpectOldOrNewAfter(Support::DieAtOperation);
}

} // namespace
} // namespace Tech::Velk::Persist::Source
