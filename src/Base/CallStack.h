#pragma once

#include <string>
#include <vector>

namespace Base {

class Module;

/// One call on a stack. What the symbols do not tell is empty or 0.
struct StackFrame {
    std::string Type; ///< The dotted name of the class or namespace.
    std::string Function;
    std::string File;
    int Line = 0;
    int Column = 0;

    /// "Type.Function() in File:Line:Column"
    std::string ToString() const;
};

/// The calls that led to some point. Capturing takes microseconds; symbols are read only when the frames are asked
/// for. Any thread.
class CallStack {
public:
    /// The stack of the caller, less `skip` of its innermost frames.
    [[gnu::noinline]] static CallStack Capture(int skip = 0);

    /// Takes the symbols of `module` from a split debug file, which must stay readable.
    static void UseSymbolFile(const Module& module, const std::string& path);

    /// Names the function at a code address.
    static StackFrame Resolve(const void* address);

    bool IsEmpty() const { return returnAddresses_.empty(); }

    /// Innermost first.
    std::vector<StackFrame> Frames() const;

    /// The frames, separated by line feeds.
    std::string ToString() const;

private:
    std::vector<void*> returnAddresses_;
};

} // namespace Base
