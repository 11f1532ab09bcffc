/*
 * Keeps one table of layer names, indexed by layer number and shared by all callers, with two
 * names filled in on first use.
 */
#include "Host/Scene/Layers.h"

#include "Base/Error.h"
#include "Base/Immortal.h"
#include "Base/Text.h"

#include <algorithm>
#include <array>

namespace Host {
namespace {

using Names = std::array<std::string, Layers::Count>;

Names& names() {
    static Base::Immortal<Names> instance([] {
        Names builtIn;
        builtIn[Layers::Default] = "Default";
        builtIn[Layers::UI] = "UI";
        return builtIn;
    }());
    return *instance;
}

} // namespace

void Layers::SetName(int layer, std::string name) {
    names()[Checked(layer)] = std::move(name);
}

int Layers::Find(std::string_view name) {
    // The lowest number wins when layers share a name. Layers without a name hold empty text, so
    // an empty `name` is refused, or it could match one of them.
    const auto found = std::ranges::find(names(), name);
    return name.empty() || found == names().end() ? -1 : static_cast<int>(found - names().begin());
}

int Layers::Checked(int layer) {
    if (layer < 0 || layer >= Count) {
        throw Base::ArgumentError(Base::Format("There is no layer {0}", layer));
    }
    return layer;
}

} // namespace Host
