#pragma once

#include "Base/JsonRecord.h"
#include "VelkEngine/Persist/SaveObjs/ISaveObj.h"

#include <cstdint>
#include <vector>

namespace Tech::Velk::Orvan::Persist::SaveObjs {

/// A record that is a JSON object with typed fields.
///
/// A getter converts what the field holds, and gives nothing, zero or false if it is missing or makes no sense.
/// A setter does nothing if its getter already gives that value; otherwise it tells the owner. Setting an absent text
/// or array removes the field.
class JsonSaveObj : public ASaveObj {
public:
    template <class T>
    using Array = std::optional<std::vector<T>>;

    JsonSaveObj();
    ~JsonSaveObj() override;

    bool IsEmpty() const;
    bool Has(std::string_view name) const;
    std::vector<std::string> Keys() const;

    /// Removes every field and tells the owner.
    void Clear();

    /// Any other value than a text gives its JSON text.
    std::optional<std::string> GetString(std::string_view name) const;
    int GetInt(std::string_view name) const;
    std::int64_t GetLong(std::string_view name) const;
    double GetDouble(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    void SetString(std::string_view name, std::optional<std::string_view> value);
    void SetInt(std::string_view name, int value);
    void SetLong(std::string_view name, std::int64_t value);
    void SetDouble(std::string_view name, double value);
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value);

    // An array is stored as one text, its elements joined with commas: so a text with a comma reads back as two
    // elements, and a lone empty text as none. A getter throws `Base::FormatError` for an element of another type.
    Array<int> GetIntArray(std::string_view name) const;
    Array<float> GetFloatArray(std::string_view name) const;
    Array<double> GetDoubleArray(std::string_view name) const;
    Array<std::string> GetStringArray(std::string_view name) const;

    void SetIntArray(std::string_view name, const Array<int>& values);
    void SetFloatArray(std::string_view name, const Array<float>& values);
    void SetDoubleArray(std::string_view name, const Array<double>& values);
    void SetStringArray(std::string_view name, const Array<std::string>& values);

    /// An absent or empty text changes nothing. Throws `Base::FormatError` for any other that is not a JSON object.
    void FromSaveData(std::optional<std::string_view> str) override;

    /// Bytes that are not UTF-8 are saved as U+FFFD, with a warning the first time.
    std::string ToSaveData() const override;

private:
    /// JSON null for a field that is missing.
    const Base::Json& field(std::string_view name) const;

    template <class T>
    void setNumber(std::string_view name, T value);

    const std::unique_ptr<Base::Json> json_;
    mutable bool isBadTextReported_ = false;
};

} // namespace Tech::Velk::Orvan::Persist::SaveObjs
