/*
 * Captures bare return addresses and turns them into names and source places later. `Resolve`
 * finds the module that holds an address, takes that module's `SymbolFile` from a shared map,
 * opening it on first use, and looks the address up as the file numbers it. One mutex guards the
 * map and stays held during the lookup. The symbols come from the module's own path unless
 * `UseSymbolFile` has named another file.
 */
#include "Base/CallStack.h"

#include "Base/Immortal.h"
#include "Base/Module.h"
#include "Base/Strings.h"
#include "Base/Symbols.h"

#include <dwarf.h>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>

namespace Base {
namespace {

// An attribute that is missing or is not a number leaves `value` at 0, which a `StackFrame` uses
// for unknown.
int number(Dwarf_Die& die, unsigned name) {
    Dwarf_Attribute attribute;
    Dwarf_Word value = 0;
    dwarf_formudata(dwarf_attr(&die, name, &attribute), &value);
    return static_cast<int>(value);
}

/// Finds the outermost inlined call below `scope` that covers `address`.
bool findInlinedCall(Dwarf_Die scope, Dwarf_Addr address, Dwarf_Die& call) {
    Dwarf_Die child;
    for (int end = dwarf_child(&scope, &child); end == 0; end = dwarf_siblingof(&child, &child)) {
        const bool covers = dwarf_haspc(&child, address) == 1;
        if (covers && dwarf_tag(&child) == DW_TAG_inlined_subroutine) {
            call = child;
            return true;
        }
        // A namespace has no code range of its own, so it is entered without covering the address;
        // functions may be described inside it. A match is taken before its children are looked
        // at, which makes it the outermost.
        if ((covers || dwarf_tag(&child) == DW_TAG_namespace) && findInlinedCall(child, address, call)) {
            return true;
        }
    }
    return false;
}

/// The symbols and line tables of one ELF file, read as far as they are asked for.
class SymbolFile {
public:
    explicit SymbolFile(const std::string& path) {
        // Only this file is read: nothing is searched for on disk or on the network.
        static constexpr Dwfl_Callbacks callbacks{.find_debuginfo = [](auto...) { return -1; }};
        reader_.reset(dwfl_begin(&callbacks));
        if (reader_) {
            // With base 0 the module keeps the addresses written in the file, so `Resolve` must be
            // given an address without the load bias.
            module_ = dwfl_report_elf(reader_.get(), "", path.c_str(), -1, 0, true);
            dwfl_report_end(reader_.get(), nullptr, nullptr);
        }
    }

    StackFrame Resolve(Dwarf_Addr address) const {
        StackFrame frame;
        if (!module_) {
            return frame;
        }
        if (const char* symbol = dwfl_module_addrname(module_, address)) {
            const std::string name = FunctionName(symbol);
            frame.Function = LastNamePart(name);
            // For "Base.Clock.Now" the function is "Now", and 14 - 4 characters leave
            // "Base.Clock". For a name without a dot, `min` keeps the length from wrapping below
            // zero, and the type is empty.
            frame.Type = name.substr(0, name.size() - std::min(name.size(), frame.Function.size() + 1));
        }
        if (const char* file = locate(address, frame.Line, frame.Column)) {
            frame.File = file;
        }
        return frame;
    }

private:
    /// The place in the function's own source, not in whatever was inlined into it.
    const char* locate(Dwarf_Addr address, int& line, int& column) const {
        Dwarf_Addr bias = 0;
        Dwarf_Die* const unit = dwfl_module_addrdie(module_, address, &bias);
        Dwarf_Die call;
        Dwarf_Files* files = nullptr;
        // The debug entries count without `bias`. If the address lies in inlined code, the line
        // table would point into the inlined function, so the place of the call is used instead.
        if (unit && findInlinedCall(*unit, address - bias, call) && dwarf_getsrcfiles(unit, &files, nullptr) == 0) {
            line = number(call, DW_AT_call_line);
            column = number(call, DW_AT_call_column);
            return dwarf_filesrc(files, number(call, DW_AT_call_file), nullptr, nullptr);
        }
        return dwfl_lineinfo(dwfl_module_getsrc(module_, address), nullptr, &line, &column, nullptr, nullptr);
    }

    std::unique_ptr<Dwfl, decltype(&dwfl_end)> reader_{nullptr, dwfl_end};
    Dwfl_Module* module_ = nullptr;
};

struct State {
    std::mutex Mutex;
    std::map<const Module*, SymbolFile> Files;
};

State& state() {
    static Immortal<State> instance;
    return *instance;
}

} // namespace

std::string StackFrame::ToString() const {
    return fmt::format("{0}.{1}() in {2}:{3}:{4}", Type, Function, File, Line, Column);
}

CallStack CallStack::Capture(int skip) {
    std::array<void*, 64> addresses;
    const int count = backtrace(addresses.data(), addresses.size());

    // Found by address and not by count, because a sanitizer adds a frame of its own.
    const auto end = addresses.begin() + count;
    const auto caller = std::find(addresses.begin(), end, __builtin_return_address(0));
    CallStack stack;
    // If the caller is not among the captured addresses, `caller` is `end` and the stack is empty.
    // A larger `skip` is cut to what is left: 20 of 10 frames also gives an empty stack.
    stack.returnAddresses_.assign(caller + std::min<std::ptrdiff_t>(skip, end - caller), end);
    return stack;
}

void CallStack::UseSymbolFile(const Module& module, const std::string& path) {
    const std::lock_guard lock(state().Mutex);
    state().Files.insert_or_assign(&module, SymbolFile(path));
}

StackFrame CallStack::Resolve(const void* address) {
    const Module* const module = Module::Containing(address);
    if (!module) {
        return {};
    }
    const std::lock_guard lock(state().Mutex);
    // Builds a `SymbolFile` only if the module has none yet, so one set by `UseSymbolFile` stays
    // in use.
    const SymbolFile& file = state().Files.try_emplace(module, module->Path()).first->second;
    return file.Resolve(reinterpret_cast<std::uintptr_t>(address) - module->Bias());
}

std::vector<StackFrame> CallStack::Frames() const {
    std::vector<StackFrame> frames;
    for (const void* returnAddress : returnAddresses_) {
        // One byte back lies the call itself.
        frames.push_back(Resolve(static_cast<const char*>(returnAddress) - 1));
    }
    return frames;
}

std::string CallStack::ToString() const {
    std::vector<std::string> lines;
    for (const StackFrame& frame : Frames()) {
        lines.push_back(frame.ToString());
    }
    return Join(lines, "\n");
}

} // namespace Base
