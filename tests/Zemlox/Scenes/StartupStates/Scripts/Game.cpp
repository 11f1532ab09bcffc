#include "Base/Describe.h"
#include "VelkLite/Logger/Log.h"

// One entry for each name that a test gives the last script.

std::string InnermostFunction();

namespace Velk::Zemlox::TestGame {

struct ScriptEnter {
    static void Enter() { Tech::Velk::Log::Info("Entered {0}", InnermostFunction()); }
};

DESCRIBE_TYPE(ScriptEnter) {
    type.Method(MEMBER(Enter));
}

} // namespace Velk::Zemlox::TestGame

namespace Velk::Zemlox::Throwing {

struct ScriptEnter {
    static void Enter() { throw Base::Error("refused"); }
};

DESCRIBE_TYPE(ScriptEnter) {
    type.Method(MEMBER(Enter));
}

} // namespace Velk::Zemlox::Throwing

namespace Velk::Zemlox::NotStatic {

struct ScriptEnter {
    void Enter() {}
};

DESCRIBE_TYPE(ScriptEnter) {
    type.Method(MEMBER(Enter));
}

} // namespace Velk::Zemlox::NotStatic
