#pragma once

#include "Base/Task.h"

#include <string>

namespace Velk::Zemlox::Scenes::StartupStates {

// The two tables of what there is to download. Unlike the buses that take them, these operations fail, with
// `Base::FormatError`, for a text that is no such table.

/// Fetches the list at `url`, through the web cache, and starts `ResBus` on it with `remote` as the resources' base
/// address. False if the list could not be fetched. One that is of no use does not stay in the cache.
Base::Task<bool> InitResources(std::string url, std::string remote);

/// Loads the resource "assets.json" into `AssetBundleStore`. False if it could not be had.
Base::Task<bool> InitBundles();

/// Hands the text of a bundle index to `AssetBundleStore`.
void DescribeBundles(std::string_view index);

} // namespace Velk::Zemlox::Scenes::StartupStates
