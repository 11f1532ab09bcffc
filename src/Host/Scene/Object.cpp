#include "Host/Scene/Object.h"

#include "Base/Error.h"
#include "Base/Text.h"

#include <utility>

namespace Host {

void Lifeline::ThrowUnusable(const Lifeline* lifeline) {
    if (!lifeline) {
        throw Base::StateError("An empty handle was used");
    }
    throw Base::StateError(Base::Format("A {0} was used after it had been destroyed", lifeline->Type));
}

Object::Object() : lifeline_(std::make_shared<Lifeline>(Lifeline{.Identity = GetIdentity()})) {}

Object::~Object() {
    // An object that the host never came to own, such as one whose constructor failed, may have handles too.
    if (std::exchange(lifeline_->IsAlive, false)) {
        lifeline_->Type = &Base::Type::Of<Object>();
    }
}

std::string Object::ToString() const {
    return Base::Format("{0} ({1})", Name(), GetType());
}

bool Object::isInUse() const {
    return lifeline_.use_count() > 1 + lifeline_->InnerHandles || weak_from_this().use_count() > 1;
}

} // namespace Host
