#pragma once

#include "Base/JsonRecord.h"
#include "VelkEngine/Utils/UrlParms.h"
#include "Zemlox/Framework.h"

#include <tuple>

namespace Velk::Zemlox::Sys {

/// Gathers arguments that alternate between a name and any value. One left over at the end is not looked at.
template <class... Args>
UrlParms NamedValues(const Args&... args) {
    const auto all = std::tie(args...);
    return [&]<std::size_t... Pair>(std::index_sequence<Pair...>) {
        UrlParms values;
        (values.Set(std::get<2 * Pair>(all), std::get<2 * Pair + 1>(all)), ...);
        return values;
    }(std::make_index_sequence<sizeof...(Args) / 2>());
}

/// Sets each of `values` on a JSON object, in place of a member of the same name. Null becomes an object first.
void SetMembers(Base::Json& object, const UrlParms& values);

/// The compact text of a JSON object with these members.
std::string ObjectText(const UrlParms& values);

} // namespace Velk::Zemlox::Sys
