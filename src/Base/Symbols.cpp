#include "Base/Symbols.h"

#include "Base/Strings.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Base {
namespace {

constexpr auto Nowhere = std::string_view::npos;

/// The first or last place of `wanted` outside angle brackets.
std::size_t findOutsideBrackets(std::string_view name, char wanted, bool last) {
    std::size_t found = Nowhere;
    int depth = 0;
    for (std::size_t i = 0; i < name.size() && (last || found == Nowhere); ++i) {
        if (name[i] == wanted && depth == 0) {
            found = i;
        } else if (name[i] == '<') {
            ++depth;
        } else if (name[i] == '>' && depth > 0) {
            --depth;
        }
    }
    return found;
}

} // namespace

std::string Demangled(const char* mangled) {
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                            std::free);
    return plain ? plain.get() : mangled;
}

std::string DottedName(const char* mangled) {
    std::string name = Demangled(mangled);
    for (const std::string_view noise : {"(anonymous namespace)::", "__cxx11::", "[abi:cxx11]"}) {
        name = ReplaceAll(name, noise, "");
    }
    name = ReplaceAll(name, "std::basic_string<char, std::char_traits<char>, std::allocator<char> >", "string");
    return ReplaceAll(name, "::", ".");
}

std::string_view LastNamePart(std::string_view dotted) {
    return dotted.substr(findOutsideBrackets(dotted, '.', true) + 1);
}

std::string FunctionName(const char* mangled) {
    // The demangler would read a short C name such as "f" as the name of a type.
    if (!std::string_view(mangled).starts_with("_Z")) {
        return mangled;
    }
    std::string name = DottedName(mangled);
    name.resize(std::min(name.size(), findOutsideBrackets(name, '(', false)));
    return name.substr(findOutsideBrackets(name, ' ', true) + 1);
}

} // namespace Base
