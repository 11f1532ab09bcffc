#include "Base/Json.h"

#include "Base/Error.h"
#include "Base/Members.h"
#include "Base/Strings.h"

#include <cmath>

namespace Base {
namespace {

constexpr int MaxDepth = 128;

/// The parser copes with any depth, but copying and printing a node recurse.
void checkDepth(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            inText = c != '"';
            i += c == '\\' ? 1 : 0;
        } else if (c == '"') {
            inText = true;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if ((c == '[' || c == '{') && ++depth > MaxDepth) {
            throw FormatError(Format("Bad JSON: nested more than {0} deep", MaxDepth));
        }
    }
}

/// Counts the records that are being written inside one another: those that refer to each other would never end.
class RecordNesting {
public:
    explicit RecordNesting(const Type& type) {
        if (depth_ >= MaxDepth) {
            throw ArgumentError(Format("A {0} is nested more than {1} deep, or holds itself", type, MaxDepth));
        }
        ++depth_;
    }
    ~RecordNesting() { --depth_; }

private:
    static inline constinit thread_local int depth_ = 0;
};

} // namespace

Json ParseJson(std::string_view text) {
    checkDepth(text);
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        // The parser goes on to quote what it read last, which may be a key or a player's data.
        std::string_view message = error.what();
        message = message.substr(0, message.find("; last read"));
        throw FormatError(Format("Bad JSON: {0}", Trim(message.substr(message.find(']') + 1))));
    }
}

std::string JsonText(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

void Detail::ReadJsonText(std::string_view text, const std::function<void(const JsonReader&)>& read) {
    read(JsonReader(ParseJson(text)));
}

std::string Detail::WriteJsonText(int indent, const std::function<void(const JsonWriter&)>& write) {
    Json json;
    write(JsonWriter(json));
    return JsonText(json, indent);
}

bool JsonReader::IsText() const {
    return node_.is_string();
}

std::size_t JsonReader::Size() const {
    expect(node_.is_array(), "an array");
    return node_.size();
}

JsonReader JsonReader::At(std::size_t index) const {
    if (index >= Size()) {
        Fail(Format("expected at least {0} elements", index + 1));
    }
    JsonReader element(node_[index], options_);
    element.parent_ = this;
    element.index_ = index;
    return element;
}

void JsonReader::ReadFields(Instance object) const {
    expect(node_.is_object(), "an object");
    const Type& type = object.GetType();
    for (const auto& [name, node] : node_.get_ref<const Json::object_t&>()) {
        JsonReader member(node, options_, name);
        member.parent_ = this;
        if (const Field* field = type.FindField(name); field && field->IsWritable()) {
            field->Read(object, member);
        } else if (options_ && options_->RejectUnknownMembers) {
            member.Fail(Format("{0} has no such field", type));
        }
    }
}

void JsonReader::Fail(std::string_view problem) const {
    const std::string where = path();
    throw FormatError(where.empty() ? std::string(problem) : Format("{0}: {1}", where, problem));
}

bool JsonReader::isNull() const {
    return node_.is_null();
}

bool JsonReader::boolean() const {
    expect(node_.is_boolean(), "true or false");
    return node_.get<bool>();
}

std::int64_t JsonReader::integer(std::int64_t min, std::uint64_t max) const {
    expect(node_.is_number(), "a whole number");
    const auto exact = node_.get<long double>();
    if (exact != std::floor(exact) || exact < min || exact > max) {
        Fail(Format("expected a whole number from {0} to {1}", min, max));
    }
    return exact < 0 ? static_cast<std::int64_t>(exact) : static_cast<std::int64_t>(static_cast<std::uint64_t>(exact));
}

double JsonReader::real() const {
    expect(node_.is_number(), "a number");
    return node_.get<double>();
}

const std::string& JsonReader::text() const {
    expect(node_.is_string(), "a text");
    return node_.get_ref<const std::string&>();
}

Value JsonReader::reference(const Type& type) const {
    if (options_ && options_->ResolveReference) {
        return options_->ResolveReference(*this, type);
    }
    Value object = type.Create();
    ReadFields(object.GetInstance());
    return object;
}

void JsonReader::expect(bool fits, std::string_view wanted) const {
    if (!fits) {
        Fail(Format("expected {0}, found {1}", wanted, node_.type_name()));
    }
}

std::string JsonReader::path() const {
    const std::string outer = parent_ ? parent_->path() : std::string();
    if (index_) {
        return Format("{0}[{1}]", outer, *index_);
    }
    return outer.empty() ? std::string(member_) : Format("{0}.{1}", outer, member_);
}

void JsonWriter::WriteFields(Instance object) const {
    const RecordNesting nesting(object.GetType());
    node_ = Json::object();
    for (const Field* field : object.GetType().Fields()) {
        field->Write(object, JsonWriter(node_[field->Name()]));
    }
}

void JsonWriter::set(bool value) const {
    node_ = value;
}

void JsonWriter::set(std::int64_t value) const {
    node_ = value;
}

void JsonWriter::set(std::uint64_t value) const {
    node_ = value;
}

void JsonWriter::set(float value) const {
    // By way of its shortest text, so that 0.1f is written as 0.1 and not as 0.10000000149011612.
    node_ = ParseNumber<double>(ToText(value)).value_or(value);
}

void JsonWriter::set(double value) const {
    node_ = value;
}

void JsonWriter::set(const std::string& value) const {
    node_ = value;
}

void JsonWriter::makeArray() const {
    node_ = Json::array();
}

JsonWriter JsonWriter::append() const {
    return JsonWriter(node_.emplace_back());
}

} // namespace Base
