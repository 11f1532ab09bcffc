#pragma once

#include <string>
#include <string_view>

namespace Base {

/// A compiler's name for a type or function as C++ writes it: "Tech::Velk::Msg::MsgBus::Send()". A name that is not
/// mangled is returned as it is.
std::string Demangled(const char* mangled);

/// A compiler's name for a type or function in the dotted form that logs and data files use:
/// "Tech.Velk.Msg.MsgBus". A name that is not mangled is returned as it is.
std::string DottedName(const char* mangled);

/// What follows the last dot of a dotted name that is outside template arguments.
std::string_view LastNamePart(std::string_view dotted);

/// The dotted name of a function, without its result type and parameters. A lambda is named after the function that
/// holds it.
std::string FunctionName(const char* mangled);

} // namespace Base
