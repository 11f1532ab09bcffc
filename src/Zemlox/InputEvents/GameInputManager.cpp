#include "Zemlox/InputEvents/GameInputManager.h"

#include "Host/Render/Camera.h"
#include "Host/Render/Physics.h"
#include "VelkEngine/Entity/GameEntity.h"
#include "VelkEngine/Entity/GameEntityOwner.h"
#include "VelkEngine/InputEvent/InputEventDispatcher.h"
#include "VelkEngine/Utils/OGUIUtils.h"
#include "VelkLite/Logger/Log.h"
#include "VelkLite/Msg/MsgBus.h"
#include "VelkLite/Sys/SafeCall.h"

namespace Velk::Zemlox::InputEvents {
namespace {

using Node = Host::Ref<Host::Scenode>;

constexpr float RayLength = 1000;

constinit bool isInited = false;
constinit bool isActive = true;
constinit bool isTouchOnUI = false;
constinit Host::Vector2 lastPos{0, 0};

bool isForWorld() {
    return isActive && !isTouchOnUI;
}

Host::Vector2 positionOf(const MsgData* msg) {
    return msg ? msg->GetData<Host::Vector2>(InputEventDispatcher::KEY_ScreenPos) : lastPos;
}

Node objectAt(Host::Vector2 screenPos) {
    const auto camera = Host::Camera::Main();
    const auto collider = camera ? Host::Raycast(camera->ScreenPointToRay(screenPos), RayLength) : nullptr;
    return collider ? collider->GetScenode() : nullptr;
}

template <class T>
std::shared_ptr<T> receiverOf(const Node& target) {
    if (target) {
        for (const auto& owner : target->GetComponentsInParents<GameEntityOwner>()) {
            const auto entity = owner->GameEntity.lock();
            if (auto receiver = entity ? std::dynamic_pointer_cast<T>(entity->MainCom()) : nullptr) {
                return receiver;
            }
        }
    }
    return nullptr;
}

template <class T>
void deliver(std::shared_ptr<T> receiver, void (T::*handler)(Node, Host::Vector2), const Node& target,
             Host::Vector2 pos) {
    if (!receiver) {
        return;
    }
    // The handler may destroy the target.
    const std::string name = target ? target->Name() : std::string();
    if (const auto error = Base::Try([&] { ((*receiver).*handler)(target, pos); })) {
        Log::Error(*error, "Execute input event error, pos={0}, target={1}, targetCom={2}, error={3}", pos, name,
                   receiver, error->Message());
    }
}

void onPointDown(MsgData* msg) {
    isTouchOnUI = OGUIUtils::IsPointerOverScenode();
    lastPos = positionOf(msg);
}

void onClick(MsgData* msg) {
    if (isForWorld() && Host::Camera::Main()) {
        const Host::Vector2 pos = positionOf(msg);
        const Node target = objectAt(pos);
        const auto receiver = receiverOf<IOnClickEntity>(target);
        deliver(receiver ? receiver : GameInputManager::NothingOnClickTarget, &IOnClickEntity::OnClick, target, pos);
    }
}

void onDragStart(MsgData* /*msg*/) {
    if (isForWorld()) {
        const Node target = objectAt(lastPos);
        GameInputManager::DragTarget = receiverOf<IOnDragEntity>(target);
        deliver(GameInputManager::DragTarget, &IOnDragEntity::OnDragStart, target, lastPos);
    }
}

void onDragMove(MsgData* msg) {
    if (const auto receiver = GameInputManager::DragTarget; receiver && isForWorld()) {
        lastPos = positionOf(msg);
        receiver->OnDrag(lastPos);
    }
}

void onDragEnd(MsgData* msg) {
    if (GameInputManager::DragTarget && isForWorld()) {
        lastPos = positionOf(msg);
        GameInputManager::Reset();
    }
}

} // namespace

std::shared_ptr<IOnClickEntity> GameInputManager::NothingOnClickTarget;
std::shared_ptr<IOnDragEntity> GameInputManager::DragTarget;

void GameInputManager::Init() {
    if (std::exchange(isInited, true)) {
        return;
    }
    InputEventDispatcher::Init();
    Log::Info("Init input events manager");
    MsgBus::AddListener(InputEventDispatcher::MSG_PointDown, onPointDown);
    MsgBus::AddListener(InputEventDispatcher::MSG_Click, onClick);
    MsgBus::AddListener(InputEventDispatcher::MSG_DragStart, onDragStart);
    MsgBus::AddListener(InputEventDispatcher::MSG_Drag, onDragMove);
    MsgBus::AddListener(InputEventDispatcher::MSG_DragEnd, onDragEnd);
}

bool GameInputManager::Active() {
    return isActive;
}

void GameInputManager::SetActive(bool active) {
    if (std::exchange(isActive, active) && !active) {
        Reset();
    }
}

void GameInputManager::Reset() {
    const Base::Delegate<void(Host::Vector2)> end(std::exchange(DragTarget, nullptr), &IOnDragEntity::OnDragEnd);
    SafeCall::ExectueAction(end, lastPos);
}

} // namespace Velk::Zemlox::InputEvents
