#include "Support/Paths.h"

#include "Base/Error.h"

#include <cstdlib>
#include <fstream>
#include <vector>

namespace Support {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> tempDirs;

} // namespace

fs::path SourceDir() {
    return SOURCE_DIR;
}

fs::path BuildDir() {
    return BUILD_DIR;
}

fs::path NewTempDir() {
    std::string path = fs::temp_directory_path() / "velk-test-XXXXXX";
    if (!::mkdtemp(path.data())) {
        throw Base::IOError::FromErrno("Cannot make " + path);
    }
    return tempDirs.emplace_back(path);
}

void RemoveTempDirs() {
    for (const fs::path& folder : tempDirs) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
}

void PutFile(const fs::path& file, std::string_view content) {
    fs::create_directories(file.parent_path());
    if (!(std::ofstream(file, std::ios::binary) << content << std::flush)) {
        throw Base::IOError::FromErrno("Cannot write " + file.string());
    }
}

} // namespace Support
