#include "Host/Modules/ScriptLoader.h"

#include "Base/CallStack.h"
#include "Base/Error.h"
#include "Base/Files.h"
#include "Base/Immortal.h"
#include "Base/Strings.h"
#include "Base/Symbols.h"
#include "Base/Text.h"
#include "Host/Modules/ModuleImage.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/mman.h>

namespace Host {
namespace {

/// What the process's memory map shows for a module named `name`: only a label, which the kernel takes up to 249
/// bytes long, so a longer name is cut short, between two characters.
std::string memoryLabel(std::string_view name, std::string_view ending) {
    constexpr std::size_t longest = 200;
    std::size_t size = std::min(name.size(), longest);
    while (size < name.size() && size > 0 && (static_cast<unsigned char>(name[size]) & 0xC0U) == 0x80U) {
        --size;
    }
    return Base::Format("{0}{1}", name.substr(0, size), ending);
}

/// A file that exists only in memory, so that no downloaded code lies on the disk in a form that can be run.
class MemoryFile {
public:
    /// Holds the module `name`, or its file with the given ending.
    MemoryFile(std::string_view name, std::string_view ending, Base::ByteSpan content)
        : file_(::memfd_create(memoryLabel(name, ending).c_str(), MFD_CLOEXEC)) {
        if (!file_ || !file_.Write(content)) {
            throw Base::IOError::FromErrno(Base::Format("Cannot hold script module {0}{1} in memory", name, ending));
        }
    }

    std::string Path() const { return Base::Format("/proc/self/fd/{0}", file_.Number()); }

private:
    Base::FileDescriptor file_;
};

/// `dlopen` knows a library by its path. If a descriptor were closed, the next module would get the same number, and
/// `dlopen` would hand back the first.
void keepOpen(MemoryFile file) {
    static Base::Immortal<std::vector<MemoryFile>> files;
    files->push_back(std::move(file));
}

/// The loader's message, without the path that the module was loaded by, which tells a reader nothing.
std::string loaderProblem(std::string_view name, const std::string& path) {
    const char* const error = ::dlerror();
    std::string problem = error ? error : "unknown failure";
    problem =
        problem.starts_with(path + ": ") ? problem.substr(path.size() + 2) : Base::ReplaceAll(problem, path, name);
    constexpr std::string_view separators = " \t\n,;:()'\"";
    std::string text;
    for (std::size_t start = 0; start < problem.size();) {
        const std::size_t end = std::min(problem.find_first_of(separators, start), problem.size());
        // A mangled C++ name is shown as it is written.
        const std::string word = problem.substr(start, end - start);
        text += word.starts_with("_Z") ? Base::Demangled(word.c_str()) : word;
        text += problem.substr(end, end < problem.size() ? 1 : 0);
        start = end + 1;
    }
    return text;
}

} // namespace

const Base::Module& ScriptLoader::Load(std::string_view name, Base::ByteSpan image, Base::ByteSpan symbols) {
    CheckModuleImage(image);
    MemoryFile code(name, "", image);
    MemoryFile debugFile(name, ".debug", symbols);

    // RTLD_NOW, so that a module built for another client fails here and not in the middle of the game.
    void* const handle = ::dlopen(code.Path().c_str(), RTLD_NOW | RTLD_LOCAL);
    const link_map* loaded = nullptr;
    if (!handle || ::dlinfo(handle, RTLD_DI_LINKMAP, &loaded) != 0) {
        throw Base::FormatError(Base::Format("Bad script module {0}: {1}", name, loaderProblem(name, code.Path())));
    }
    const Base::Module& module = *Base::Module::Containing(loaded->l_ld);
    Base::CallStack::UseSymbolFile(module, debugFile.Path());
    keepOpen(std::move(code));
    keepOpen(std::move(debugFile));
    return module;
}

MetadataResult ScriptLoader::LoadMetadata(Base::ByteSpan image, MetadataMode /*mode*/) {
    const auto words = Base::Split(Base::Trim(Base::AsText(image)), ' ');
    if (words.size() != 3 || words[0] != "velk-metadata" || words[1] != "1") {
        return MetadataResult::BadImage;
    }
    return Base::Module::Find(words[2]) ? MetadataResult::OK : MetadataResult::UnknownModule;
}

} // namespace Host
