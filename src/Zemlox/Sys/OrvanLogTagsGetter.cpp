/*
 * Chooses a log record's tag by looking for a known folder in the path of the source file that
 * logged it.
 */
#include "Zemlox/Sys/OrvanLogTagsGetter.h"

#include <algorithm>

namespace Velk::Zemlox::Sys {

std::span<const std::string> OrvanLogTagsGetter::GetTags(std::string_view /*callerName*/, std::string_view callerFile,
                                                         int /*callerLine*/) {
    const auto isUnder = [&](std::string_view folder) {
        // Backslashes are compared as slashes, so "C:\Zemlox\Assets\A.cpp" matches too.
        return !std::ranges::search(callerFile, folder, {}, [](char c) { return c == '\\' ? '/' : c; }).empty();
    };
    if (isUnder("/Zemlox/Assets/")) {
        // The span points at the member, so it is valid only as long as this object.
        return {&application_, 1};
    }
    if (isUnder("/ZemloxRes/Assets/")) {
        return {&resources_, 1};
    }
    return {};
}

} // namespace Velk::Zemlox::Sys
