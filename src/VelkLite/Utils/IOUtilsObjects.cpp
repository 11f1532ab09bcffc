// Object files. A value is one byte for its kind and then its content, in the forms of DataUtils.
#include "Base/Files.h"
#include "Base/JsonRecord.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Utils/DataUtils.h"
#include "VelkLite/Utils/FolderListing.h"
#include "VelkLite/Utils/IOUtils.h"

#include <tuple>

namespace Tech::Velk::Utils {
namespace {

using Base::Value;
using std::vector;

constexpr std::uint8_t NullKind = 0;
constexpr std::uint8_t RecordKind = 1;
constexpr std::uint8_t FirstPlainKind = 2;
constexpr int MaxDepth = 128;

/// Stored files number these by position: add new ones at the end.
using PlainKinds = std::tuple<bool, std::uint8_t, std::int32_t, std::int64_t, float, double, std::string,
                              vector<std::uint8_t>, vector<std::int32_t>, vector<std::int64_t>, vector<float>,
                              vector<double>, vector<std::string>, vector<Value>>;

/// Calls `visit(kind, emptyValue)` for each plain kind until one call gives true.
template <class Visit>
bool anyPlainKind(Visit visit) {
    std::uint8_t kind = FirstPlainKind;
    return std::apply([&](auto... empty) { return (visit(kind++, std::move(empty)) || ...); }, PlainKinds());
}

/// Only plain data: a file must not be able to make entities, components or anything else that acts.
bool isRecord(const Base::Type& type) {
    return !type.Fields().empty() && !type.IsA(Base::Type::Of<Base::Object>());
}

class ObjectWriter {
public:
    Base::Bytes Data;

    void Write(const Value& value) {
        if (++depth_ > MaxDepth) {
            throw Base::ArgumentError("The lists are nested too deeply");
        }
        if (value.IsNull()) {
            write(NullKind);
        } else if (isRecord(value.GetType())) {
            write(RecordKind);
            write(value.GetType().FullName());
            write(Base::Detail::WriteJsonText(-1, [&](const auto& json) { json.WriteFields(value.GetInstance()); }));
        } else if (!anyPlainKind([&]<class T>(std::uint8_t kind, T) { return writeIfHeld(kind, value.Peek<T>()); })) {
            throw Base::ArgumentError(Base::Format("A {0} cannot be serialized", value.GetType()));
        }
        --depth_;
    }

private:
    template <class T>
    bool writeIfHeld(std::uint8_t kind, const T* held) {
        if (held) {
            write(kind);
            write(*held);
        }
        return held != nullptr;
    }

    template <class T>
    void write(const T& value) {
        if constexpr (Base::List<T>) {
            write(static_cast<std::int32_t>(value.size()));
            for (const auto& element : value) {
                write(element);
            }
        } else if constexpr (std::same_as<T, Value>) {
            Write(value);
        } else {
            DataUtils::Write(Data, value);
        }
    }

    int depth_ = 0;
};

class ObjectReader {
public:
    ObjectReader(Base::ByteSpan data, std::string_view filename) : data_(data), filename_(filename) {}

    Value ReadAll() {
        Value value = next<Value>();
        require(pos_ == std::ssize(data_), "it goes on after its value");
        return value;
    }

private:
    template <class T>
    T next() {
        T value{};
        read(value);
        require(pos_ >= 0, "it is cut short");
        return value;
    }

    void read(bool& value) { value = DataUtils::ReadBoolean(data_, pos_); }
    void read(std::uint8_t& value) { value = DataUtils::ReadByte(data_, pos_); }
    void read(std::int32_t& value) { value = DataUtils::ReadInt32(data_, pos_); }
    void read(std::int64_t& value) { value = DataUtils::ReadInt64(data_, pos_); }
    void read(float& value) { value = DataUtils::ReadSingle(data_, pos_); }
    void read(double& value) { value = DataUtils::ReadDouble(data_, pos_); }
    void read(std::string& value) { value = DataUtils::ReadString(data_, pos_).value_or(""); }

    template <class T>
    void read(vector<T>& list) {
        const auto count = next<std::int32_t>();
        require(count >= 0, "a list has a negative length");
        for (int i = 0; i < count; ++i) {
            list.push_back(next<T>());
        }
    }

    void read(Value& value) {
        require(++depth_ <= MaxDepth, "its lists are nested too deeply");
        if (const auto stored = next<std::uint8_t>(); stored == RecordKind) {
            value = nextRecord();
        } else if (stored != NullKind) {
            const auto readIfStored = [&]<class T>(std::uint8_t kind, T) {
                if (kind == stored) {
                    value = next<T>();
                }
                return kind == stored;
            };
            require(anyPlainKind(readIfStored), "a value is of an unknown kind");
        }
        --depth_;
    }

    Value nextRecord() {
        const Base::Type* const type = Base::Type::Find(next<std::string>());
        require(type && isRecord(*type), "a record is of an unknown type");
        Value record = type->Create();
        Base::Detail::ReadJsonText(next<std::string>(),
                                   [&](const auto& json) { json.ReadFields(record.GetInstance()); });
        return record;
    }

    void require(bool condition, std::string_view problem) const {
        if (!condition) {
            throw Base::FormatError(Base::Format("{0} is no object file: {1}", filename_, problem));
        }
    }

    Base::ByteSpan data_;
    std::string_view filename_;
    int pos_ = 0;
    int depth_ = 0;
};

} // namespace

void IOUtils::SerializeMethod(const std::string& filename, const Value& list) {
    std::filesystem::create_directories(std::filesystem::path(FullPath(filename)).parent_path());
    Log::Debug("[SErialize] {0}", filename);
    ObjectWriter writer;
    writer.Write(list);
    Base::ReplaceFile(filename, writer.Data);
}

Value IOUtils::ReserializeMethod(const std::string& filename) {
    Log::Debug("[Reserialize] {0}", FullPath(filename));
    return IsFile(filename) ? ObjectReader(Base::ReadAllBytes(filename), filename).ReadAll() : Value();
}

} // namespace Tech::Velk::Utils
