#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace Tech::Velk::Data {

/// A regular expression over UTF-8 text. Not for concurrent use.
class Regex {
public:
    enum class EmptyMatches { Allow, Skip };

    /// Throws `Base::FormatError` for a bad pattern.
    explicit Regex(std::string_view pattern, EmptyMatches empty = EmptyMatches::Allow);
    ~Regex();

    /// The first match, as a view into `text`. Throws `Base::FormatError` if the search would take too long.
    std::optional<std::string_view> Match(std::string_view text) const;

private:
    struct Compiled;
    std::unique_ptr<Compiled> compiled_;
};

} // namespace Tech::Velk::Data
