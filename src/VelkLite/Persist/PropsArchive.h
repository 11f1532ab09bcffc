#pragma once

#include "Base/Decimal.h"
#include "Base/Error.h"
#include "VelkLite/Persist/Source/ITextSource.h"

#include <cstdint>
#include <memory>

namespace Tech::Velk::Persist {

/// Typed settings over a text source, each stored as its text form. Setting the value that is already there writes
/// nothing, unless its last write failed (see `ITextSource::SaveError`). A getter gives zero or false for a text that
/// is missing or empty, and also, with an error line, for one that is not of its type. Main thread only.
class PropsArchive : public virtual Base::Object {
public:
    /// Throws `Base::ArgumentError` for null, as does `SetSource`.
    explicit PropsArchive(std::shared_ptr<Persist::Source::ITextSource> source);

    const std::shared_ptr<Persist::Source::ITextSource>& Source() const { return source_; }
    void SetSource(std::shared_ptr<Persist::Source::ITextSource> source);

    bool Has(std::string_view id) const;
    void Delete(std::string_view id);

    /// An absent value is stored as the empty text.
    void SetValue(std::string_view id, std::optional<std::string_view> value);

    void SetString(std::string_view id, std::optional<std::string_view> value);
    void SetInt(std::string_view id, int value);
    void SetLong(std::string_view id, std::int64_t value);
    void SetFloat(std::string_view id, float value);
    void SetDouble(std::string_view id, double value);
    void SetBool(std::string_view id, bool value);
    void SetDecimal(std::string_view id, Base::Decimal value);
    void SetByte(std::string_view id, std::uint8_t value);
    /// Half of a surrogate pair is no text, and is stored as U+FFFD.
    void SetChar(std::string_view id, char16_t value);

    std::optional<std::string> GetString(std::string_view id) const;
    int GetInt(std::string_view id) const;
    std::int64_t GetLong(std::string_view id) const;
    float GetFloat(std::string_view id) const;
    double GetDouble(std::string_view id) const;
    bool GetBool(std::string_view id) const;
    Base::Decimal GetDecimal(std::string_view id) const;
    std::uint8_t GetByte(std::string_view id) const;
    char16_t GetChar(std::string_view id) const;

    /// A getter for any type: `converter` takes the text and returns a `T`, or throws.
    template <class T, std::invocable<const std::string&> Converter>
    T GetValue(std::string_view id, Converter converter) const {
        T value{};
        if (const std::string text = GetString(id).value_or(""); !text.empty()) {
            if (const auto error = Base::Try([&] { value = converter(text); })) {
                logBadText(*error, id, text, Base::Type::Of<T>());
            }
        }
        return value;
    }

private:
    static void logBadText(const Base::Error& error, std::string_view id, std::string_view text,
                           const Base::Type& type);

    std::shared_ptr<Persist::Source::ITextSource> source_;
};

} // namespace Tech::Velk::Persist
