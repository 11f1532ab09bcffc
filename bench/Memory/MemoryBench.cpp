#include "Base/Error.h"
#include "Base/Files.h"
#include "Base/Settings.h"
#include "Host/Player.h"
#include "Plugins/NativeZip/NativeZipUtils.h"
#include "Support/ChildProcess.h"
#include "Support/HttpServer.h"
#include "Support/Measure.h"
#include "Support/Paths.h"
#include "Support/Site.h"
#include "VelkEngine/Core/VelkEngine.h"
#include "VelkEngine/Utils/WebUtils.h"
#include "VelkLite/Logger/Log.h"
#include "Zemlox/Scenes/StartupStates/Package.h"

#include <unistd.h>

#include <cstdio>
#include <string>

// What outside bytes held in memory cost: the peak resident memory of a fresh process that holds them, read by the
// kernel while that process waits, less that of one that holds a few of them.
namespace {

namespace fs = std::filesystem;
using VelkSdk::Plugins::NativeZip::NativeZipUtils;

constexpr std::string_view Held = "held";
constexpr double MiB = 1024;

/// The peak of a child that runs `mode` on `argument`, in KiB.
double peakKibibytes(const std::string& mode, const std::string& argument) {
    Support::ChildProcess child({fs::canonical("/proc/self/exe"), mode, argument});
    child.WaitForLine(Held);
    const double peak = std::stod(child.Status("VmHWM"));
    child.Terminate();
    return peak;
}

void sayHeld(std::size_t size) {
    std::printf("%s %zu\n", Held.data(), size);
    std::fflush(stdout);
}

/// An archive of one file of `size` zero bytes, named "entry". The file is sparse, so that nothing of that size is
/// ever held while it is packed. With `statedSize`, the archive's directory claims that size for the entry instead.
fs::path makeArchive(off_t size, std::optional<std::uint32_t> statedSize = {}) {
    const fs::path folder = Support::NewTempDir();
    const fs::path content = folder / "content";
    fs::create_directories(content);
    Base::ReplaceFile(content / "entry", Base::ByteSpan());
    if (::truncate((content / "entry").c_str(), size) != 0) {
        throw Base::IOError::FromErrno("Cannot make the file to pack");
    }
    Base::Bytes archive = NativeZipUtils::ZipDir(content, folder).value();
    if (statedSize) {
        const std::size_t record = Base::AsText(archive).rfind("PK\1\2");
        for (std::size_t i = 0; i < 4; ++i) {
            archive.at(record + 24 + i) = static_cast<std::uint8_t>(*statedSize >> (8 * i));
        }
    }
    Base::ReplaceFile(folder / "archive.zip", archive);
    return folder / "archive.zip";
}

/// The child: reads the entry into memory, whether or not it is refused, and waits to be ended.
int readEntry(const fs::path& archive) {
    const Base::Bytes data = Base::ReadAllBytes(archive);
    Tech::Velk::Log::AddConfig("", Tech::Velk::Logger::VelkLogType::Error);
    const auto entry = NativeZipUtils::ReadFile(data, "entry");
    sayHeld(entry ? entry->size() : 0);
    ::pause();
    return 0;
}

void measureZipEntry() {
    const double limit = static_cast<double>(Base::Settings::MaxZipEntryBytes()) / 1024;
    const double small = peakKibibytes("zip", makeArchive(1024));
    // The worst that an archive can do: an entry that unpacks to 1 GiB, whose header tells that, or claims the limit.
    const double large = std::max(peakKibibytes("zip", makeArchive(off_t{1} << 30)),
                                  peakKibibytes("zip", makeArchive(off_t{1} << 30, limit * 1024)));
    Bench::ReportRatio("Peak resident memory, reading a zip entry of 1 GiB into memory, less that of 1 KiB",
                       (large - small) / MiB, "MaxZipEntryBytes", limit / MiB, "MiB", 1.1);
}

/// The most that the resource list may unpack to.
std::uint64_t maxListBytes() {
    return std::min(Base::Settings::MaxPacketBytes(), Base::Settings::MaxZipEntryBytes());
}

/// The child: takes the text of a package's first entry, as start-up takes the resource list, and waits to be ended.
int readList(const fs::path& package) {
    Base::Settings::Load(Support::SourceDir() / "app/resources/settings.json");
    Tech::Velk::Log::AddConfig("", Tech::Velk::Logger::VelkLogType::Error);
    const std::string text =
        Velk::Zemlox::Scenes::StartupStates::Package(Base::ReadAllBytes(package), maxListBytes()).Text();
    sayHeld(text.size());
    ::pause();
    return 0;
}

void measureList() {
    Base::Settings::Load(Support::SourceDir() / "app/resources/settings.json");
    const auto packageOf = [folder = Support::NewTempDir()](std::size_t size) {
        const fs::path file = folder / Base::ToText(size);
        Base::ReplaceFile(file, Base::AsBytes(Support::PackageOf({"[" + std::string(size - 2, ' ') + "]"})));
        return file;
    };
    const double small = peakKibibytes("list", packageOf(1024));
    const double large = peakKibibytes("list", packageOf(maxListBytes()));
    Bench::ReportRatio("Peak resident memory, the text of a resource list at its limit, less that of 1 KiB",
                       (large - small) / MiB, "the limit", static_cast<double>(maxListBytes()) / (1 << 20), "MiB", 1.1);
}

/// Takes the body as callers do, without a copy.
Base::Task<> getAndSay(std::string url, bool asText) {
    using Tech::Velk::Orvan::Utils::WebUtils;
    if (asText) {
        static std::optional<std::string> text;
        text = co_await WebUtils::GetText(std::move(url));
        sayHeld(text.value().size());
    } else {
        static Tech::Velk::Orvan::Utils::WebRequestResult result;
        result = co_await WebUtils::Get(std::move(url));
        sayHeld(result.Data.size());
    }
}

/// The child: GETs `url`, as bytes or as text, holds the body, and waits to be ended.
int get(const std::string& url, bool asText) {
    const fs::path folder = Support::NewTempDir();
    Host::Player::Start({.Device = {.AppDir = folder, .DataDir = folder}});
    Tech::Velk::Log::AddConfig("", Tech::Velk::Logger::VelkLogType::Error);
    Tech::Velk::Orvan::Core::VelkEngine::Start(false);
    const Base::Task<> task = getAndSay(url, asText);
    while (!task.IsDone()) {
        Host::Player::RunFrame();
        Base::MainLoop::RunSome(std::chrono::milliseconds(16));
    }
    ::pause();
    return 0;
}

void measureGet() {
    Support::HttpServer server;
    server.On("/small", std::string(1024, 'x'));
    // Without a declared length, a body just past a power of two is the worst case for a buffer that doubles.
    for (const auto& [mode, size, isChunked, target] :
         {std::tuple{"get", std::size_t{256} << 20, false, "Peak resident memory, GET of 256 MiB, less that of 1 KiB"},
          std::tuple{"get", std::size_t{129} << 20, true,
                     "Peak resident memory, GET of 129 MiB of undeclared length, less that of 1 KiB"},
          std::tuple{"text", std::size_t{256} << 20, false,
                     "Peak resident memory, GetText of 256 MiB, less that of 1 KiB"}}) {
        const auto body = std::make_shared<std::string>(size, 'x');
        server.On("/large",
                  [body, isChunked](const auto&) { return Support::HttpReply{.Body = *body, .IsChunked = isChunked}; });
        const double small = peakKibibytes(mode, server.Url("/small"));
        const double large = peakKibibytes(mode, server.Url("/large"));
        Bench::ReportRatio(target, (large - small) / MiB, "the body", static_cast<double>(size) / (1 << 20), "MiB",
                           1.25);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "zip") {
        return readEntry(argv[2]);
    }
    if (argc == 3 && std::string_view(argv[1]) == "list") {
        return readList(argv[2]);
    }
    if (argc == 3 && (std::string_view(argv[1]) == "get" || std::string_view(argv[1]) == "text")) {
        return get(argv[2], std::string_view(argv[1]) == "text");
    }
    measureZipEntry();
    measureList();
    measureGet();
    Support::RemoveTempDirs();
}
