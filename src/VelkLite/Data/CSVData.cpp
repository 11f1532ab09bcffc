#include "VelkLite/Data/CSVData.h"

#include "Base/Strings.h"
#include "Base/Utf16.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/Encoding.h"
#include "VelkLite/Utils/StringUtils.h"

#include <algorithm>

namespace Tech::Velk::Data {
namespace {

using Utils::StringUtils;

constexpr std::string_view Blanks = " \t";
constexpr std::size_t MaxRecordLength = 32768;

bool isBlank(char c) {
    return Blanks.find(c) != std::string_view::npos;
}

class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    CSVData::Rows ReadAll() {
        for (skipAll("\r\n"); !rest_.empty(); skipAll("\r\n")) {
            rows_.push_back(readRecord());
        }
        return std::move(rows_);
    }

private:
    CSVData::Row readRecord() {
        const std::string_view start = rest_;
        CSVData::Row row;
        do {
            row.push_back(readField());
        } while (skip(','));

        const std::string_view record = start.substr(0, start.size() - rest_.size());
        if (record.size() > MaxRecordLength && Base::Utf16Length(record) > MaxRecordLength) {
            fail(Base::Format("is longer than {0} characters", MaxRecordLength));
        }
        return row;
    }

    std::string readField() {
        skipAll(Blanks);
        std::string field = skip('"') ? readQuoted() : std::string();
        const std::string_view bare = takeUntil(",\r\n");
        return field.append(bare.substr(0, bare.find_last_not_of(Blanks) + 1));
    }

    std::string readQuoted() {
        for (std::string text;; text += '"') {
            text += takeUntil("\"");
            if (!skip('"')) {
                fail("has a quote that is never closed");
            }
            if (!skip('"')) {
                return text;
            }
        }
    }

    std::string_view takeUntil(std::string_view characters) {
        const std::string_view taken = rest_.substr(0, rest_.find_first_of(characters));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    void skipAll(std::string_view characters) {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(characters), rest_.size()));
    }

    bool skip(char c) {
        const bool isNext = rest_.starts_with(c);
        rest_.remove_prefix(isNext ? 1 : 0);
        return isNext;
    }

    [[noreturn]] void fail(std::string_view problem) const {
        throw Base::FormatError(Base::Format("CSV row {0} {1}", rows_.size(), problem));
    }

    std::string_view rest_;
    CSVData::Rows rows_;
};

std::string quoteIfNeeded(const std::string& cell) {
    const bool isPadded = !cell.empty() && (isBlank(cell.front()) || isBlank(cell.back()));
    if (!isPadded && cell.find_first_of(",\"\r\n") == std::string::npos) {
        return cell;
    }
    return '"' + Base::ReplaceAll(cell, "\"", "\"\"") + '"';
}

template <class T>
const T* elementAt(const std::vector<T>& list, std::int64_t index) {
    return index >= 0 && index < std::ssize(list) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace

CSVData::CSVData(std::string_view str, int startLine, int columnNameLine)
    : Data(ParseCSV(str)), StartLine(std::max(startLine, 0)) {
    ParseColumnName(columnNameLine);
}

CSVData::CSVData(Base::ByteSpan data, int startLine, int columnNameLine)
    : CSVData(Utils::DecodeByMark(data), startLine, columnNameLine) {}

CSVData::Rows CSVData::ParseCSV(std::string_view str) {
    return Reader(str).ReadAll();
}

CSVData::Rows CSVData::ParseCSV(Base::ByteSpan data) {
    return ParseCSV(Utils::DecodeByMark(data));
}

std::string CSVData::BuildCSV(const Rows& rows) {
    std::string text;
    for (Row row : rows) {
        std::ranges::transform(row, row.begin(), quoteIfNeeded);
        // Left bare, a lone empty cell would be an empty line, which is not read back as a row.
        text += (row.size() == 1 && row[0].empty() ? "\"\"" : Base::Join(row, ",")) + '\n';
    }
    return text;
}

std::string CSVData::ToCSVData() const {
    return Data ? BuildCSV(*Data) : std::string();
}

int CSVData::Length() const {
    return Data ? static_cast<int>(std::ssize(*Data) - StartLine) : 0;
}

void CSVData::ParseColumnName(int n) {
    const Row* const row = GetDataLine(n);
    for (std::size_t column = 0; row && column < row->size(); ++column) {
        const std::string name(Base::Trim((*row)[column]));
        if (!name.empty() && columns_.insert_or_assign(name, static_cast<int>(column)).second) {
            columnsName_.push_back(name);
        }
    }
}

int CSVData::ColumnNo(std::string_view name) const {
    if (const auto found = columns_.find(name); found != columns_.end()) {
        return found->second;
    }
    if (!name.empty()) {
        Log::Error("Cannot find CVS column : {0}", name);
    }
    return -1;
}

int CSVData::AddLine(Row values) {
    (Data ? *Data : Data.emplace()).push_back(std::move(values));
    return Length() - 1;
}

void CSVData::ClearLines() {
    (Data ? *Data : Data.emplace()).resize(static_cast<std::size_t>(std::max(StartLine, 0)));
}

const CSVData::Row* CSVData::GetLine(int n) const {
    return Data ? elementAt(*Data, std::int64_t{StartLine} + n) : nullptr;
}

const CSVData::Row* CSVData::GetDataLine(int n) const {
    return Data ? elementAt(*Data, n) : nullptr;
}

std::optional<std::string> CSVData::GetValue(int x, int y) const {
    const Row* const row = GetLine(x);
    const std::string* const cell = row ? elementAt(*row, y) : nullptr;
    return cell ? std::optional(*cell) : std::nullopt;
}

int CSVData::GetInt(int x, int y) const {
    return StringUtils::ToInt(GetValue(x, y).value_or(""));
}

float CSVData::GetFloat(int x, int y) const {
    return StringUtils::ToFloat(GetValue(x, y).value_or(""));
}

double CSVData::GetDouble(int x, int y) const {
    return StringUtils::ToDouble(GetValue(x, y).value_or(""));
}

} // namespace Tech::Velk::Data
