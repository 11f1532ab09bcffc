#include "Host/Assets/Resources.h"

#include "Base/Files.h"
#include "Base/Immortal.h"
#include "Base/Strings.h"
#include "Host/Assets/AssetLibrary.h"
#include "Host/Device/Device.h"

#include <algorithm>

namespace Host {
namespace {

namespace fs = std::filesystem;

class BuiltInFiles final : public IAssetFiles {
public:
    std::vector<std::string> Find(std::string_view name) const override {
        // A name must not lead out of the folder.
        if (!std::ranges::all_of(Base::Split(name, '/'), Base::IsPlainFileName)) {
            return {};
        }
        const fs::path wanted = name;
        std::vector<std::string> files;
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(folder() / wanted.parent_path(), missing)) {
            if (entry.path().stem() == wanted.filename() && entry.is_regular_file()) {
                files.push_back(wanted.parent_path() / entry.path().filename());
            }
        }
        std::ranges::sort(files);
        return files;
    }

    Base::Bytes Read(const std::string& file) const override { return Base::ReadAllBytes(folder() / file); }

private:
    static fs::path folder() { return Device::AppDir() / "resources"; }
};

} // namespace

Ref<Object> Resources::Load(std::string_view path, const Base::Type& type) {
    static Base::Immortal<AssetLibrary> library(std::make_shared<BuiltInFiles>());
    return library->Load(path, type);
}

} // namespace Host
