/*
 * Turns typed values into text for a text source and parses them back. Setters end in SetValue,
 * which compares the new text with the stored one and picks Create, Update or nothing. Apart from
 * GetString, the getters hand a converter to GetValue in the header, which turns the converter's
 * exception into an error line and a zero value. SetSource refuses null, so the other methods use
 * the source unchecked.
 */
#include "VelkLite/Persist/PropsArchive.h"

#include "Base/Strings.h"
#include "Base/Utf16.h"
#include "VelkLite/Logger/Log.h"

namespace Tech::Velk::Persist {
namespace {

// Turns an empty parse result into the exception that GetValue expects of a converter. For "abc",
// GetInt thus logs an error line and returns 0.
template <class T>
T required(std::optional<T> number) {
    if (!number) {
        throw Base::FormatError("Not a number, or out of range");
    }
    return *number;
}

template <class T>
T toNumber(std::string_view text) {
    return required(Base::ParseNumber<T>(text));
}

Base::Decimal toDecimal(std::string_view text) {
    return required(Base::Decimal::Parse(text));
}

// Case and surrounding blanks do not matter, so " TRUE " gives true. Any other word, such as "1",
// throws, and GetBool then returns false.
bool toBool(std::string_view text) {
    const std::string word = Base::ToLower(Base::Trim(text));
    if (word != "true" && word != "false") {
        throw Base::FormatError("Neither True nor False");
    }
    return word == "true";
}

// Counts UTF-16 units, not code points: a character beyond U+FFFF takes two units, so it throws
// and GetChar returns the zero character.
char16_t toChar(std::string_view text) {
    const std::u16string units = Base::ToUtf16(text);
    if (units.size() != 1) {
        throw Base::FormatError("Not exactly one character");
    }
    return units.front();
}

} // namespace

PropsArchive::PropsArchive(std::shared_ptr<Persist::Source::ITextSource> source) {
    SetSource(std::move(source));
}

void PropsArchive::SetSource(std::shared_ptr<Persist::Source::ITextSource> source) {
    // Checked before the assignment, so a refused null leaves the former source in use.
    if (!source) {
        throw Base::ArgumentError("A property archive needs a source");
    }
    source_ = std::move(source);
}

bool PropsArchive::Has(std::string_view id) const {
    return source_->Has(id);
}

void PropsArchive::Delete(std::string_view id) {
    // Without this check an empty id would reach the source, and ACacheTextSource logs an error
    // line for it even though there is nothing to delete.
    if (Has(id)) {
        source_->Delete(id);
    }
}

// With "5" stored and no failed write, SetInt(id, 5) changes nothing, while 6 goes to Update. An
// absent value compares as the empty text, so it leaves a stored empty text alone.
void PropsArchive::SetValue(std::string_view id, std::optional<std::string_view> value) {
    if (!Has(id)) {
        source_->Create(id, value);
    } else if (source_->Get(id) != value.value_or("") || source_->SaveError(id)) {
        // A value whose write failed is not taken for saved.
        source_->Update(id, value);
    }
}

void PropsArchive::SetString(std::string_view id, std::optional<std::string_view> value) {
    SetValue(id, value);
}

void PropsArchive::SetInt(std::string_view id, int value) {
    SetValue(id, Base::ToText(value));
}

void PropsArchive::SetLong(std::string_view id, std::int64_t value) {
    SetValue(id, Base::ToText(value));
}

void PropsArchive::SetFloat(std::string_view id, float value) {
    SetValue(id, Base::ToText(value));
}

void PropsArchive::SetDouble(std::string_view id, double value) {
    SetValue(id, Base::ToText(value));
}

void PropsArchive::SetBool(std::string_view id, bool value) {
    SetValue(id, Base::ToText(value));
}

void PropsArchive::SetDecimal(std::string_view id, Base::Decimal value) {
    SetValue(id, Base::ToText(value));
}

void PropsArchive::SetByte(std::string_view id, std::uint8_t value) {
    SetValue(id, Base::ToText(value));
}

void PropsArchive::SetChar(std::string_view id, char16_t value) {
    SetValue(id, Base::FromUtf16({&value, 1}));
}

std::optional<std::string> PropsArchive::GetString(std::string_view id) const {
    return source_->Get(id);
}

int PropsArchive::GetInt(std::string_view id) const {
    return GetValue<int>(id, toNumber<int>);
}

std::int64_t PropsArchive::GetLong(std::string_view id) const {
    return GetValue<std::int64_t>(id, toNumber<std::int64_t>);
}

float PropsArchive::GetFloat(std::string_view id) const {
    return GetValue<float>(id, toNumber<float>);
}

double PropsArchive::GetDouble(std::string_view id) const {
    return GetValue<double>(id, toNumber<double>);
}

bool PropsArchive::GetBool(std::string_view id) const {
    return GetValue<bool>(id, toBool);
}

Base::Decimal PropsArchive::GetDecimal(std::string_view id) const {
    return GetValue<Base::Decimal>(id, toDecimal);
}

std::uint8_t PropsArchive::GetByte(std::string_view id) const {
    return GetValue<std::uint8_t>(id, toNumber<std::uint8_t>);
}

char16_t PropsArchive::GetChar(std::string_view id) const {
    return GetValue<char16_t>(id, toChar);
}

void PropsArchive::logBadText(const Base::Error& error, std::string_view id, std::string_view text,
                              const Base::Type& type) {
    Log::Error(error, "Cannot convert property {0} from \"{1}\" to {2}", id, text, type.Name());
}

} // namespace Tech::Velk::Persist
