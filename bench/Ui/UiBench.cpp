/*
 * Measures the allocations of an idle frame with many laid-out rows, then the cost of a scroll
 * step in a short and a long virtual list. The player has to be started before a list is built and
 * is quit after the last report. Both virtual lists go through the same scroll pattern, so their
 * times and object counts can be compared directly.
 */
#include "Host/Assets/TemplateReader.h"
#include "Host/Player.h"
#include "Host/Scene/Scene.h"
#include "Support/Measure.h"
#include "VelkEngine/OGUI/Coms/VirtualScrollViewItemCom.h"

using namespace Host;
using Tech::Velk::Orvan::OGUI::Coms::ScrollViewItemCom;
using Tech::Velk::Orvan::OGUI::Coms::VirtualScrollViewItemCom;

namespace {

constexpr int RowHeight = 100;

template <class List>
Ref<List> newList() {
    const Ref<Scenode> screen = Instantiate(ReadTemplate(R"({
        "Components": {"Canvas": {}, "GraphicRaycaster": {}, "EventSystem": {}, "ScrollView": {}},
        "Children": [{"Name": "Viewport", "Components": {"RectTransform": {"SizeDelta": [540, 960]}}, "Children": [
            {"Name": "Content", "Components": {"VerticalLayoutGroup": {}, "ContentSizeFitter": {},
                "RectTransform": {"AnchorMin": [0, 1], "AnchorMax": [0, 1], "Pivot": [0, 1]}}}]}]})",
                                                         "List", nullptr));
    const Ref<List> list = screen->GetComponent<ScrollView>()->Content->GetScenode()->AddComponent<List>();
    list->ItemTemplate = ReadTemplate(R"({"Components": {"Image": {}}})", "Row", nullptr);
    return list;
}

struct Scrolling {
    double SecondsPerStep;
    int ItemObjects;
};

/// Scrolls a row at a time, to and fro, over 64 rows near the end of the list.
Scrolling scroll(int capacity) {
    const auto list = newList<VirtualScrollViewItemCom>();
    const auto content = RectTransform::Of(list->GetScenode());
    list->ItemShow.Add([](int index, const Ref<Scenode>&) { Bench::DoNotOptimize(index); });
    list->SetCapacity(capacity);

    // Kept outside the timed body, so the pattern carries on from one batch to the next. Being
    // unsigned, it may wrap, and as 128 divides its range the pattern stays unbroken.
    unsigned step = 0;
    const double seconds = Bench::Time([&] {
        // The offset runs from 64 down to 0 and up to 63, then back to 64, so each step moves one
        // row. With a capacity of 100 the rows are 10 to 74; the 26 rows left below the last
        // position more than fill the viewport of 960.
        const int row = capacity - 90 + std::abs(static_cast<int>(step++ % 128) - 64);
        content->SetAnchoredPosition({0, row * RowHeight});
        list->RefreshList();
    });
    return {seconds, content->ChildCount()};
}

void addLaidOutRows(int count) {
    const auto list = newList<ScrollViewItemCom>();
    for (int i = 0; i < count; ++i) {
        list->AddItem()->AddComponent<GridLayoutGroup>();
    }
    Player::RunFrame();
}

} // namespace

int main() {
    Player::Start({.Device = {.DataDir = std::filesystem::temp_directory_path()}});

    addLaidOutRows(1000);
    // A second frame after the one in `addLaidOutRows`, so that the counted frame is the third and
    // finds no new rows.
    Player::RunFrame();
    Bench::ReportAmount("An idle frame with 1,000 laid-out rows in a scroll view",
                        static_cast<double>(Bench::CountAllocations(Player::RunFrame)), "allocations", 0);

    const Scrolling small = scroll(100);
    const Scrolling large = scroll(100'000);
    Bench::ReportRatio("A scroll step in a virtual list of 100,000", large.SecondsPerStep, "in one of 100",
                       small.SecondsPerStep, 1.2);
    // The limit is the short list's own count, so the row is missed if the longer list holds even
    // one object more.
    Bench::ReportAmount("Item objects of that list, against those of the short one", large.ItemObjects, "objects",
                        small.ItemObjects);
    Player::Quit();
}
