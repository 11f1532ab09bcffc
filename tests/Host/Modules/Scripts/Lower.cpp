#include "Base/Error.h"

namespace Lower {
namespace {

// Local, so that only the debug file knows its name.
[[gnu::noinline]] void stumble() {
    throw Base::Error("stumbled");
}

} // namespace

void Walk() {
    stumble();
}

} // namespace Lower
