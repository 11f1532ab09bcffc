/*
 * Plays the sample game through taps and drags and checks it by what the screen, the saved files
 * and the server's journal show. Saves are written before `Start` so that the game finds them, and
 * are read back through an archive of the test's own. Since saving and reporting finish later than
 * the tap that causes them, the tests run the game until they are done before they compare.
 * Positions are in screen pixels with y growing upwards.
 */
#include "EndToEnd/Sample/SampleTest.h"
#include "Host/Ui/Graphic.h"
#include "Support/FileFaults/FileFaults.h"
#include "Support/Ui.h"
#include "VelkLite/Persist/DataPersistManager.h"
#include "VelkLite/Persist/Source/FileTextSource.h"
#include "Zemlox/Scenes/GameSceneBus.h"
#include "Zemlox/Sys/SysConst.h"

#include <gmock/gmock.h>

namespace EndToEnd {
namespace {

using namespace Support;
using namespace Velk::Zemlox;
using Host::Vector2;
using testing::Contains;
using testing::ElementsAre;
using Velk::Zemlox::Sys::SysConst;

constexpr std::string_view Label = "CrystalLabel (Peak)";
constexpr std::string_view Count = "Plate/Count";

/// What is on the disk, once the writer has finished.
std::shared_ptr<PropsArchive> openSaves(const std::filesystem::path& dataDir) {
    // Without this wait the archive could be opened on files that the writer has yet to replace.
    RunUntil(DataPersistManager::IsCompleted);
    return Base::New<PropsArchive>(Base::New<FileTextSource>(dataDir / "archive", SysConst::SysDataKey()));
}

void saveCrystals(const std::filesystem::path& dataDir, int count) {
    openSaves(dataDir)->SetInt("crystals", count);
    // `SetInt` does not wait for the disk, so the count is sure to be there for `Start` only after
    // this.
    RunUntil(DataPersistManager::IsCompleted);
}

TEST_F(SampleTest, AClickOnTheCrystalChimesAndIsCountedSavedAndReported) {
    saveCrystals(DataDir, 41);
    Start();
    EXPECT_THAT(Logged->Messages(VelkLogType::Info), Contains("Sample game started"));
    EXPECT_FALSE(IsShown("LoadingUI"));
    EXPECT_EQ(TextOf(Get(Count)), "41");

    // 250 pixels below the crystal, which has to miss it. The pause that follows gives a wrongly
    // counted tap time to show.
    Tap(CrystalPoint() + Vector2(0, -250));
    Settle();
    EXPECT_EQ(TextOf(Get(Count)), "41");

    Tap(CrystalPoint());
    RunFrames();
    EXPECT_EQ(TextOf(Get(Count)), "42");
    EXPECT_TRUE(SysConst::SoundPlayer->Channels().at(0)->AudioCom()->IsPlaying());
    EXPECT_EQ(openSaves(DataDir)->GetInt("crystals"), 42);

    // The report goes through a real web server, so it is not there at once. The message with the
    // server's answer means that the journal already holds it.
    RunUntil(
        [&] { return std::ranges::count(Logged->Messages(VelkLogType::Info), "The server knows of 42 crystals") > 0; });
    EXPECT_THAT(ReportedCounts(), ElementsAre(42));
}

TEST_F(SampleTest, CrystalsThatTheDiskFailsToGiveAtStartAreWaitedForRatherThanStartedFromZero) {
    saveCrystals(DataDir, 500);
    {
        int reads = 0;
        // `reads` rises only for reads of this one file, thanks to the order of the conditions: at
        // 0 and 1 the read fails with EIO, and from 2 on it succeeds. It is declared before
        // `twice`, which refers to it, and so outlives it.
        const FileFaults twice(DataDir / "archive", [&](std::string_view operation, const std::filesystem::path& file) {
            return operation == "read" && file.filename() == "crystals" && reads++ < 2 ? EIO : 0;
        });
        Start();
        // `Start` also returns as soon as an error is logged, as happens here, so the dialog has
        // to be waited for separately.
        RunUntil([] { return IsShown("HudDialog"); });
    }
    Settle();
    EXPECT_THAT(Logged->Messages(VelkLogType::Warn), Contains(testing::EndsWith("(1001)")));
    EXPECT_FALSE(IsShown("ErrorUI"));
    EXPECT_EQ(TextOf(Get(Count)), "500");

    Tap(CrystalPoint());
    RunFrames();
    EXPECT_EQ(openSaves(DataDir)->GetInt("crystals"), 501);
    // The one error expected: the read that failed.
    EXPECT_THAT(Logged->Errors(), ElementsAre(testing::StartsWith("Read data file error : ")));
    // `TearDown` fails the test for any error still in the log.
    Logged->Clear();
}

TEST_F(SampleTest, TheLabelFollowsTheCrystal) {
    Start();
    const Vector2 first = CrystalPoint();
    // The peak is 1.7 units above the middle, and the camera shows 12.8.
    const Vector2 toPeak(0, ScreenSize.y * 1.7F / 12.8F);
    // `toPeak` is 1080 * 1.7 / 12.8, about 143.4 pixels upwards. The comparison is made anew in
    // each round, so a label that lags behind the crystal is caught.
    for (int frame = 0; frame < 50; ++frame) {
        RunFrames();
        ASSERT_LT(glm::distance(CenterOf(Get(Label)), CrystalPoint() + toPeak), 0.5F);
    }
    // Shows that the crystal did move, as a label fixed in place would otherwise pass.
    EXPECT_GT(glm::distance(CrystalPoint(), first), 5);
}

TEST_F(SampleTest, TheValleyCanBeLeftAndEnteredAgain) {
    using Velk::Zemlox::Scenes::GameSceneBus;
    Start();
    const Node first = Get("Peak");
    // Twice, so that a scene ends both before and after its crystal's turn in the frame.
    GameSceneBus::Goto(GameSceneBus::CurrentScene());
    GameSceneBus::Goto(GameSceneBus::CurrentScene());
    Settle();
    // The reference is still held but turns false once its object is destroyed, so the peak found
    // next belongs to the new scene.
    EXPECT_FALSE(first);
    EXPECT_TRUE(IsShown("Peak"));
    EXPECT_TRUE(IsShown("HudDialog"));
}

TEST_F(SampleTest, TheTooltipOpensBelowItsButtonWithinTheScreenAndAnyPressClosesIt) {
    Start();
    Press("HudDialog/Help");
    const auto tip = Host::RectTransform::Of(Get("HelpTip"));
    const Host::Rect rect = tip->GetRect();
    // Position plus size is the upper right corner in the tooltip's own coordinates, which must be
    // converted before it is compared with the screen.
    const Host::Vector3 topRight = tip->ToWorld({rect.Position() + rect.Size(), 0});
    EXPECT_LT(topRight.y, CenterOf(Get("HudDialog/Help")).y);
    EXPECT_LT(topRight.x, ScreenSize.x);

    Tap(Vector2(50, 300));
    Settle();
    EXPECT_FALSE(IsShown("HelpTip"));
}

TEST_F(SampleTest, TheListRecyclesItsRowsAndASidewaysDragOnItTurnsThePage) {
    Start();
    Press("HudDialog/Ranking");
    const Vector2 middle = CenterOf(Get("Pager"));
    // A row counts as the middle one if its centre is at most half a row's pitch away, 65 / 2 =
    // 32.5. Inactive rows are passed over, and 0 means that none was found.
    const auto rankAtMiddle = [&] {
        for (const auto& row : Get("Rows")->GetTransform()->Children()) {
            const Node node = row->GetScenode();
            if (node->ActiveSelf() && std::abs(CenterOf(node).y - middle.y) <= 32.5F) {
                return std::stoi(TextOf(NodeAt(node, "Rank")));
            }
        }
        return 0;
    };

    // A row and its gap are 65 pixels high on this screen.
    const int before = rankAtMiddle();
    // Each drag runs from 325 below the middle to 325 above it. Five of them make 3250 pixels, and
    // 3250 / 65 is the 50 ranks expected below.
    for (int drag = 0; drag < 5; ++drag) {
        Drag(middle - Vector2(0, 325), {0, 650});
    }
    EXPECT_NEAR(rankAtMiddle() - before, 50, 1);
    // Fewer rows than the 50 scrolled past, so the same ones must have been used again.
    EXPECT_LT(Get("Rows")->GetTransform()->ChildCount(), 20);
    EXPECT_NEAR(CenterOf(Get("List")).x, middle.x, 0.5F);

    const int scrolledTo = rankAtMiddle();
    Drag(middle, {-200, 0});
    Settle();
    EXPECT_NEAR(CenterOf(Get("You")).x, middle.x, 0.5F);

    // Back on the first page, the list must stand where it was left and not at its top.
    Press("AllTab");
    EXPECT_NEAR(CenterOf(Get("List")).x, middle.x, 0.5F);
    EXPECT_EQ(rankAtMiddle(), scrolledTo);
}

TEST_F(SampleTest, DialogsStackWithinTheSafeAreaAndShieldWhatIsBelow) {
    saveCrystals(DataDir, 7);
    Start();
    Press("HudDialog/Ranking");
    EXPECT_FALSE(IsShown("HudDialog"));
    // The safe area reaches from 30 to 1080 - 60 = 1020, so its middle is at 525. The strips
    // beside it have theirs at 1050 and 15.
    EXPECT_NEAR(CenterOf(Get("RankingDialog")).y, (ScreenSize.y - InsetTop + InsetBottom) / 2, 0.5F);
    EXPECT_NEAR(CenterOf(Get("_UpSide_")).y, ScreenSize.y - InsetTop / 2.0F, 0.5F);
    EXPECT_NEAR(CenterOf(Get("_DownSide_")).y, InsetBottom / 2.0F, 0.5F);
    // The open dialog must swallow this tap. Had it reached the crystal, the summary below would
    // not say 7.
    Tap(CrystalPoint());

    Press("YouTab");
    Press("Reset");
    EXPECT_TRUE(IsShown("ResetDialog"));
    // This lands on the upper dialog's background, and so closes only that one.
    Press("Close");
    EXPECT_FALSE(IsShown("ResetDialog"));
    EXPECT_THAT(TextOf(Get("Summary")), testing::HasSubstr(": 7"));

    Press("Reset");
    Press("Confirm");
    EXPECT_FALSE(IsShown("ResetDialog"));
    EXPECT_THAT(TextOf(Get("Summary")), testing::HasSubstr(": 0"));

    Press("Close");
    EXPECT_FALSE(IsShown("RankingDialog"));
    EXPECT_TRUE(IsShown("HudDialog"));
    EXPECT_EQ(TextOf(Get(Count)), "0");
    RunUntil([&] { return !ReportedCounts().empty(); });
    // The only report is that of the reset, which again rules out that the shielded tap was
    // counted.
    EXPECT_THAT(ReportedCounts(), ElementsAre(0));
}

} // namespace
} // namespace EndToEnd
