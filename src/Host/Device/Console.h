#pragma once

#include <functional>
#include <string_view>

namespace Host {

enum class Severity { Normal, Warning, Error };

/// The host's log, to which unhandled failures go as well. Any thread.
class Console {
public:
    Console() = delete;

    /// Writes `text` and a line end to standard output in one piece, and flushes.
    static void Write(Severity severity, std::string_view text);

    /// Sends the lines elsewhere, such as to a platform's system log. Null restores standard output.
    static void Redirect(std::function<void(Severity, std::string_view)> output);
};

} // namespace Host
