// The example of Zemlox/UI/TipsManager.h
#include "Zemlox/UI/TipsManager.h"

#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Example {

class ItemTip : public UI::ITipUI {
public:
    // A string passed by name is copied once and a temporary is just moved; either way the tip
    // owns its text.
    explicit ItemTip(std::string item) : item_(std::move(item)) {}

private:
    std::string item_;
};

#include "TipsManager.inc"

} // namespace Velk::Zemlox::Example
