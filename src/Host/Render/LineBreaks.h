#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace Host {

/// The lines of one paragraph when none may be wider than `width`, as views of it. The blanks at a break belong to
/// neither line. There is at least one line, and a line takes at least one character however narrow it is.
std::vector<std::u32string_view> WrapParagraph(std::u32string_view paragraph, float width,
                                               const std::function<float(char32_t)>& advanceOf);

} // namespace Host
