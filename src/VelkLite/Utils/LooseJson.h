#pragma once

#include "Base/JsonRecord.h"

#include <string>
#include <string_view>
#include <vector>

// Reads JSON that other people's tools have made, in which a member may be missing, a number may come as a text and
// a text as a number. Nothing here fails.
namespace Tech::Velk::Utils::LooseJson {

/// A null node if `object` has no such member, or is no object.
const Base::Json& Member(const Base::Json& object, std::string_view key);

/// A string's value, the empty text for null, and the JSON text of anything else.
std::string TextOf(const Base::Json& node);

/// The `TextOf` each element; none unless `node` is an array.
std::vector<std::string> TextsOf(const Base::Json& node);

} // namespace Tech::Velk::Utils::LooseJson
