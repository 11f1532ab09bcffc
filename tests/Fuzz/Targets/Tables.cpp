/*
 * Feeds the input to the readers of a resource list and of a CSV table. Each target stops when the
 * text is refused. Otherwise writing and reading again must change nothing, and what was read is
 * then put to use.
 */
#include "Base/Describe.h"
#include "Base/Files.h"
#include "Fuzz/Targets/Target.h"
#include "VelkEngine/I18n/I18nManager.h"
#include "VelkEngine/Res/ResId.h"
#include "VelkEngine/Utils/CSVDataUtils.h"
#include "VelkLite/Data/ResInfoSet.h"
#include "Zemlox/Framework.h"

#include <cmath>

namespace {

using namespace Velk::Zemlox;
using Fuzz::Accepts;
using Fuzz::Require;

struct FuzzedRow {
    int Id = 0;
    std::string Name;
    float Rate = 0;
    double Price = 0;
};

DESCRIBE_TYPE(FuzzedRow) {
    type.Field(MEMBER(Id)).Field(MEMBER(Name)).Field(MEMBER(Rate)).Field(MEMBER(Price));
}

} // namespace

FUZZ_TARGET(ResourceList) {
    const std::string_view text = Base::AsText(input);
    Accepts([&] { ResInfo(text).ToDescText(); });

    ResInfoSet list;
    if (!Accepts([&] { list.Add(text); })) {
        // Records ahead of a bad one must not stay behind.
        Require(list.Count() == 0);
        return;
    }
    // The input itself may be written differently, so two generated texts are compared.
    Require(ResInfoSet(list.ToString()).ToString() == list.ToString());
    list.RemoveWithTag({"AOT"});
    for (const auto& record : list.AllRes()) {
        Require(list.Get(record->Name) == record && !record->HasTag("AOT"));
        // The check may refuse more, but an id that passes it must be a plain file name.
        Require(!CheckResId(*record) || Base::IsPlainFileName(record->Id));
    }
}

FUZZ_TARGET(Csv) {
    CSVData table;
    if (!Accepts([&] { table = CSVData(input, 1, 0); })) {
        return;
    }
    Require(CSVData::ParseCSV(table.ToCSVData()) == table.Data);

    // A key that is no number would break the order of the map.
    for (const auto& [id, row] : CSVDataUtils::MakeScriptData<FuzzedRow, double>(table, 0)) {
        Require(std::isfinite(id) && std::isfinite(row->Rate));
    }
    I18nManager::Init("en", table, true);
    // The first cell serves as the format, so this takes arbitrary text.
    I18nManager::GetFormatString(table.GetString(0, 0).value_or(""), "{1}", 2);
}
