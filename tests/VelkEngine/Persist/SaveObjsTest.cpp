/*
 * Checks the archive that turns stored texts into typed records and writes their changes back.
 * Tests fill the cache of a MemoryTextSource, alter records obtained from the archive, run frames,
 * and compare the list of changes that reached the source. New records are created in the source
 * at once, while edits wait for the end of the frame and are written once per record. The last
 * tests use JsonSaveObj without an archive, for its conversions and its stored text.
 */
#include "Support/EngineTest.h"
#include "Support/MemoryTextSource.h"
#include "Support/Paths.h"
#include "VelkEngine/Persist/PrefsTextSource.h"
#include "VelkEngine/Persist/SaveObjs/JsonSaveObj.h"
#include "VelkEngine/Persist/SaveObjs/SaveObjsArchive.h"
#include "VelkEngine/Persist/SaveObjs/TextSaveObj.h"
#include "VelkLite/Msg/MsgBus.h"
#include "VelkLite/Persist/DataPersistManager.h"
#include "VelkLite/Persist/Source/FileTextSource.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Tech::Velk::Orvan::Persist::SaveObjs {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Saves : public Support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        archive_ = Base::New<SaveObjsArchive>(source_);
    }

    std::shared_ptr<Support::MemoryTextSource> source_ = Base::New<Support::MemoryTextSource>();
    std::shared_ptr<SaveObjsArchive> archive_;
};

TEST_F(Saves, RecordsAreLoadedOnceAndCreatedOnlyOnRequest) {
    source_->Cache = {{"hero1", R"({"hp":3})"}, {"hero2", "note"}};
    EXPECT_EQ(archive_->Get<JsonSaveObj>("absent"), nullptr);
    // The id is stored already, so Create loads its text; no create entry appears among the
    // changes.
    const auto hero = archive_->Create<JsonSaveObj>("hero1");
    EXPECT_EQ(hero->GetInt("hp"), 3);
    EXPECT_EQ(archive_->Get<TextSaveObj>("hero2")->Text(), "note");
    archive_->GetOrNew<JsonSaveObj>("json");
    archive_->GetOrNew<TextSaveObj>("text");
    EXPECT_THAT(source_->Changes, ElementsAre("create json={}", "create text="));

    // The record hero2 was loaded as a TextSaveObj above, so it is left out here with a conversion
    // error.
    EXPECT_THAT(archive_->FindWithPrefix<JsonSaveObj>("hero"), ElementsAre(hero));
    EXPECT_THAT(Logs().Errors(), ElementsAre(StartsWith("Cannot convert from ")));
    EXPECT_EQ(archive_->FindAll<TextSaveObj>().size(), 2U);
}

TEST_F(Saves, TheChangesOfAFrameCostOneWriteAfterIt) {
    source_->Cache = {{"hero", "{}"}};
    const auto hero = archive_->Get<JsonSaveObj>("hero");
    hero->SetInt("hp", 3);
    hero->SetString("name", "Ann");
    hero->SetFloat("speed", 0.1F);
    EXPECT_THAT(source_->Changes, IsEmpty());
    Support::RunFrames();
    // Setting equal values and removing a field that is not there leave the record unchanged, so
    // this frame writes nothing.
    hero->SetInt("hp", 3);
    hero->SetFloat("speed", 0.1F);
    hero->SetString("absent", std::nullopt);
    Support::RunFrames();
    EXPECT_THAT(source_->Changes, ElementsAre(R"(update hero={"hp":3,"name":"Ann","speed":0.1})"));

    hero->Clear();
    // Dispose writes the pending {} without waiting for a frame. The hp set afterwards has no
    // archive to write it.
    archive_->Dispose();
    hero->SetInt("hp", 4);
    Support::RunFrames();
    EXPECT_THAT(source_->Changes, ElementsAre(testing::_, "update hero={}"));
}

