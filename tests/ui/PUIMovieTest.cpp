// Movies from scene files, the top banner, sized sprites, particles.
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "base/PUI.h"

namespace {

using namespace engine;
using candytest::UiWorld;

class PUIMovie : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    // The banner's fixed path is served from the fixture folder.
    searchUiFixturesFirst();
  }
  bool onLayer(Node* node) const {
    for (Node* child : layer->getChildren())
      if (child == node) return true;
    return false;
  }
};

TEST_F(PUIMovie, OnceRetainAndLoopedMovies) {
  Node* once = PUI::of_create_movie_by_csb_once(layer, "ui/movie.csb", 10, 20, 3, 2.0f);
  Node* kept = PUI::of_create_movie_by_csb_retain(layer, "ui/movie.csb", 0, 0, 0, 1.0f);
  Node* looped = PUI::of_create_movie_by_csb_repeatforever(layer, "ui/movie.csb", 0, 0, 0, 1.0f);
  ASSERT_NE(once, nullptr);
  ASSERT_NE(kept, nullptr);
  ASSERT_NE(looped, nullptr);
  EXPECT_EQ(once->getPosition(), Vec2(10, 20));
  EXPECT_FLOAT_EQ(once->getScale(), 2.0f);
  EXPECT_EQ(once->getLocalZOrder(), 3);
  EXPECT_EQ(layer->getChildrenCount(), 3u);

  frames(29);
  EXPECT_TRUE(onLayer(once));
  frames(2);  // the 30-frame timeline reached its last frame
  EXPECT_FALSE(onLayer(once));
  EXPECT_TRUE(onLayer(kept));
  EXPECT_TRUE(onLayer(looped));
  frames(120);
  EXPECT_TRUE(onLayer(kept));
  EXPECT_TRUE(onLayer(looped));
  // The kept movie holds its last frame with its timeline done; the loop runs on.
  EXPECT_EQ(kept->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(looped->getNumberOfRunningActions(), 1u);
}

TEST_F(PUIMovie, MissingOrBrokenFilesAddNothing) {
  const char* files[] = {"ui/nothing_here.csb", "ui/broken.csb"};
  for (const char* file : files) {
    EXPECT_EQ(PUI::of_create_movie_by_csb_once(layer, file, 0, 0, 0, 1), nullptr) << file;
    EXPECT_EQ(PUI::of_create_movie_by_csb_retain(layer, file, 0, 0, 0, 1), nullptr) << file;
    EXPECT_EQ(PUI::of_create_movie_by_csb_repeatforever(layer, file, 0, 0, 0, 1), nullptr) << file;
    EXPECT_EQ(PUI::of_create_center_movie_by_csb_once(layer, file, 1, 0), nullptr) << file;
  }
  EXPECT_EQ(PUI::of_create_movie_by_csb_once(nullptr, "ui/movie.csb", 0, 0, 0, 1), nullptr);
  EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(PUIMovie, CentredMovieGoesAtItsEnd) {
  Node* node = PUI::of_create_center_movie_by_csb_once(layer, "ui/movie.csb", 0.5f, 4);
  ASSERT_NE(node, nullptr);
  Size visible = Director::getInstance()->getVisibleSize();
  EXPECT_FLOAT_EQ(node->getPositionX(), (visible.width - 100 * 0.5f) / 2);
  EXPECT_FLOAT_EQ(node->getPositionY(), (visible.height - 60 * 0.5f) / 2);
  frames(31);
  EXPECT_FALSE(onLayer(node));
}

TEST_F(PUIMovie, PlayNodeCsbActionOnAFoundNode) {
  Node* menu = PUI::of_create_movie_by_csb_retain(layer, "ui/menu.csb", 0, 0, 0, 1);
  ASSERT_NE(menu, nullptr);
  Node* texts = PUI::of_find_by_name(menu, "texts");
  PUI::of_play_node_csb_action(menu, "texts", "ui/movie.csb", true);
  EXPECT_EQ(texts->getNumberOfRunningActions(), 1u);
  PUI::of_play_node_csb_action(menu, "missing", "ui/movie.csb", true);
  PUI::of_play_node_csb_action(menu, "frame", "ui/nothing_here.csb", true);
  EXPECT_EQ(PUI::of_find_by_name(menu, "frame")->getNumberOfRunningActions(), 0u);
}

TEST_F(PUIMovie, BannerShowsTheTextsOfItsKey) {
  Node* banner = PUI::of_create_message_top(layer, "text_tryusemagic");
  ASSERT_NE(banner, nullptr);
  Size visible = Director::getInstance()->getVisibleSize();
  EXPECT_EQ(banner->getLocalZOrder(), 9999);
  EXPECT_FLOAT_EQ(banner->getPositionX(), 0);
  EXPECT_FLOAT_EQ(banner->getPositionY(), visible.height);
  EXPECT_FLOAT_EQ(banner->getScale(), visible.width / 360);

  Node* texts = PUI::of_find_by_name(banner, "node_message");
  ASSERT_NE(texts, nullptr);
  ASSERT_EQ(texts->getChildrenCount(), 3u);
  EXPECT_TRUE(texts->getChildren()[0]->isVisible());
  EXPECT_FALSE(texts->getChildren()[1]->isVisible());
  EXPECT_TRUE(texts->getChildren()[2]->isVisible());
  // Only direct children are chosen.
  EXPECT_TRUE(texts->getChildren()[2]->getChildren()[0]->isVisible());

  frames(91);
  EXPECT_FALSE(onLayer(banner));
}

TEST_F(PUIMovie, BannerWithAnUnknownKeyIsEmpty) {
  Node* banner = PUI::of_create_message_top(layer, "text_unknown");
  ASSERT_NE(banner, nullptr);
  for (Node* child : PUI::of_find_by_name(banner, "node_message")->getChildren()) EXPECT_FALSE(child->isVisible());
  EXPECT_TRUE(PUI::of_find_by_name(banner, "sprite_message_back")->isVisible());
  frames(89);
  EXPECT_TRUE(onLayer(banner));
  frames(2);
  EXPECT_FALSE(onLayer(banner));
}

TEST_F(PUIMovie, BannerPlacedInTheLayersCoordinates) {
  layer->setPosition(100, 50);
  Node* banner = PUI::of_create_message_top(layer, "text_nomoves");
  ASSERT_NE(banner, nullptr);
  Size visible = Director::getInstance()->getVisibleSize();
  EXPECT_FLOAT_EQ(banner->getPositionX(), -100);
  EXPECT_FLOAT_EQ(banner->getPositionY(), visible.height - 50);
}

TEST_F(PUIMovie, RemoveParticlesCapsAndHidesEverySystem) {
  Node* menu = PUI::of_create_movie_by_csb_retain(layer, "ui/menu.csb", 0, 0, 0, 1);
  ASSERT_NE(menu, nullptr);
  PUI::of_remove_particles(menu);
  for (const char* name : {"particle_a", "particle_b"}) {
    auto* p = dynamic_cast<ParticleSystem*>(PUI::of_find_by_name(menu, name));
    ASSERT_NE(p, nullptr) << name;
    EXPECT_EQ(p->getTotalParticles(), 3);
    EXPECT_FALSE(p->isVisible());
  }
  EXPECT_TRUE(PUI::of_find_by_name(menu, "button_play")->isVisible());
  PUI::of_remove_particles(nullptr);
}

TEST_F(PUIMovie, SceneFileButtonWalk) {
  Node* root = PUI::of_create_movie_by_csb_retain(layer, "ui/buttons.csb", 0, 0, 0, 1);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(PUI::of_find_by_name(root, "button_close"), PUI::of_find_by_name(PUI::of_find_by_name(root, "group"), "button_close"));
  EXPECT_NE(PUI::of_find_by_name(root, "button_close"), root->getChildren().back());
  PUI::of_set_buttons_disabled(root);
  auto enabled = [&](const char* name) { return dynamic_cast<ui::Button*>(PUI::of_find_by_name(root, name))->isEnabled(); };
  EXPECT_FALSE(enabled("outer"));
  EXPECT_TRUE(enabled("inner"));
  EXPECT_FALSE(enabled("deep"));
  EXPECT_FALSE(dynamic_cast<ui::Button*>(root->getChildren().back())->isEnabled());
  EXPECT_EQ(PUI::of_find_by_name_set_enable(root, "label_coins", true), nullptr);
}

}  // namespace
