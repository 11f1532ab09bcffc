#pragma once

#include "Host/Ui/Canvas.h"
#include "Support/Bundles.h"
#include "Support/EngineTest.h"
#include "Support/Ui.h"
#include "VelkEngine/Assets/AssetBundleStore.h"
#include "Zemlox/UI/IScreen.h"

#include <gmock/gmock.h>

#include <map>

namespace Velk::Zemlox::UI {

using namespace std::chrono_literals;
using namespace Support;
using Host::Vector2;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Node = Host::Ref<Host::Scenode>;

/// The hooks that have run, as "Shop.OnShow".
inline std::vector<std::string> journal;

/// A screen that writes its hooks into the journal, and then does what the test has put into `When`.
template <class Screen>
struct Recorded : Screen {
    void OnCreate(const Node& ui) override {
        View = ui;
        Note("OnCreate");
    }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnClick_Button() { Note("OnClick_Button"); }

    void Note(const std::string& hook) {
        journal.push_back(this->GetType().Name() + "." + hook);
        if (When.contains(hook)) {
            When[hook]();
        }
    }

    Node View;
    std::map<std::string, std::function<void()>> When;
};

inline void Fail() {
    throw Base::Error("broken");
}

/// A view of 100 by 40 with a button in its middle.
inline const std::string ViewTemplate = R"({
    "Components": {"RectTransform": {"SizeDelta": [100, 40], "AnchoredPosition": [7, 7]}, "CanvasGroup": {}},
    "Children": [{"Name": "Button", "Components": {"RectTransform": {"SizeDelta": [30, 30]}, "Image": {}}, "Children": [
        {"Name": "Spare", "Active": false, "Components": {"Text": {}}},
        {"Name": "Caption", "Components": {"RectTransform": {"SizeDelta": [30, 30]}, "Text": {}}}]}]})";

/// A canvas of 540 by 960 pixels, of which 60 at the top and 40 at the bottom lie outside the safe area.
class ScreenTest : public EngineTest {
protected:
    void Configure(Host::PlayerOptions& options) override {
        options.Device.Screen = {.InsetTop = 60, .InsetBottom = 40};
    }

    void SetUp() override {
        EngineTest::SetUp();
        layer_ = NewLayer();
    }

    static Node NewLayer() {
        return Build(R"({"Components": {"RectTransform": {"AnchorMin": [0, 0], "AnchorMax": [1, 1],
                                                          "SizeDelta": [0, 0]}}})",
                     NewCanvas());
    }

    /// Runs frames until every effect and fade is over.
    static void Settle() { RunFor(2s); }

    static std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
    static bool HasNoTokens() { return AssetBundleStore::Dump().find('\t') == std::string::npos; }
    int ScreensOnLayer() const { return layer_->GetTransform()->ChildCount(); }

    static Node ParentOf(const Node& node) { return node->GetTransform()->Parent()->GetScenode(); }
    static Vector2 PosOf(const Node& node) { return Host::RectTransform::Of(node)->AnchoredPosition(); }
    static Vector2 SizeOf(const Node& node) { return Host::RectTransform::Of(node)->GetRect().Size(); }
    static float AlphaOf(const Node& node) { return node->GetComponent<Host::CanvasGroup>()->Alpha; }

    static std::vector<std::string> ChildNames(const Node& node) {
        std::vector<std::string> names;
        for (const auto& child : node->GetTransform()->Children()) {
            names.push_back(child->Name());
        }
        return names;
    }

    Node layer_;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << Base::ToText(arg);
    return std::abs(arg.x - static_cast<float>(x)) < 0.01F && std::abs(arg.y - static_cast<float>(y)) < 0.01F;
}

} // namespace Velk::Zemlox::UI
