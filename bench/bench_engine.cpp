// Engine frame costs: stepping many running actions and timers, and
// dispatching touches through many listeners.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

using namespace engine;

namespace {

// Both benchmarks call this before their timed loop. The director is reset first, and the view is
// in place before the scene runs.
Scene* freshScene() {
  Director::resetForTest(1767225600.0);
  GLView* view = GLView::createWithRect("bench", Rect(0, 0, 720, 1280));
  view->setDesignResolutionSize(720, 1280, ResolutionPolicy::FIXED_WIDTH);
  Director::getInstance()->setOpenGLView(view);
  Scene* scene = Scene::create();
  Director::getInstance()->runWithScene(scene);
  return scene;
}

void BM_FrameWithActions(benchmark::State& state) {
  Scene* scene = freshScene();
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    Node* n = Node::create();
    scene->addChild(n);
    // One round lasts 0.3 + 0.1 + 0.3 = 0.7 seconds and moves 10 right, then 10 left, so nodes
    // don't drift however many frames are run.
    n->runAction(RepeatForever::create(Sequence::create(
        EaseSineInOut::create(MoveBy::create(0.3f, Vec2(10, 0))), DelayTime::create(0.1f),
        MoveBy::create(0.3f, Vec2(-10, 0)), CallFunc::create([] {}), nullptr)));
    // The empty callback leaves only the cost of the timer itself, added to that of the action.
    n->schedule([](float) {}, 0.05f, "tick");
  }
  // One frame runs untimed, so first-frame work stays out of the measurement.
  test::frame();
  for (auto _ : state) test::frame();
  // Counts one item per node and frame, which makes the rates for 100 and 5000 nodes comparable.
  state.SetItemsProcessed(state.iterations() * count);
  Director::resetForTest(1767225600.0);
}
BENCHMARK(BM_FrameWithActions)->Arg(100)->Arg(1000)->Arg(5000);

void BM_TouchThroughListeners(benchmark::State& state) {
  Scene* scene = freshScene();
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    Node* n = Node::create();
    n->setContentSize(Size(10, 10));
    // Lays the nodes out 70 to a row, 10 apart: node 75 goes to (50, 10).
    n->setPosition(static_cast<float>(i % 70) * 10, static_cast<float>(i / 70) * 10);
    // Cycling the z order through 0, 1 and 2 makes the scene graph order differ from the order of
    // creation.
    scene->addChild(n, i % 3);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [n](Touch* t, Event*) { return n->getBoundingBox().containsPoint(t->getLocation()); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
  }
  for (auto _ : state) test::tap(test::viewPointFor(Vec2(5, 5)));
  state.SetItemsProcessed(state.iterations() * count);
  Director::resetForTest(1767225600.0);
}
BENCHMARK(BM_TouchThroughListeners)->Arg(100)->Arg(1000);

}  // namespace
