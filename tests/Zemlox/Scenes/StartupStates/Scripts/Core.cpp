#include "Base/CallStack.h"

/// What call stacks name this function. No symbol of the stripped module does.
[[gnu::noinline]] static std::string askTheStack() {
    return Base::CallStack::Capture().Frames().at(0).Function;
}

std::string InnermostFunction() {
    return askTheStack();
}
