#include "Host/Render/Material.h"

#include "Base/Describe.h"

namespace Host {

DESCRIBE_TYPE(Material) {
    type.Field(MEMBER(Tint));
}

} // namespace Host