TEST_F(Saves, ADeletedRecordIsNotWrittenBack) {
    source_->Cache = {{"a", "{}"}, {"b", "{}"}};
    const auto a = archive_->Get<JsonSaveObj>("a");
    a->SetInt("n", 1);
    a->Delete();
    // The record is gone from the archive, so this logs an error instead of writing the text back.
    a->Update();
    archive_->GetOrNew<JsonSaveObj>("a");
    // The variable still holds the old object, while the id now belongs to its successor; the
    // deletion is refused and the new record stays.
    a->Delete();
    archive_->Get<JsonSaveObj>("b")->SetInt("n", 1);
    // Deleted behind the archive's back with a change pending; writing at the frame's end would
    // bring b back.
    source_->Delete("b");
    Support::RunFrames();
    EXPECT_THAT(source_->Changes, ElementsAre("delete a", "create a={}", "delete b"));
    EXPECT_THAT(Logs().Errors(), ElementsAre("No cache object: a", StartsWith("Diff cache object: ")));
}

TEST_F(Saves, OneFailingRecordDoesNotCostTheOthersTheirChanges) {
    struct Broken : TextSaveObj {
        std::string ToSaveData() const override { throw Base::StateError("broken"); }
    };
    source_->Cache = {{"a", ""}, {"b", ""}, {"c", ""}};
    archive_->Get<TextSaveObj>("c")->SetText("1");
    archive_->Get<Broken>("b")->SetText("2");
    archive_->Get<TextSaveObj>("a")->SetText("3");
    // The writes follow the order of the changes, c before a. The second frame shows that the
    // broken record is not tried again: there is one error.
    Support::RunFrames(2);
    EXPECT_THAT(source_->Changes, ElementsAre("update c=1", "update a=3"));
    EXPECT_THAT(Logs().Errors(), ElementsAre("Save objects error"));
}

TEST_F(Saves, AnIdThatTheSourceCannotStoreGivesNoRecordFromAnyEntry) {
    using Velk::Persist::Source::FileTextSource;
    const std::string folder = Support::NewTempDir();
    const struct {
        std::shared_ptr<Velk::Persist::Source::ITextSource> Source;
        std::string Id;
    } cases[] = {
        {Base::New<FileTextSource>(folder, std::nullopt), "player/1"},
        {Base::New<FileTextSource>(folder, std::nullopt), ".~player"},
        {Base::New<PrefsTextSource>(), "player,1"},
        {source_, ""},
    };
    for (const auto& [source, id] : cases) {
        Logs().Clear();
        const auto saves = Base::New<SaveObjsArchive>(source);
        EXPECT_EQ(saves->GetOrNew<JsonSaveObj>(id), nullptr) << id;
        EXPECT_EQ(saves->Create<TextSaveObj>(id), nullptr) << id;
        EXPECT_EQ(saves->Get<JsonSaveObj>(id), nullptr) << id;
        EXPECT_THAT(Logs().Errors(), ElementsAre(StartsWith("Key is not valid"), StartsWith("Key is not valid"),
                                                 StartsWith("Key is not valid")))
            << id;
        EXPECT_THAT(source->Ids(""), IsEmpty());
    }
}

TEST_F(Saves, TextThatIsNotUtf8IsSavedAsReplacementsWithOneWarningPerRecord) {
    source_->Cache = {{"a", "{}"}, {"b", "{}"}};
    const auto a = archive_->Get<JsonSaveObj>("a");
    for (const char* name : {"A\xFF", "B\xFE"}) {
        a->SetString("name", name);
        Support::RunFrames();
    }
    archive_->Get<JsonSaveObj>("b")->SetString("\xFF", "ok");
    Support::RunFrames();
    EXPECT_THAT(source_->Changes,
                ElementsAre("update a={\"name\":\"A\xEF\xBF\xBD\"}", "update a={\"name\":\"B\xEF\xBF\xBD\"}",
                            "update b={\"\xEF\xBF\xBD\":\"ok\"}"));
    EXPECT_THAT(Logs().Messages(Support::LogCapture::Level::Warn),
                ElementsAre(testing::HasSubstr("record a "), testing::HasSubstr("record b ")));
}

TEST_F(Saves, TextThatDoesNotLoadFailsTheCallAndStays) {
    // The text of cut ends in the middle of the JSON; list is valid JSON but not an object. Both
    // have to fail without a record left behind, so that list can still be opened as text below
    // and nothing is written over it.
    source_->Cache = {{"cut", R"({"hp":)"}, {"list", "[1]"}};
    EXPECT_THROW(archive_->GetOrNew<JsonSaveObj>("cut"), Base::FormatError);
    EXPECT_THROW(archive_->Get<JsonSaveObj>("list"), Base::FormatError);
    Support::RunFrames();
    EXPECT_THAT(source_->Changes, IsEmpty());
    EXPECT_EQ(archive_->Get<TextSaveObj>("list")->Text(), "[1]");
}

