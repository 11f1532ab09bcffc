#include "Zemlox/Data/InitInfo.h"

#include "Base/Describe.h"

namespace Velk::Zemlox::Data {

DESCRIBE_TYPE(StaticInitInfo) {
    type.Field(MEMBER(loading)).Field(MEMBER(servers));
}

DESCRIBE_TYPE(InitInfo) {
    type.Field(MEMBER(time)).Field(MEMBER(resource)).Field(MEMBER(version)).Field(MEMBER(name));
}

} // namespace Velk::Zemlox::Data
