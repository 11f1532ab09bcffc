#include "Host/Modules/ModuleImage.h"

#include "Base/Error.h"

#include <elf.h>

#include <cstring>

namespace Host {
namespace {

void require(bool holds, const char* problem) {
    if (!holds) {
        throw Base::FormatError(std::string("Bad script module: ") + problem);
    }
}

bool liesWithin(Base::ByteSpan image, std::uint64_t offset, std::uint64_t size) {
    return offset <= image.size() && size <= image.size() - offset;
}

template <class Header>
Header headerAt(Base::ByteSpan image, std::uint64_t offset) {
    require(liesWithin(image, offset, sizeof(Header)), "it is cut off in its headers");
    Header header;
    std::memcpy(&header, image.data() + offset, sizeof header);
    return header;
}

} // namespace

void CheckModuleImage(Base::ByteSpan image) {
    const auto file = headerAt<Elf64_Ehdr>(image, 0);
    require(std::memcmp(file.e_ident, ELFMAG, SELFMAG) == 0 && file.e_ident[EI_CLASS] == ELFCLASS64 &&
                file.e_type == ET_DYN && file.e_phentsize == sizeof(Elf64_Phdr),
            "it is no 64-bit ELF shared object");
    require(liesWithin(image, file.e_phoff, file.e_phnum * sizeof(Elf64_Phdr)), "it is cut off in its headers");

    for (std::size_t i = 0; i < file.e_phnum; ++i) {
        const auto segment = headerAt<Elf64_Phdr>(image, file.e_phoff + i * sizeof(Elf64_Phdr));
        require(liesWithin(image, segment.p_offset, segment.p_filesz), "a segment lies past its end");
    }
}

} // namespace Host