TEST_F(Saves, QuittingWritesWhatExitListenersSaveEvenDuringAPause) {
    using Velk::Persist::Source::FileTextSource;
    const std::string folder = Support::NewTempDir();
    const auto saves = Base::New<SaveObjsArchive>(Base::New<FileTextSource>(folder, std::nullopt));
    Velk::Persist::DataPersistManager::Pause();
    saves->GetOrNew<TextSaveObj>("before")->SetText("1");
    // The listener creates its record while the game is quitting, with no further frame to write
    // it, so the final save has to come after the listeners and ignore the pause.
    Msg::MsgBus::AddListener("ExitGame@VelkEngine",
                             [saves](auto&&...) { saves->GetOrNew<TextSaveObj>("during")->SetText("2"); });
    Host::Player::Quit();

    const FileTextSource reopened(folder, std::nullopt);
    EXPECT_EQ(reopened.Get("before"), "1");
    EXPECT_EQ(reopened.Get("during"), "2");
}

TEST(JsonSaveObj, GettersConvertWhatTheFieldHolds) {
    JsonSaveObj obj;
    obj.FromSaveData(R"({"real":-2.75,"text":"12","word":"abc","yes":true,"huge":1e30,"null":null})");
    // The fraction is cut towards zero: -2.75 gives -2, where rounding would give -3.
    EXPECT_EQ(obj.GetInt("real"), -2);
    EXPECT_EQ(obj.GetInt("text"), 12);
    EXPECT_EQ(obj.GetDouble("word"), 0);
    // The number 1e30 does not fit, so the result stops at the largest int.
    EXPECT_EQ(obj.GetInt("huge"), INT32_MAX);
    EXPECT_EQ(obj.GetString("real"), "-2.75");
    EXPECT_EQ(obj.GetString("yes"), "true");
    EXPECT_EQ(obj.GetString("null"), std::nullopt);
    EXPECT_FALSE(obj.GetBool("word"));
    EXPECT_FALSE(obj.GetIntArray("absent"));
    // A scalar getter takes abc as 0, but an array getter throws on text that is no list of
    // numbers.
    EXPECT_THROW(obj.GetIntArray("word"), Base::FormatError);
}

TEST(JsonSaveObj, EveryValueSurvivesItsStoredText) {
    JsonSaveObj obj;
    // The value 9223372036854775806 is beyond what a double holds exactly, so a detour through one
    // would change it.
    obj.SetLong("long", INT64_MAX - 1);
    // JSON has no infinity, so it is stored as the text -inf and parsed back.
    obj.SetDouble("inf", -INFINITY);
    obj.SetBool("yes", true);
    // An empty array is stored as an empty string and comes back as an empty array, not as an
    // absent one.
    obj.SetIntArray("none", std::vector<int>());
    obj.SetFloatArray("floats", {{0.1F, -2}});
    obj.SetStringArray("texts", std::vector<std::string>{"a", "", "c"});
    obj.SetString("removed", "x");
    obj.SetIntArray("removed", std::nullopt);
    EXPECT_EQ(obj.ToSaveData(),
              R"({"long":9223372036854775806,"inf":"-inf","yes":true,"none":"","floats":"0.1,-2","texts":"a,,c"})");

    JsonSaveObj copy;
    copy.FromSaveData(obj.ToSaveData());
    EXPECT_EQ(copy.GetLong("long"), INT64_MAX - 1);
    EXPECT_EQ(copy.GetDouble("inf"), -INFINITY);
    EXPECT_TRUE(copy.GetBool("yes"));
    EXPECT_THAT(copy.GetIntArray("none").value(), IsEmpty());
    EXPECT_THAT(copy.GetFloatArray("floats").value(), ElementsAre(0.1F, -2));
    EXPECT_THAT(copy.GetStringArray("texts").value(), ElementsAre("a", "", "c"));
}

} // namespace
} // namespace Tech::Velk::Orvan::Persist::SaveObjs
