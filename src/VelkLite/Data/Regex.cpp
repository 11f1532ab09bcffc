#include "VelkLite/Data/Regex.h"

#include "Base/Bytes.h"
#include "Base/Error.h"
#include "Base/Text.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace Tech::Velk::Data {
namespace {

/// The library takes no null pointer, even for no text.
PCRE2_SPTR unitsOf(std::string_view text) {
    return Base::AsBytes(text.empty() ? "" : text).data();
}

[[noreturn]] void fail(std::string_view pattern, int code) {
    std::array<PCRE2_UCHAR, 256> reason{};
    pcre2_get_error_message(code, reason.data(), reason.size());
    throw Base::FormatError(Base::Format("Bad pattern /{0}/: {1}", pattern, Base::AsText(reason).data()));
}

} // namespace

struct Regex::Compiled {
    std::string Pattern;
    std::uint32_t MatchOptions = 0;
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> Code{nullptr, pcre2_code_free};
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> Found{pcre2_match_data_create(1, nullptr),
                                                                              pcre2_match_data_free};
};

Regex::Regex(std::string_view pattern, EmptyMatches empty) : compiled_(std::make_unique<Compiled>()) {
    compiled_->Pattern = pattern;
    compiled_->MatchOptions = empty == EmptyMatches::Skip ? PCRE2_NOTEMPTY : 0;

    int failure = 0;
    PCRE2_SIZE offset = 0;
    compiled_->Code.reset(pcre2_compile(unitsOf(pattern), pattern.size(),
                                        PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF, &failure, &offset, nullptr));
    if (!compiled_->Code) {
        fail(pattern, failure);
    }
}

Regex::~Regex() = default;

std::optional<std::string_view> Regex::Match(std::string_view text) const {
    const int result = pcre2_match(compiled_->Code.get(), unitsOf(text), text.size(), 0, compiled_->MatchOptions,
                                   compiled_->Found.get(), nullptr);
    if (result == PCRE2_ERROR_NOMATCH) {
        return std::nullopt;
    }
    if (result < 0) {
        fail(compiled_->Pattern, result);
    }
    const PCRE2_SIZE* const range = pcre2_get_ovector_pointer(compiled_->Found.get());
    return text.substr(range[0], range[1] - range[0]);
}

} // namespace Tech::Velk::Data
