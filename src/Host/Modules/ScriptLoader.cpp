#include "Host/Modules/ScriptLoader.h"

#include "Base/CallStack.h"
#include "Base/Error.h"
#include "Base/Files.h"
#include "Base/Immortal.h"
#include "Base/Strings.h"
#include "Base/Text.h"
#include "Host/Modules/ModuleImage.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/mman.h>

namespace Host {
namespace {

/// A file that exists only in memory, so that no downloaded code lies on the disk in a form that can be run.
class MemoryFile {
public:
    explicit MemoryFile(Base::ByteSpan content) : file_(::memfd_create("script", MFD_CLOEXEC)) {
        if (!file_ || !file_.Write(content)) {
            throw Base::IOError::FromErrno("Cannot hold a script module in memory");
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

} // namespace

const Base::Module& ScriptLoader::Load(Base::ByteSpan image, Base::ByteSpan symbols) {
    CheckModuleImage(image);
    MemoryFile code(image);
    MemoryFile debugFile(symbols);

    // RTLD_NOW, so that a module built for another client fails here and not in the middle of the game.
    void* const handle = ::dlopen(code.Path().c_str(), RTLD_NOW | RTLD_LOCAL);
    const link_map* loaded = nullptr;
    if (!handle || ::dlinfo(handle, RTLD_DI_LINKMAP, &loaded) != 0) {
        throw Base::FormatError(Base::Format("Bad script module: {0}", ::dlerror()));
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
