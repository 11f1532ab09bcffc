/*
 * Measures how many lines of text are rasterised in a frame in which one text of fifty changes.
 * The texts are built on one canvas and drawn once, and then the growth of a running counter over
 * a hundred frames is divided by the number of frames.
 */
#include "Host/Display/TextDrawing.h"
#include "Host/Player.h"
#include "Host/Scene/Scenode.h"
#include "Host/Ui/Canvas.h"
#include "Support/Measure.h"

#include <cstdlib>

using namespace Host;

namespace {

constexpr int TextCount = 50;
constexpr int FrameCount = 100;

std::vector<Ref<Text>> addTexts() {
    const Ref<Scenode> canvas = Scenode::New("Canvas");
    canvas->AddComponent<Canvas>();
    std::vector<Ref<Text>> texts;
    for (int i = 0; i < TextCount; ++i) {
        const Ref<Scenode> node = Scenode::New();
        node->GetTransform()->SetParent(canvas->GetTransform(), false);
        const Ref<Text> text = texts.emplace_back(node->AddComponent<Text>());
        text->Content = Base::Format("Text {0}", i);
        text->FontSize = 16;
        // Rows are 18 apart around the middle of the canvas: i = 0 gives -450, i = 25 gives 0 and
        // i = 49 gives 432.
        text->GetRectTransform()->SetAnchoredPosition({0, 18 * (i - TextCount / 2)});
    }
    return texts;
}

} // namespace

int main() {
    // A window is drawn in every frame; this driver gives one without a display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Player::Start({.Device = {.DataDir = std::filesystem::temp_directory_path()}, .Headless = false});
    const std::vector<Ref<Text>> texts = addTexts();
    // Every text is new to this frame, so it has to run before the counter is read.
    Player::RunFrame();

    const std::int64_t before = TextDrawing::RasterisedLines();
    for (int frame = 0; frame < FrameCount; ++frame) {
        texts.front()->Content = Base::Format("Frame {0}", frame);
        Player::RunFrame();
    }
    Bench::ReportAmount("Text is rasterised when it changes: 1 of 50 does each frame",
                        static_cast<double>(TextDrawing::RasterisedLines() - before) / FrameCount, "lines a frame", 1);
    Player::Quit();
}
