/*
 * Builds one object for each table row by writing cells into the fields of a described type, and
 * files the objects by id. Columns are matched with fields first, then the rows are walked. A cell
 * passes through `cellAs`, which reads it as the wanted type, and `valueOf`, which wraps it for
 * the field.
 */
#include "VelkEngine/Utils/CSVDataUtils.h"

#include "Base/Members.h"
#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::Orvan::Utils {
namespace {

using Base::Type;
using Velk::Data::CSVData;
using Cell = std::optional<CSVDataUtils::Id>;

/// Nothing for a missing text and for a type that cells cannot have.
Cell cellAs(const Type& type, const CSVData& csv, int row, int column) {
    if (type == Type::Of<int>()) {
        return csv.GetInt(row, column);
    }
    if (type == Type::Of<float>()) {
        return csv.GetFloat(row, column);
    }
    if (type == Type::Of<double>()) {
        return csv.GetDouble(row, column);
    }
    return type == Type::Of<std::string>() ? Cell(csv.GetString(row, column)) : std::nullopt;
}

Base::Value valueOf(const Cell& cell) {
    return cell ? std::visit([](const auto& held) { return Base::Value(held); }, *cell) : Base::Value();
}

} // namespace

std::optional<CSVDataUtils::Records> CSVDataUtils::MakeScriptData(const CSVData& csv, const Type* type, int idIndex,
                                                                  const Type& idType) {
    if (!type) {
        Log::Error("Data type is null");
        return std::nullopt;
    }
    if (!Type::Find(type->FullName())) {
        Log::Error("Unknow data type : {0}", type->Name());
        return std::nullopt;
    }

    // Matched once, ahead of the rows, so a column without a writable field is logged once and not
    // for each row.
    std::vector<std::pair<const Base::Field*, int>> columns;
    for (const std::string& name : csv.ColumnsName()) {
        if (const Base::Field* const field = type->FindField(name); field && field->IsWritable()) {
            columns.emplace_back(field, csv.ColumnNo(name));
        } else {
            Log::Error("Cannot find field {0} in ILType : {1}", name, type);
        }
    }

    Records records;
    for (int row = 0; row < csv.Length(); ++row) {
        const Base::Value record = type->Create();
        for (const auto& [field, column] : columns) {
            field->Set(record.GetInstance(), valueOf(cellAs(field->ValueType(), csv, row, column)));
        }
        // Read apart from the fields, so the id column needs no field of its own. All keys hold
        // the type `idType`, on which the `std::get<Key>` of the typed overload relies.
        const Cell id = cellAs(idType, csv, row, idIndex);
        if (!id) {
            Log::Debug("{0} ID is null at line : {1}", type, row);
        } else if (!records.insert_or_assign(*id, record).second) {
            Log::Error("Repeated {0} ID : {1} at line {2}", type, valueOf(id), row);
        }
    }
    return records;
}

} // namespace Tech::Velk::Orvan::Utils
