/*
 * Measures two costs that recur in a frame: stepping and batching a scene of a thousand moving
 * sprites, and giving a label another text and measuring it. The scene and the label are built
 * before the loops, so their making is not timed. The sprites run through the shared director,
 * which gets its scene before the loop and is shut down after it.
 */
#include "bench/target.h"
#include "engine/core/director.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/text/label.h"

namespace kestrune {
namespace {

constexpr float frameSeconds = 1.f / 60;

/// Updating and batching, without the device's own work.
void thousandMovingSprites(benchmark::State& state)
{
    const auto sheet = std::make_shared<Texture>(Size{256, 256}, [] { return Image{}; });
    auto* scene = make<Scene>();
    for (int i = 0; i < 1000; ++i) {
        // The sprites cycle through 64 cells of one sheet: number 10 takes the cell at (64, 32),
        // and number 64 is back at (0, 0).
        auto* sprite = make<Sprite>(SpriteFrame{sheet, {{i % 8 * 32, i / 8 % 8 * 32}, {32, 32}}});
        sprite->setPosition({i % 25 * 24, i / 25 * 28});
        sprite->setRotation(static_cast<float>(i));
        sprite->runAction(act::loop({act::moveBy(1, {100, 100}), act::moveBy(1, {-100, -100})}));
        scene->addChild(sprite);
    }
    director().replaceScene(scene);

    Renderer renderer;
    for (auto _ : state) {
        director().step(frameSeconds);
        renderer.begin({windowSize(), windowSize()});
        director().draw(renderer);
    }
    state.counters["drawCalls"] = renderer.getDrawCalls();
    showTarget(state, "1 draw call, under 500 us (3 % of a 60 Hz frame)");
    director().shutDown();
}
BENCHMARK(thousandMovingSprites)->Unit(benchmark::kMicrosecond);

/// A label takes another text and is measured; the argument is how many different texts come round.
void labelChanges(benchmark::State& state)
{
    const Ref<Label> label = make<Label>("Score", 30);
    label->getWidth(); // loads the fonts
    int count = 0;
    for (auto _ : state) {
        // With 100 the same texts soon return; with 1,000,000 each text is new until the count
        // wraps.
        label->setText("Score " + std::to_string(count++ % state.range()));
        benchmark::DoNotOptimize(label->getWidth());
    }
    showTarget(state, "under 160 us (1 % of a 60 Hz frame)");
    drainReleasePool();
}
BENCHMARK(labelChanges)->Arg(100)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kestrune
