// The world of the photo dialog tests: the sample pack's photos with a
// progress written per test, a screen of the 1080 x 1920 design size (so that
// drags land on exact points), and helpers to find, drag and count.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/PUI.h"
#include "dialog/DialogAwardShow.h"
#include "dialog/DialogPhotoCollect.h"
#include "manager/CandyTask/PhotoTask.h"
#include "ui/UiWorld.h"

namespace candytest {

class PhotoWorld : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    auto* view = engine::GLView::createWithRect("photo-test", engine::Rect(0, 0, 1080, 1920));
    view->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::FIXED_WIDTH);
    engine::Director::getInstance()->setOpenGLView(view);
    g->visible_size = engine::Size(1080, 1920);
    g->width_factor = 1.0f;
    g->message.clear();
    setProgress({});
  }

  // A fixture folder of tests/assets/dialog_photo searched first.
  static void useFolder(const std::string& name) {
    auto* files = engine::FileUtils::getInstance();
    files->addSearchPath(testAssets() + "/dialog_photo/" + name, true);
    files->purgeCachedEntries();
  }

  // Writes an asset into this test's own folder, searched first.
  void writeAsset(const std::string& path, const std::string& text) {
    const std::string folder = writable() + "pack/";
    std::filesystem::create_directories(std::filesystem::path(folder + path).parent_path());
    std::ofstream(folder + path, std::ios::binary) << text;
    auto* files = engine::FileUtils::getInstance();
    files->addSearchPath(folder, true);
    files->purgeCachedEntries();
  }

  // Unlocks the photos in the order given, with their piece states, and
  // reloads the photo task from that file.
  void setProgress(const std::vector<std::pair<int32_t, std::vector<int32_t>>>& photos) {
    std::string text = "{\"unlock_order\": [";
    for (size_t i = 0; i < photos.size(); ++i) text += (i ? "," : "") + std::to_string(photos[i].first);
    text += "]";
    for (const auto& [id, states] : photos) {
      text += ", \"photo_" + std::to_string(id) + "_pieces\": [";
      for (size_t i = 0; i < states.size(); ++i) text += (i ? "," : "") + std::to_string(states[i]);
      text += "]";
    }
    text += "}";
    writeFile(PhotoTask::kProgressName, text);
    g->photo_task->of_load();
  }

  // Sixteen states: `placed` pieces 2 from index 0 on, then `waiting` 1.
  static std::vector<int32_t> states(int placed, int waiting) {
    std::vector<int32_t> s(16, 0);
    for (int i = 0; i < placed + waiting && i < 16; ++i) s[static_cast<size_t>(i)] = i < placed ? 2 : 1;
    return s;
  }
  // The states read back from the progress file, as a fresh start would.
  static std::vector<int32_t> savedStates(int32_t id) {
    PhotoTask fresh;
    fresh.of_load();
    return fresh.of_get_pieces(id);
  }

  DialogPhotoCollect* open() {
    DialogPhotoCollect* dialog = DialogPhotoCollect::make(layer, 999);
    EXPECT_NE(dialog, nullptr);
    return dialog;
  }

  static engine::Node* find(engine::Node* root, const std::string& name) { return PUI::of_find_by_name(root, name); }
  static engine::Sprite* piece(engine::Node* dialog, int index) {
    engine::Node* single = find(dialog, "single_photo_from_csb_name");
    return dynamic_cast<engine::Sprite*>(single ? find(single, "piece_" + std::to_string(index)) : nullptr);
  }
  static bool visibleInTree(engine::Node* node) {
    for (; node != nullptr; node = node->getParent())
      if (!node->isVisible()) return false;
    return true;
  }

  static engine::Vec2 worldCentre(engine::Node* node) {
    const engine::Size s = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2));
  }

  // A finger on a piece: down at its centre, then moved so that the piece
  // would sit at a point of its parent's space.
  struct Finger {
    explicit Finger(engine::Sprite* p) : parent(p->getParent()), down(worldCentre(p)), start(p->getPosition()) {
      engine::test::touchDown(engine::test::viewPointFor(down));
    }
    void moveTo(const engine::Vec2& to) const {
      const engine::Vec2 finger = parent->convertToNodeSpace(down) + (to - start);
      engine::test::touchMove(engine::test::viewPointFor(parent->convertToWorldSpace(finger)));
    }
    engine::Node* parent;
    engine::Vec2 down;
    engine::Vec2 start;
  };
  static void pickUpAndMove(engine::Sprite* p, const engine::Vec2& to) { Finger(p).moveTo(to); }
  static void lift() { engine::test::touchUp(engine::test::viewPointFor(engine::Vec2(540, 300))); }

  // Drags the piece exactly onto its place.
  static void place(DialogPhotoCollect* dialog, int index) {
    engine::Sprite* p = piece(dialog, index);
    ASSERT_NE(p, nullptr);
    pickUpAndMove(p, dialog->targetPositions[static_cast<size_t>(index)]);
    lift();
  }

  static std::vector<DialogAwardShow*> awards(engine::Node* dialog) {
    std::vector<DialogAwardShow*> found;
    for (engine::Node* child : dialog->getChildren())
      if (auto* award = dynamic_cast<DialogAwardShow*>(child)) found.push_back(award);
    return found;
  }

  bool onLayer(engine::Node* node) const {
    for (engine::Node* child : layer->getChildren())
      if (child == node) return true;
    return false;
  }
};

}  // namespace candytest
