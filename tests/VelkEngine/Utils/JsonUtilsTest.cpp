/*
 * Checks which JSON node a value turns into by its exact type: the int 1 stays a number, but 3U
 * and 'c' become strings.
 */
#include "VelkEngine/Utils/JsonUtils.h"

#include "Base/Json.h"

#include <gtest/gtest.h>

namespace Tech::Velk::Orvan::Utils {
namespace {

TEST(JsonUtils, ValuesAreMatchedByTheirExactType) {
    using List = std::vector<Base::Value>;
    std::string text;
    for (const auto& value : List{nullptr, 1, 0.5F, true, "a", std::vector{1, 2}, 'c', 3U, Base::Json::object()}) {
        text += Base::JsonText(JsonUtils::ToNode(value)) + " ";
    }
    EXPECT_EQ(text, R"(null 1 0.5 true "a" [1,2] "c" "3" {} )");
}

} // namespace

} // namespace Tech::Velk::Orvan::Utils
