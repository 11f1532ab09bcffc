#include "Host/Render/LineBreaks.h"

#include <algorithm>

namespace Host {
namespace {

constexpr std::u32string_view NeverBeginALine = U"!%),.:;?]}…’”、。々〉》」』】〕・ー！％），．：；？］｝～"
                                                U"ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view NeverEndALine = U"([{‘“〈《「『【〔（［｛";

/// Chinese and Japanese, which have no blanks between words. Korean has.
bool isUnspacedScript(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF9F) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (NeverBeginALine.find(after) != std::u32string_view::npos ||
        NeverEndALine.find(before) != std::u32string_view::npos) {
        return false;
    }
    return before == ' ' || before == '-' || isUnspacedScript(before) || isUnspacedScript(after);
}

std::size_t firstLineLength(std::u32string_view text, float width, const std::function<float(char32_t)>& advanceOf) {
    const std::size_t firstMark = text.find_first_not_of(' ');
    std::size_t lastBreak = 0;
    float used = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        used += advanceOf(text[i]);
        if (i <= firstMark || text[i] == ' ') {
            continue;
        }
        if (mayBreakBetween(text[i - 1], text[i])) {
            lastBreak = i;
        }
        if (used > width) {
            return lastBreak > 0 ? lastBreak : i;
        }
    }
    return text.size();
}

} // namespace

std::vector<std::u32string_view> WrapParagraph(std::u32string_view paragraph, float width,
                                               const std::function<float(char32_t)>& advanceOf) {
    std::vector<std::u32string_view> lines;
    do {
        const std::u32string_view line = paragraph.substr(0, firstLineLength(paragraph, width, advanceOf));
        paragraph.remove_prefix(line.size());
        lines.push_back(paragraph.empty() ? line : line.substr(0, line.find_last_not_of(' ') + 1));
    } while (!paragraph.empty());
    return lines;
}

} // namespace Host
