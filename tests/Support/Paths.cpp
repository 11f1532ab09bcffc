/*
 * Finds the source and build trees from paths set when the tests are compiled, and makes the
 * temporary folders and fixture files that tests work on. NewTempDir notes each folder in one
 * shared list, which RemoveTempDirs walks at the end of the run. PutFile and PutNonFile also make
 * missing parent folders.
 */
#include "Support/Paths.h"

#include "Base/Error.h"

#include <sys/stat.h>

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
    // mkdtemp replaces the six X's in place, so `path` must be a writable string and holds the
    // real name afterwards.
    std::string path = fs::temp_directory_path() / "velk-test-XXXXXX";
    if (!::mkdtemp(path.data())) {
        throw Base::IOError::FromErrno("Cannot make " + path);
    }
    return tempDirs.emplace_back(path);
}

void RemoveTempDirs() {
    for (const fs::path& folder : tempDirs) {
        // Taking the error code keeps a folder that cannot be removed from throwing, so the rest
        // still get their turn.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
}

void PutFile(const fs::path& file, std::string_view content) {
    fs::create_directories(file.parent_path());
    // Flushing before the test brings out a write error that would otherwise be lost in the
    // stream's destructor.
    if (!(std::ofstream(file, std::ios::binary) << content << std::flush)) {
        throw Base::IOError::FromErrno("Cannot write " + file.string());
    }
}

std::string NameOf(NonFile kind) {
    switch (kind) {
    case NonFile::Pipe:
        return "Pipe";
    case NonFile::EndlessDevice:
        return "EndlessDevice";
    case NonFile::Folder:
        return "Folder";
    }
    return "Unknown";
}

fs::file_type FileTypeOf(NonFile kind) {
    switch (kind) {
    case NonFile::Pipe:
        return fs::file_type::fifo;
    case NonFile::EndlessDevice:
        return fs::file_type::symlink;
    case NonFile::Folder:
        return fs::file_type::directory;
    }
    return fs::file_type::unknown;
}

void PutNonFile(const fs::path& file, NonFile kind) {
    fs::create_directories(file.parent_path());
    // mkfifo and create_symlink both fail on a path that exists.
    fs::remove_all(file);
    switch (kind) {
    case NonFile::Pipe:
        if (::mkfifo(file.c_str(), 0600) != 0) {
            throw Base::IOError::FromErrno("Cannot make a pipe at " + file.string());
        }
        break;
    case NonFile::EndlessDevice:
        fs::create_symlink("/dev/zero", file);
        break;
    case NonFile::Folder:
        fs::create_directory(file);
        break;
    }
}

} // namespace Support
