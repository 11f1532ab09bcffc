#include "VelkEngine/I18n/I18nManager.h"

#include "Support/LogCapture.h"

#include <gmock/gmock.h>

namespace Tech::Velk::Orvan::I18n {
namespace {

using namespace testing;
using Velk::Data::CSVData;

TEST(I18nManager, LaterTablesWinAndPlaceholdersAreFilledInTurn) {
    const Support::LogCapture log;
    I18nManager::Init("en", std::array{CSVData("key,cn,en\nlanguage,中文,English\nn,x,old\nshort,x", 1, 0), CSVData(),
                                       CSVData("key,en\nlanguage,E\nn,{0} of\\n{1}", 1, 0)});
    EXPECT_THAT(I18nManager::AllLangs(), ElementsAre(Pair("cn", "中文"), Pair("en", "English")));
    EXPECT_EQ(I18nManager::GetString("n", "{1}", 5), "5 of\\n5");
    EXPECT_EQ(I18nManager::GetFormatString("n", 3, 5), "3 of\n5");
    EXPECT_EQ(I18nManager::GetString("short"), "");
    EXPECT_EQ(I18nManager::GetString("no"), "");
    EXPECT_THAT(log.Errors(), ElementsAre("I18n CSVData is null. lang is en", "i18n key repeat!!! key isn",
                                          "I18n data don't hava the key！！！ Key is no"));
}

} // namespace
} // namespace Tech::Velk::Orvan::I18n
