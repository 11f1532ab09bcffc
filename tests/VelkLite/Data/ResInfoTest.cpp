#include "Base/Json.h"
#include "Support/LogCapture.h"
#include "Support/Paths.h"
#include "VelkLite/Data/ResInfoSet.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Data {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ResInfo, DescriptionTextIsReadLeniently) {
    const Support::LogCapture log;
    const ResInfo info("id: ab \r\nname: n\r\n\r\ncrc:7\ncrc:-1\ncrc:4294967296\nsize:-3\ntime:9\nID:x\n"
                       "tags:x, y,\ntags:\nfiles:");

    EXPECT_THAT(info.Tags, ElementsAre("x", " y", ""));
    EXPECT_EQ(info.ToDescText(), "id:ab\nname:n\ncrc:7\nsize:-3\ntime:9\ntags:x, y,");
    EXPECT_EQ(ResInfo::FromDescText(""), nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre("Unknow ResInfo data : ID:x", "Cannot create ResInfo from empty data"));
}

TEST(ResInfo, JsonReadsFilesButNeverWritesThem) {
    const ResInfo info(R"( {"name":"n","id":"i","crc":4294967295,"size":"5000000000","files":["f"],"tags":["t"]} )");

    EXPECT_THAT(info.Files, ElementsAre("f"));
    EXPECT_EQ(info.ToString(), R"({"id":"i","name":"n","crc":4294967295,"size":5000000000,"time":0,"tags":["t"]})");
    EXPECT_EQ(ResInfo().ToString(), R"({"id":null,"name":null,"crc":0,"size":0,"time":0})");
}

TEST(ResInfo, BundleRecordDescribesItsFileAndManifest) {
    const Support::LogCapture log;
    const std::string file = Support::NewTempDir() / "ui.assetbundle";
    EXPECT_EQ(ResInfo::FromAssetBundle(file), nullptr);
    Support::PutFile(file, "abc");
    EXPECT_THAT(ResInfo::FromAssetBundle(file)->Files, IsEmpty());
    EXPECT_EQ(log.Errors().back(), "Cannot find " + file + ".manifest");
    Support::PutFile(file + ".manifest", "Assets:\r\n  - Assets/UI/a.png\r\n- Other/b\n- Assets/c.txt");

    const auto info = ResInfo::FromAssetBundle(file);
    EXPECT_EQ(info->Id, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(info->Name, "ui.assetbundle");
    EXPECT_EQ(info->Crc, 0x352441C2U);
    EXPECT_EQ(info->Size, 3);
    EXPECT_THAT(info->Files, ElementsAre("a.png", "c.txt"));
}

TEST(ResInfoSet, KeepsTheOrderOfFirstInsertionThroughReplacingAndRemoving) {
    const Support::LogCapture log;
    ResInfoSet set(R"([{"name":"a","id":"1"}, {"name":"b","id":"2","tags":["x","y"]}, {"name":"c","id":"3"},
                       {"name":"a","id":"4"}, {"name":"d","id":"3","tags":["y"]}])");
    EXPECT_EQ(set.ToIdsText(","), "4,2,3,3");
    EXPECT_EQ(set.GetById("3")->Name, "c");
    EXPECT_EQ(ResInfoSet(set.FindWithTag({"y", "x"})).ToIdsText(","), "2,3");
    EXPECT_THAT(set.FindWithName({"a", "missing", "a"}), ElementsAre(set.Get("a"), set.Get("a")));
    EXPECT_THAT(log.Errors(), ElementsAre("Cannot find ResInfo : missing"));

    set.Remove("a");
    set.RemoveWithTag({"y"});
    set.Add(R"({"name":"a","id":"5"})");
    EXPECT_EQ(set.Get("c")->Id, "3");
    EXPECT_EQ(set.Get("b"), nullptr);
    EXPECT_EQ(set.ToDescText(), "id:3\nname:c\ncrc:0\nsize:0\ntime:0\n\nid:5\nname:a\ncrc:0\nsize:0\ntime:0");
}

TEST(ResInfoSet, TextsThatHoldNoRecordsAddNothing) {
    const Support::LogCapture log;
    for (const char* text : {"[]", "  ", "<html>", "[7]"}) {
        EXPECT_EQ(ResInfoSet(text).Count(), 0) << text;
    }
    EXPECT_THAT(log.Errors(), ElementsAre("Bad resources info data : <html>", "Bad ResInfo json data : 7",
                                          testing::StartsWith("ResInfo's name is empty : \n {")));
    EXPECT_THROW(ResInfoSet(R"([{"name":"a])"), Base::FormatError);
}

} // namespace
} // namespace Tech::Velk::Data
