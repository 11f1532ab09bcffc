#pragma once

#include <filesystem>
#include <vector>

namespace Pack {

/// Loads the script modules as the client does, in loading order, and seeks the way into the game in the last one as
/// the client seeks it: the described static method "Enter" of the type "Velk.Zemlox.<name>.ScriptEnter", where
/// <name> is the last module's file name without ".so", as the version record names it. Throws `Base::FormatError`,
/// naming what it sought, where the client would stop. With no module there is nothing to seek.
///
/// Loading runs each module's own initialisation, so the modules are loaded in a process of their own: nothing they
/// do there changes what is packed, and a module that crashes ends only that process.
void CheckScripts(const std::vector<std::filesystem::path>& scripts);

} // namespace Pack
