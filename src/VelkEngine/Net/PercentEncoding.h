#pragma once

#include <string>
#include <string_view>

// The two percent-encodings that the servers expect. They differ in what they escape and in the case of their digits.
namespace Tech::Velk::Orvan::Net {

/// For a name or a value in a query: "a b/c" becomes "a+b%2Fc".
std::string EncodeQueryText(std::string_view text);

/// For the body of a POST: "a b/c" becomes "a%20b%2fc".
std::string EncodeFormText(std::string_view text);

/// Undoes either, as a server does. A percent sign without two digits behind it stays.
std::string DecodePercents(std::string_view text);

} // namespace Tech::Velk::Orvan::Net
