// The example of VelkEngine/OGUI/Coms/VirtualScrollViewItemCom.h
#include "VelkEngine/OGUI/Coms/VirtualScrollViewItemCom.h"

#include "Zemlox/Framework.h"

namespace Velk::Zemlox::Example {

class Ranking {
public:
    void Show(Host::Ref<VirtualScrollViewItemCom> list) {
#include "VirtualScrollViewItemCom.inc"
    }

private:
    void fill(const Host::Ref<Host::Scenode>& item, int score);

    // Belongs to the ranking and not to the list, so a list callback that reads it through `this`
    // needs the ranking to stay alive.
    std::vector<int> scores_;
};

} // namespace Velk::Zemlox::Example
