#pragma once

#include "Base/Object.h"

namespace Tech::Velk::Orvan::Entity {

/// A base for the scripts' effect players; it has no behaviour of its own.
class EffectPlayerCom : public virtual Base::Object {};

} // namespace Tech::Velk::Orvan::Entity
