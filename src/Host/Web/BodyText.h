#pragma once

#include "Base/Bytes.h"

#include <string>

namespace Host {

/// The bytes of a body from `from` on as text, unchecked, for a body too large to be held twice: each piece of it
/// is given back to the system as soon as it is copied, so the two together never cost more than one and a piece.
std::string TakeText(Base::Bytes body, std::size_t from = 0);

} // namespace Host
