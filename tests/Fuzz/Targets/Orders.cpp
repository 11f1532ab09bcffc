#include "Base/Files.h"
#include "Base/Settings.h"
#include "Fuzz/Targets/Target.h"
#include "Plugins/VelkSDK/OrderFile.h"
#include "Support/Paths.h"
#include "VelkLite/Utils/DataUtils.h"

#include <algorithm>

namespace {

using namespace Tech::Velk::SDK::Orvan;
using Fuzz::Require;

bool isSame(const QueuedOrder& a, const QueuedOrder& b) {
    return a.Id == b.Id && Base::ToJsonText(a.Record) == Base::ToJsonText(b.Record);
}

} // namespace

/// The order file before it is scrambled, and what the native side sends. A paid order is never lost: a file that does
/// not read is kept as it was, and one that does survives a new order and a restart.
FUZZ_TARGET(OrderFile) {
    static const auto keys = Base::Settings::Get<std::vector<std::string>>("OrderKeys");
    const std::string_view text = Base::AsText(input);
    const std::string scrambled = Tech::Velk::Utils::DataUtils::Encode(text, keys);
    const std::string path = Fuzz::ScratchDir() / "iap";
    Support::PutFile(path, scrambled);

    OrderFile file(path, keys);
    std::vector<QueuedOrder> orders = file.Orders();
    if (!std::filesystem::exists(path)) {
        Require(orders.empty() && Base::ReadAllText(path + ".damaged") == scrambled);
    }

    QueuedOrder arrival{"new", {.Order{.orderId = "new"}}};
    Fuzz::Accepts([&] {
        arrival.Record = {.Order = Data::VelkIAPOrderInfo::FromJson(text), .Data = std::string(text)};
        arrival.Record.Order.orderId = arrival.Id;
    });
    if (std::ranges::count(orders, arrival.Id, &QueuedOrder::Id) == 0) {
        file.Add(arrival);
        orders.push_back(arrival);
    }
    Require(std::ranges::equal(OrderFile(path, keys).Orders(), orders, isSame));

    Fuzz::Accepts([&] { Data::VelkIAPItemInfo::ListFromJson(text); });
    Fuzz::Accepts([&] { Data::VelkSignUserInfo::FromJson(text); });
}
