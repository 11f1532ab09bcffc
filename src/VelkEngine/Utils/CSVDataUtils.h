#pragma once

#include "Base/Value.h"
#include "VelkLite/Data/CSVData.h"

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Tech::Velk::Orvan::Utils {

/// Turns a table's records into objects of a described type, whose fields are named like the columns:
///
///     DESCRIBE_TYPE(Item) { type.Field(MEMBER(Id)).Field(MEMBER(Name)); }
///     const auto items = CSVDataUtils::MakeScriptData<Item, int>(csv, 0);
///
/// Fields and ids are int, float, double or text; a field of another type is emptied. A column without a field and a
/// record without an id are logged and left out. A repeated id is logged, and its later record counts.
class CSVDataUtils {
public:
    CSVDataUtils() = delete;

    using Id = std::variant<int, float, double, std::string>;
    using Records = std::map<Id, Base::Value>;

    /// The ids are in the column `idIndex`. A `type` that is null or not described is logged and gives nothing.
    static std::optional<Records> MakeScriptData(const Velk::Data::CSVData& csv, const Base::Type* type, int idIndex,
                                                 const Base::Type& idType);

    /// The same for types known at compile time. Empty if `Record` is not described.
    template <class Record, class Key>
    static std::map<Key, std::shared_ptr<Record>> MakeScriptData(const Velk::Data::CSVData& csv, int idIndex) {
        std::map<Key, std::shared_ptr<Record>> typed;
        if (const auto records = MakeScriptData(csv, &Base::Type::Of<Record>(), idIndex, Base::Type::Of<Key>())) {
            for (const auto& [id, record] : *records) {
                typed.emplace(std::get<Key>(id), record.template Get<std::shared_ptr<Record>>());
            }
        }
        return typed;
    }
};

} // namespace Tech::Velk::Orvan::Utils
