/*
 * Turns each folder directly inside a root into a BundleSource and checks the names across all of
 * them. ReadAssetFolder gathers a bundle's files, takes the settings out of that list, and claims
 * an asset name for what remains. Dependencies are checked last, because a bundle may need one
 * that sorts after it. A failed check throws, so the caller gets the whole set or nothing.
 */
#include "Pack/AssetFolder.h"

#include "Base/Describe.h"
#include "Base/Files.h"
#include "Base/Json.h"
#include "Base/Strings.h"

#include <algorithm>
#include <set>

namespace Pack {
namespace {

namespace fs = std::filesystem;

struct BundleSettings {
    std::vector<std::string> Deps;
    std::vector<std::string> Tags;
};

DESCRIBE_TYPE(BundleSettings) {
    type.Field(MEMBER(Deps)).Field(MEMBER(Tags));
}

/// Sorted, so that the result does not depend on the file system.
std::set<fs::path> visibleEntries(const fs::path& folder) {
    std::set<fs::path> entries(fs::directory_iterator(folder), fs::directory_iterator{});
    // This tests folders too, so a hidden folder is skipped with everything below it.
    std::erase_if(entries, [](const fs::path& entry) { return entry.filename().native().starts_with('.'); });
    return entries;
}

void collectFiles(const fs::path& folder, std::vector<fs::path>& files) {
    for (const fs::path& entry : visibleEntries(folder)) {
        if (fs::is_directory(entry)) {
            collectFiles(entry, files);
        } else {
            files.push_back(entry);
        }
    }
}

void readSettings(const fs::path& file, BundleSource& bundle) {
    BundleSettings settings;
    // A misspelt member such as "Dep" thus fails instead of leaving the bundle without its
    // dependencies.
    const Base::JsonOptions options{.RejectUnknownMembers = true};
    if (const auto error =
            Base::Try([&] { Base::JsonReader(Base::ParseJson(Base::ReadAllText(file)), &options).Read(settings); })) {
        throw Base::FormatError(Base::Format("{0}: {1}", file, error->Message()));
    }
    // Bundle names are lowercased from their folders, so "Icons" here must become "icons" to match
    // in checkDependencies.
    std::ranges::transform(settings.Deps, std::back_inserter(bundle.Deps), Base::ToLower);
    bundle.Tags = std::move(settings.Tags);
}

/// Remembers which path has taken each name.
class Names {
public:
    std::string Claim(const std::string& name, const fs::path& path) {
        // When the name is taken, emplace leaves the first entry in place, so `owner` gives the
        // earlier path for the message.
        if (const auto [owner, isNew] = owners_.emplace(name, path); !isNew) {
            throw Base::FormatError(Base::Format("{0} and {1} are both named {2}", owner->second, path, name));
        }
        return name;
    }

private:
    std::map<std::string, fs::path> owners_;
};

/// Strikes off the bundles whose dependencies have all been struck off. One that is left needs something that does
/// not exist, or itself.
void checkDependencies(const std::vector<BundleSource>& bundles) {
    std::set<std::string> loadable;
    const auto isLoadable = [&](const std::string& name) { return loadable.contains(name); };
    // The exchange resets the flag before each round, so another round follows only if the last
    // one added a bundle. With a needing b and b needing nothing, round one adds b, round two adds
    // a, and round three adds nothing and ends the loop.
    for (bool hasGrown = true; std::exchange(hasGrown, false);) {
        for (const BundleSource& bundle : bundles) {
            if (std::ranges::all_of(bundle.Deps, isLoadable) && loadable.insert(bundle.Name).second) {
                hasGrown = true;
            }
        }
    }
    for (const BundleSource& bundle : bundles) {
        // A bundle outside a cycle is reported as well if its dependency leads into one.
        if (const auto dep = std::ranges::find_if_not(bundle.Deps, isLoadable); dep != bundle.Deps.end()) {
            throw Base::FormatError(
                Base::Format("The bundle {0} needs {1}, which is unknown or leads into a cycle", bundle.Name, *dep));
        }
    }
}

} // namespace

std::vector<BundleSource> ReadAssetFolder(const fs::path& root) {
    std::vector<BundleSource> bundles;
    Names bundleNames;
    Names assetNames;
    // A directory_iterator over the empty path would throw, hence the empty set.
    for (const fs::path& folder : root.empty() ? std::set<fs::path>() : visibleEntries(root)) {
        if (!fs::is_directory(folder)) {
            throw Base::FormatError(Base::Format("{0} is not in a bundle's folder", folder));
        }
        BundleSource& bundle = bundles.emplace_back();
        bundle.Name = bundleNames.Claim(Base::ToLower(folder.filename().native()), folder);
        collectFiles(folder, bundle.Files);
        // The comparison is by full path, so only the file directly in the bundle's folder counts
        // as settings. Erasing it also keeps it out of the packed files.
        if (const fs::path settings = folder / "bundle.json"; std::erase(bundle.Files, settings) > 0) {
            readSettings(settings, bundle);
        }
        for (const fs::path& file : bundle.Files) {
            // A file with an empty asset name stays in Files but is not listed as an asset.
            // `assetNames` outlives the loop over folders, so two bundles cannot share an asset
            // name either.
            if (const auto name = Host::BundleArchive::AssetNameOf(file.filename().native()); !name.empty()) {
                bundle.Assets.push_back(assetNames.Claim(name, file));
            }
        }
    }
    checkDependencies(bundles);
    return bundles;
}

} // namespace Pack
