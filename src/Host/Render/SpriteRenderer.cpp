/*
 * Keeps each enabled sprite renderer in the `ActiveSet` of its type, which it joins in `OnEnable`
 * and leaves in `OnDisable`.
 */
#include "Host/Render/SpriteRenderer.h"

#include "Base/Describe.h"
#include "Host/Render/ActiveSet.h"

namespace Host {

DESCRIBE_TYPE(SpriteRenderer) {
    type.Field(MEMBER(Sprite)).Field(MEMBER(Color)).Field(MEMBER(SortingOrder));
}

void SpriteRenderer::OnEnable() {
    ActiveSet<SpriteRenderer>::Add(this);
}

void SpriteRenderer::OnDisable() {
    ActiveSet<SpriteRenderer>::Remove(this);
}

} // namespace Host
