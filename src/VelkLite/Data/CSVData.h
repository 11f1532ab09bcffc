#pragma once

#include "Base/Bytes.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tech::Velk::Data {

/// A CSV table with named columns, whose records begin at the row `StartLine`.
///
/// Fields may be quoted, blanks around them are removed, and empty lines are not rows. Parsing throws
/// `Base::FormatError` for an unclosed quote and for a record of more than 32768 characters.
class CSVData {
public:
    using Row = std::vector<std::string>;
    using Rows = std::vector<Row>;
    using ColumnMap = std::map<std::string, int, std::less<>>;

    /// A table without input.
    CSVData() = default;

    /// A negative `startLine` is 0; a negative `columnNameLine` leaves the columns without names.
    explicit CSVData(std::string_view str, int startLine = -1, int columnNameLine = -1);

    /// UTF-8, unless a byte-order mark says UTF-16 or UTF-32.
    explicit CSVData(Base::ByteSpan data, int startLine = -1, int columnNameLine = -1);

    /// Every row, also those before `StartLine`. Nothing in a table without input.
    std::optional<Rows> Data;
    int StartLine = 0;

    static Rows ParseCSV(std::string_view str);
    static Rows ParseCSV(Base::ByteSpan data);

    /// Quotes the cells that need it. Every row ends with a line feed.
    static std::string BuildCSV(const Rows& rows);
    std::string ToCSVData() const;

    /// The number of records; negative if there are fewer rows than `StartLine`.
    int Length() const;

    /// Names the columns after the cells of row `n`. Of two equal names the later counts.
    void ParseColumnName(int n);
    const std::vector<std::string>& ColumnsName() const { return columnsName_; }
    const ColumnMap& Columns() const { return columns_; }

    /// -1 for the empty name and, with an error in the log, for an unknown one.
    int ColumnNo(std::string_view name) const;

    /// Appends a record and returns its number.
    int AddLine(Row values);

    /// Leaves exactly the `StartLine` rows before the records.
    void ClearLines();

    // Null when out of range; valid until the table changes.
    const Row* GetLine(int n) const;     ///< Record `n`.
    const Row* GetDataLine(int n) const; ///< Row `n` of `Data`.

    // A cell of record `x`. One that is missing, or not a number, gives nothing or 0.
    std::optional<std::string> GetValue(int x, int y) const;
    std::optional<std::string> GetString(int x, int y) const { return GetValue(x, y); }
    int GetInt(int x, int y) const;
    float GetFloat(int x, int y) const;
    double GetDouble(int x, int y) const;

    std::optional<std::string> GetValue(int x, std::string_view name) const { return GetValue(x, ColumnNo(name)); }
    std::optional<std::string> GetString(int x, std::string_view name) const { return GetValue(x, name); }
    int GetInt(int x, std::string_view name) const { return GetInt(x, ColumnNo(name)); }
    float GetFloat(int x, std::string_view name) const { return GetFloat(x, ColumnNo(name)); }
    double GetDouble(int x, std::string_view name) const { return GetDouble(x, ColumnNo(name)); }

private:
    ColumnMap columns_;
    std::vector<std::string> columnsName_;
};

} // namespace Tech::Velk::Data
