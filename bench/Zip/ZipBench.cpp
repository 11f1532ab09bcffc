#include "Base/Error.h"
#include "Base/Files.h"
#include "Plugins/NativeZip/NativeZipUtils.h"
#include "Support/ChildProcess.h"
#include "Support/Measure.h"
#include "Support/Paths.h"

#include <unistd.h>

#include <cstdio>
#include <string>

// Peak resident memory of a fresh process that unpacks an archive, read by the kernel while that process waits. The
// archive of the target is about a megabyte and unpacks to a gibibyte; the baseline's unpacks to a kibibyte.
namespace {

namespace fs = std::filesystem;
using VelkSdk::Plugins::NativeZip::NativeZipUtils;

constexpr std::string_view Unpacked = "unpacked";

/// An archive of one file of `size` zero bytes. The file is sparse, so that nothing of that size is ever held.
fs::path makeArchive(const fs::path& folder, off_t size) {
    const fs::path content = folder / "content";
    fs::create_directories(content);
    Base::ReplaceFile(content / "large.bin", Base::ByteSpan());
    if (::truncate((content / "large.bin").c_str(), size) != 0) {
        throw Base::IOError::FromErrno("Cannot make the file to pack");
    }
    const fs::path archive = folder / "archive.zip";
    Base::ReplaceFile(archive, NativeZipUtils::ZipDir(content, folder).value());
    fs::remove_all(content);
    return archive;
}

double peakKibibytes(const fs::path& self, const fs::path& archive) {
    const fs::path target = archive.parent_path() / "unpacked";
    Support::ChildProcess child({self, archive, target});
    child.WaitForLine(Unpacked);
    const double peak = std::stod(child.Status("VmHWM"));
    child.Terminate();
    fs::remove_all(target);
    return peak;
}

/// The child: unpacks, says so, and waits to be ended.
int unpack(const fs::path& archive, const fs::path& target) {
    const Base::Bytes data = Base::ReadAllBytes(archive);
    if (!NativeZipUtils::UnzipDirPro(data, target, target.parent_path())) {
        return 1;
    }
    std::printf("%s %jd\n", Unpacked.data(), static_cast<std::intmax_t>(fs::file_size(target / "large.bin")));
    std::fflush(stdout);
    ::pause();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3) {
        return unpack(argv[1], argv[2]);
    }
    const fs::path self = fs::canonical("/proc/self/exe");
    const double small = peakKibibytes(self, makeArchive(Support::NewTempDir(), 1024));
    const double large = peakKibibytes(self, makeArchive(Support::NewTempDir(), off_t{1} << 30));
    Bench::ReportRatio("Peak resident memory, unpacking an entry of 1 GiB", large / 1024, "of 1 KiB", small / 1024,
                       "MiB", 1.5);
    Support::RemoveTempDirs();
}
