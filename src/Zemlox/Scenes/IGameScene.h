#pragma once

#include "Base/Object.h"
#include "VelkLite/Data/ResInfo.h"
#include "Zemlox/Framework.h"

#include <functional>

namespace Velk::Zemlox::Scenes {

/// A scene of the game, entered through `GameSceneBus`. A hook may take as long as it needs, and calls `callback` when
/// it is done; only the first call counts. A hook that throws is logged and counts as done.
class IGameScene : public virtual Base::Object {
public:
    using Callback = std::function<void()>;

    virtual int SceneID() const = 0;

    // For the scripts' own loading views; the bus uses neither.
    virtual std::string LoadingMessage() const = 0;
    virtual ResInfoList GetResList() const = 0;

    /// While the old scene still runs.
    virtual void OnScenePreStart(Callback callback) = 0;
    virtual void OnSceneStart(Callback callback) = 0;
    virtual void OnSceneEnd(Callback callback) = 0;
    /// After the next scene has started.
    virtual void OnScenePostEnd(Callback callback) = 0;
};

} // namespace Velk::Zemlox::Scenes
