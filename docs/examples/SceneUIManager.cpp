// The example of Zemlox/UI/SceneUIManager.h
#include "Zemlox/UI/SceneUIManager.h"

#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Example {

class NamePlate : public UI::ISceneUI {
public:
    // `explicit` keeps a bare string from turning into a plate unasked; the by-value parameter is
    // moved, which saves a second copy.
    explicit NamePlate(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

void Label(Host::Ref<Host::Scenode> hero) {
#include "SceneUIManager.inc"
}

} // namespace Velk::Zemlox::Example
