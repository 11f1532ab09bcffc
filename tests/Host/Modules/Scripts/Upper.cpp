#include "Base/Describe.h"

namespace Lower {

void Walk();

} // namespace Lower

namespace Upper {

struct Entry {
    static void Enter() { Lower::Walk(); }
};

DESCRIBE_TYPE(Entry) {
    type.Method(MEMBER(Enter));
}

} // namespace Upper
