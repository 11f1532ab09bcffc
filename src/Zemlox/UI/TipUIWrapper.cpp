/*
 * Builds a tip from a background, an arrow and the tip's own view under one root node, sizes the
 * frame to the content, stands it off the target and fades the whole through the root's alpha.
 * Create has to come first: it measures the arrow, whose size AdjustSize needs, and loads the view
 * that OnCrate hands to the tip. AdjustSize gets the frame from backgroundRect and lays out root,
 * background, content and arrow from that one rect. The root is placed from the canvas's centre,
 * its children from the frame's centre.
 */
#include "Zemlox/UI/TipUIWrapper.h"

#include "Host/Ui/Graphic.h"
#include "VelkEngine/Assets/AssetBus.h"
#include "VelkEngine/OGUI/UIEventsBindBus.h"
#include "VelkEngine/Utils/OrvanExtension.h"
#include "VelkEngine/Utils/UIExtension.h"
#include "Zemlox/UI/ScreenParts.h"

#include <algorithm>

namespace Velk::Zemlox::UI {

using namespace ScreenParts;
using Host::Vector2;

namespace {

Node newPicture(const Node& parent, std::string name, const AssetRef& sprite, Host::Image::Mode mode) {
    const Node node = NewChild(parent, std::move(name));
    const auto image = node->AddComponent<Host::Image>();
    image->SetSprite(sprite.AsSprite());
    image->Type = mode;
    image->RaycastTarget = false;
    return node;
}

const char* arrowSuffix(TipDirection direction) {
    switch (direction) {
    case TipDirection::Top:
        return "_top";
    case TipDirection::Bottom:
        return "_bottom";
    case TipDirection::Left:
    case TipDirection::Right:
        return "_right";
    }
    return "";
}

/// Where a span of `length` starts that is centred on `middle`, as far as its limits allow. The upper limit wins.
float fit(float middle, float length, float min, float max) {
    // With limits -400 and 400, a span of 200 around 350 would start at 250 and end at 450; it is
    // moved back to start at 200.
    return std::min(std::max(middle - length / 2, min), max - length);
}

// Starts from the alpha the group has now, so a node that is half faded goes on from there without
// a jump.
void fade(const Node& node, float to, float seconds, const std::function<void()>& onCompleted) {
    const auto group = OrvanExtension::GetOrNewComponent<Host::CanvasGroup>(node);
    const auto setAlpha = [](Host::CanvasGroup& faded, float alpha) { faded.Alpha = alpha; };
    Animate(group, setAlpha, group ? group->Alpha : to, to, seconds, Host::Ease::OutQuad, onCompleted);
}

} // namespace

TipUIWrapper::TipUIWrapper(Node root, Host::Rect canvasRect, Vector2 targetPos, std::shared_ptr<ITipUI> tip,
                           float space, Style style)
    : root_(std::move(root)),
      canvasRect_(canvasRect),
      targetPos_(targetPos),
      tip_(std::move(tip)),
      space_(space),
      style_(std::move(style)) {
    // Tests the member, because the parameter has been moved from. The other methods rely on this
    // check and use tip_ without one.
    if (!tip_) {
        throw Base::ArgumentError("The tip is null");
    }
}

void TipUIWrapper::Create() {
    tipRoot_ = NewChild(root_, Base::Format("{0}.{1}", tip_->GetType().Name(), tip_->GetIdentity()));
    // Hidden before it has any children, so that no half-built tip shows up before Open.
    SetAlpha(tipRoot_, 0);
    createBackground();
    createArrow();
    tipAsset_ = LoadView(*tip_, tipRoot_, "tip");
}

void TipUIWrapper::createBackground() {
    bgAsset_ = AssetBus::LoadSprite(style_.BgName);
    if (!bgAsset_) {
        Log::Error("Cannot find tip background: {0}", style_.BgName);
        return;
    }
    bgGO_ = newPicture(tipRoot_, "background", *bgAsset_, Host::Image::Mode::Sliced);
}

// Without a sprite arrowSize_ stays zero, and the gap that backgroundRect leaves is then space_
// alone.
void TipUIWrapper::createArrow() {
    const std::string name = style_.ArrowName + arrowSuffix(tip_->Direction());
    arrowAsset_ = AssetBus::LoadSprite(name);
    if (!arrowAsset_) {
        Log::Error("Cannot find tip arrow: {0}", name);
        return;
    }
    arrowGO_ = newPicture(tipRoot_, "arrow", *arrowAsset_, Host::Image::Mode::Simple);
    arrowSize_ = arrowAsset_->AsSprite()->GetRect().Size();
    UIExtension::UISize(UIExtension::RectTransform(arrowGO_), arrowSize_);
}

// The hook runs before the handlers are bound; OnDestroy goes the other way round and unbinds
// first.
void TipUIWrapper::OnCrate() {
    const Node content = NodeOf(tipAsset_);
    CallHook(*tip_, "OnCreate", [&] { tip_->OnCreate(content); });
    UIEventsBindBus::BindDialog(tip_, content);
}

// Reads the content's size as it is now, so whatever OnCreate did to that size has to be done by
// this time.
void TipUIWrapper::AdjustSize() {
    const auto content = UIExtension::RectTransform(NodeOf(tipAsset_));
    if (!content) {
        return;
    }
    const Host::Rect background = backgroundRect(UIExtension::UISize(content));

    const auto root = UIExtension::RectTransform(tipRoot_);
    UIExtension::UISize(root, background.Size());
    UIExtension::UIMinPos(root, background.Position());
    UIExtension::UISize(UIExtension::RectTransform(bgGO_), background.Size());

    // With margins of 13 left and right, 15 top, 18 bottom and paddings of 4, 4, 2, 10, a content
    // of 100 by 50 gets a frame of 134 by 95. Its lower left corner is then (17, 28) - (67, 47.5)
    // = (-50, -19.5) from the frame's centre.
    const Vector2 inset(style_.Margin.Left + style_.Padding.Left, style_.Margin.Bottom + style_.Padding.Bottom);
    UIExtension::UIMinPos(content, inset - background.Size() / 2.0F);
    placeArrow(background);
}

// The rect covers the whole sprite, margin included, so the margin is taken off the gap again to
// measure from the visible edge. For a tip on top with an arrow 20 high, a space of 10 and a
// bottom margin of 18, the sprite starts 12 above the target, the visible frame 30 above, and the
// arrow fills 10 to 30.
Host::Rect TipUIWrapper::backgroundRect(Vector2 contentSize) const {
    const Edges& margin = style_.Margin;
    const Edges& padding = style_.Padding;
    const float width = contentSize.x + margin.Left + margin.Right + padding.Left + padding.Right;
    const float height = contentSize.y + margin.Top + margin.Bottom + padding.Top + padding.Bottom;
    // Each direction uses just one of these two, the one along the target's side; the other
    // coordinate follows from the gap and is not limited by the canvas.
    const float fittedX = fit(targetPos_.x, width, canvasRect_.x, canvasRect_.XMax());
    const float fittedY = fit(targetPos_.y, height, canvasRect_.y, canvasRect_.YMax());
    const Vector2 gap = arrowSize_ + space_;

    switch (tip_->Direction()) {
    case TipDirection::Top:
        return {fittedX, targetPos_.y + gap.y - margin.Bottom, width, height};
    case TipDirection::Bottom:
        return {fittedX, targetPos_.y - (height + gap.y - margin.Top), width, height};
    case TipDirection::Left:
        return {targetPos_.x - (width + gap.x - margin.Right), fittedY, width, height};
    case TipDirection::Right:
        return {targetPos_.x + gap.x - margin.Left, fittedY, width, height};
    }
    // No case matched: the frame still gets its size, with its minimum corner on the target.
    logBadDirection();
    return {targetPos_.x, targetPos_.y, width, height};
}

// The arrow follows the target and not the frame's middle. If the canvas ends at 400 and the
// target is at 380, a frame 134 wide is pushed back to start at 266; its centre is 333, and the
// arrow sits 47 to the right of that.
void TipUIWrapper::placeArrow(const Host::Rect& background) const {
    const auto arrow = UIExtension::RectTransform(arrowGO_);
    if (!arrow) {
        return;
    }
    // Both from the frame's centre: the target, and an arrow that just touches the frame's sprite.
    const Vector2 target = targetPos_ - (background.Position() + background.Size() / 2.0F);
    const Vector2 touching = (background.Size() + arrowSize_) / 2.0F;
    const Edges& margin = style_.Margin;

    switch (tip_->Direction()) {
    case TipDirection::Top:
        return arrow->SetAnchoredPosition({target.x, margin.Bottom - touching.y});
    case TipDirection::Bottom:
        return arrow->SetAnchoredPosition({target.x, touching.y - margin.Top});
    case TipDirection::Left:
        arrow->SetLocalScale({-1, 1, 1});
        return arrow->SetAnchoredPosition({touching.x - margin.Right, target.y});
    case TipDirection::Right:
        return arrow->SetAnchoredPosition({margin.Left - touching.x, target.y});
    }
    logBadDirection();
}

void TipUIWrapper::logBadDirection() const {
    Log::Error("Bad tip postion, tip={0}, postion={1}", tip_, tip_->Direction());
}

// The alpha is reset because fade starts from the current value.
void TipUIWrapper::Open(const std::function<void()>& onCompleted) {
    SetAlpha(tipRoot_, 0);
    fade(tipRoot_, 1, 0.3F, onCompleted);
}

void TipUIWrapper::Close(const std::function<void()>& onCompleted) {
    fade(tipRoot_, 0, 0.2F, onCompleted);
}

// Destroying the root takes the background, arrow and content with it. The member is emptied in
// the same step, while tip_ is kept so that OnDestroy can still reach the tip.
void TipUIWrapper::Dispose() {
    Release(bgAsset_);
    Release(arrowAsset_);
    Release(tipAsset_);
    Host::Destroy(std::exchange(tipRoot_, nullptr));
}

void TipUIWrapper::OnDestroy() {
    UIEventsBindBus::UnbindDialog(NodeOf(tipAsset_));
    CallHook(*tip_, "OnDestroy", [&] { tip_->OnDestroy(); });
}

} // namespace Velk::Zemlox::UI
