#pragma once

#include "VelkEngine/InputEvent/IInputEvent.h"

#include <vector>

namespace Tech::Velk::Orvan::InputEvent {

/// Beats its recognisers in order on the pre-frame beat, unguarded. `Base::New` starts it, and while it is started
/// the beat keeps it alive. Main thread only.
class InputEventManager : public virtual Base::Object, public Base::MadeByNew {
public:
    bool IsActive() const { return isActive_; }
    void Start();
    /// The recognisers keep their state.
    void Stop();

    void Beat();

    /// The first recogniser that is a `T`, or else a new one at the end of the list.
    template <std::derived_from<IInputEvent> T>
    std::shared_ptr<T> GetOrNewEvent() {
        const auto found = find(Base::Type::Of<T>());
        return std::dynamic_pointer_cast<T>(found ? found : append(Base::New<T>()));
    }

    /// The same for a described type. Throws if one has to be made and cannot be.
    std::shared_ptr<IInputEvent> GetOrNewEvent(const Base::Type& t);

    void Clear();

protected:
    void OnConstructed() override { Start(); }

private:
    std::shared_ptr<IInputEvent> find(const Base::Type& type) const;
    std::shared_ptr<IInputEvent> append(std::shared_ptr<IInputEvent> event);

    std::vector<std::shared_ptr<IInputEvent>> events_;
    bool isActive_ = false;
};

} // namespace Tech::Velk::Orvan::InputEvent
