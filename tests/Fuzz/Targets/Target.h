#pragma once

#include "Base/Bytes.h"
#include "Base/Error.h"

#include <filesystem>
#include <map>
#include <source_location>

// A fuzz target hands any bytes to a reader and requires what must hold afterwards. Its seeds, and the inputs that
// once broke it, are in tests/Fuzz/Corpus/<name>. It leaves no state behind, so that one input reproduces a failure.
//
// A mutation all but never passes a checksum or a cipher, so a target also wraps its input the way a writer would.
namespace Fuzz {

using Target = void (*)(Base::ByteSpan input);

std::map<std::string, Target>& Targets();

/// Starts a headless host and the engine. From then on, a failure that is logged or reported must be a `Base::Error`.
void StartEngine();

/// Ends the process unless `holds`: an exception could be swallowed by a guard of the code under test.
void Require(bool holds, std::source_location where = std::source_location::current());

/// Whether `read` got through. It may throw a `Base::FormatError`; any other exception ends the run.
template <class Read>
bool Accepts(Read read) {
    try {
        read();
        return true;
    } catch (const Base::FormatError&) {
        return false;
    }
}

/// The same folder each time, emptied.
const std::filesystem::path& ScratchDir();

} // namespace Fuzz

/// Begins the definition of a target, in which the bytes are `input`.
#define FUZZ_TARGET(name)                                                                                              \
    static void fuzz##name(Base::ByteSpan input);                                                                      \
    [[maybe_unused]] static const bool has##name = Fuzz::Targets().emplace(#name, fuzz##name).second;                  \
    static void fuzz##name(Base::ByteSpan input)
