#pragma once

#include "VelkLite/Data/ResInfo.h"

namespace Tech::Velk::Orvan::Res {

/// Whether `id` is 64 lower-case hexadecimal digits. Ids come from the server and become paths, so no other is used.
bool IsResId(std::string_view id);

/// The same for a record, with an error line for one that is refused.
bool CheckResId(const Data::ResInfo& info);

} // namespace Tech::Velk::Orvan::Res
