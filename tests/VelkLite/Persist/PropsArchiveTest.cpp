/*
 * Checks how typed values become text in a source and come back. The source lives in memory and
 * lists the changes it receives, so a test sees both the stored text and which calls were passed
 * on. Reading never throws: missing or bad text gives a default.
 */
#include "VelkLite/Persist/PropsArchive.h"

#include "Support/LogCapture.h"
#include "Support/MemoryTextSource.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Persist {
namespace {

using testing::ElementsAre;

class Props : public testing::Test {
protected:
    Support::LogCapture logs_;
    // Declared before props_, because members are initialised in this order and the archive takes
    // the source.
    std::shared_ptr<Support::MemoryTextSource> source_ = Base::New<Support::MemoryTextSource>();
    PropsArchive props_{source_};
};

TEST_F(Props, EachTypeIsStoredAsItsTextAndReadsBack) {
    props_.SetInt("int", -5);
    props_.SetLong("long", INT64_MAX);
    // Stored as the shortest text that gives the same float again, so "0.1" and no further digits.
    props_.SetFloat("float", 0.1F);
    props_.SetDouble("double", 1.0 / 3);
    props_.SetBool("bool", true);
    props_.SetDecimal("decimal", Base::Decimal(1250, 3));
    props_.SetByte("byte", 200);
    props_.SetChar("char", u'金');
    EXPECT_THAT(source_->Changes, ElementsAre("create int=-5", "create long=9223372036854775807", "create float=0.1",
                                              "create double=0.3333333333333333", "create bool=True",
                                              "create decimal=1.250", "create byte=200", "create char=金"));
    EXPECT_EQ(props_.GetInt("int"), -5);
    EXPECT_EQ(props_.GetLong("long"), INT64_MAX);
    EXPECT_EQ(props_.GetFloat("float"), 0.1F);
    EXPECT_EQ(props_.GetDouble("double"), 1.0 / 3);
    EXPECT_TRUE(props_.GetBool("bool"));
    EXPECT_EQ(props_.GetDecimal("decimal").ToString(), "1.250");
    EXPECT_EQ(props_.GetByte("byte"), 200);
    EXPECT_TRUE(props_.GetChar("char") == u'金');
}

TEST_F(Props, OnlyRealChangesReachTheSource) {
    props_.SetInt("a", 5);
    props_.SetInt("a", 5);
    props_.SetInt("a", 6);
    // No text is stored as an empty one, so this is an update and not a delete. Of the six calls,
    // the repeated value and the second delete are dropped.
    props_.SetString("a", std::nullopt);
    props_.Delete("a");
    props_.Delete("a");
    EXPECT_THAT(source_->Changes, ElementsAre("create a=5", "update a=6", "update a=", "delete a"));
}

TEST_F(Props, MissingTextIsZeroSilentlyAndBadTextWithAnError) {
    // "256" fails four ways: it is no bool, it is one above the largest byte, it is three
    // characters instead of one, and at(3) is past its end and throws.
    source_->Cache = {{"empty", ""}, {"lower", "true"}, {"n", "256"}};
    EXPECT_EQ(props_.GetString("absent"), std::nullopt);
    EXPECT_EQ(props_.GetInt("absent"), 0);
    EXPECT_EQ(props_.GetInt("empty"), 0);
    EXPECT_TRUE(props_.GetBool("lower"));
    EXPECT_THAT(logs_.Errors(), testing::IsEmpty());

    EXPECT_FALSE(props_.GetBool("n"));
    EXPECT_EQ(props_.GetByte("n"), 0);
    EXPECT_TRUE(props_.GetChar("n") == 0);
    EXPECT_EQ(props_.GetValue<int>("n", [](const std::string& text) { return text.at(3); }), 0);
    EXPECT_THAT(logs_.Errors(),
                AllOf(testing::SizeIs(4), Each(testing::StartsWith("Cannot convert property n from \"256\" to "))));
}

} // namespace
} // namespace Tech::Velk::Persist
