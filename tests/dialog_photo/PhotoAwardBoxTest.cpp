// The award boxes of the photo collection: the particle's flight to its box,
// the payouts at 3, 9 and 16 placed pieces, and closing while one is on its way.
#include <gtest/gtest.h>

#include "PhotoWorld.h"
#include "manager/MagicItem.h"
#include "manager/PlayerData.h"

namespace {

using namespace engine;
using candytest::PhotoWorld;


// The awards, each asked for behind a box that must be touched first.
const char* const kBox0 = "beforelineline,1;beforesame,1";
const char* const kBox1 = "beforebombbomb,1;beforesame,1;coin_little,100";
const char* const kBox2 = "hammer,1;beforelineline,1;beforesame,1;coin_big,100;life_unlimited,1;beforebombbomb,1";

class PhotoAwards : public PhotoWorld {
 protected:
  // The one award dialog made on the screen, as it read its request.
  static void expectOneAward(Node* dialog, const char* award) {
    auto made = awards(dialog);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->getLocalZOrder(), 999);
    EXPECT_EQ(made[0]->listener, nullptr);
    EXPECT_EQ(made[0]->request, award);
    EXPECT_FALSE(made[0]->box_open);
  }
};

// The flight: 0.6 s on its curve, 0.3 s wait, 0.2 s fade.
constexpr int kFlightFrames = 66;

std::vector<ParticleSystem*> particles(Node* dialog) {
  std::vector<ParticleSystem*> found;
  Node* root = PUI::of_find_by_name(dialog, "node_photo_collect");
  for (Node* child : root->getChildren())
    if (auto* p = dynamic_cast<ParticleSystem*>(child)) found.push_back(p);
  return found;
}

TEST_F(PhotoAwards, EachPlacementFliesToItsBoxAndThe3rd9th16thPayOnce) {
  struct Case {
    int placedBefore;
    size_t box;
    const char* award;  // null: no payout
  };
  for (const Case& c : {Case{2, 0, kBox0}, Case{3, 1, nullptr}, Case{8, 1, kBox1}, Case{9, 2, nullptr},
                        Case{14, 2, nullptr}}) {
    SCOPED_TRACE(c.placedBefore + 1);
    setProgress({{1, states(c.placedBefore, 1)}});
    g->message.clear();
    DialogPhotoCollect* dialog = open();
    const size_t created = effectsPlayed("ttllxx_sfx/sound_create.mp3");
    place(dialog, c.placedBefore);
    EXPECT_EQ(effectsPlayed("ttllxx_sfx/sound_create.mp3"), created + 1);
    EXPECT_TRUE(dialog->busy);
    auto flying = particles(dialog);
    ASSERT_EQ(flying.size(), 1u);
    ParticleSystem* particle = flying[0];
    const Vec2 start = particle->getPosition();
    Node* root = PUI::of_find_by_name(dialog, "node_photo_collect");
    Node* piece = PhotoWorld::piece(dialog, c.placedBefore);
    EXPECT_NEAR(start.x, root->convertToNodeSpace(worldCentre(piece)).x, 1e-3);

    frames(36);
    Node* box = find(dialog, "button_box_" + std::to_string(c.box));
    const Vec2 goal = root->convertToNodeSpace(worldCentre(box));
    EXPECT_NEAR(particle->getPositionX(), goal.x, 1e-2);
    EXPECT_NEAR(particle->getPositionY(), goal.y, 1e-2);
    frames(kFlightFrames - 37);
    EXPECT_TRUE(awards(dialog).empty());
    EXPECT_TRUE(dialog->busy);
    frames(1);
    EXPECT_FALSE(dialog->busy);
    EXPECT_TRUE(particles(dialog).empty());
    EXPECT_EQ(find(dialog, "fnt_progress") ? dynamic_cast<ui::TextBMFont*>(find(dialog, "fnt_progress"))->getString()
                                           : "",
              std::to_string(c.placedBefore + 1) + "/16");
    if (c.award != nullptr) {
      expectOneAward(dialog, c.award);
      EXPECT_TRUE(find(box, "sprite_box_ok")->isVisible());
    } else {
      EXPECT_TRUE(awards(dialog).empty());
      EXPECT_TRUE(g->message.empty());
    }
    frames(60);
    EXPECT_EQ(awards(dialog).size(), c.award != nullptr ? 1u : 0u);
    dialog->removeFromParentAndCleanup(true);
  }
}

TEST_F(PhotoAwards, TheSixteenthFadesThePhotoInThenIntroducesItAndPays) {
  setProgress({{1, states(15, 1)}});
  DialogPhotoCollect* dialog = open();
  place(dialog, 15);
  EXPECT_EQ(savedStates(1), states(16, 0));
  frames(kFlightFrames);
  Node* single = find(dialog, "single_photo_from_csb_name");
  Node* colour = find(single, "sp_bg_normal");
  EXPECT_TRUE(colour->isVisible());
  EXPECT_FALSE(find(single, "node_pieces")->isVisible());
  EXPECT_FALSE(find(single, "sp_gray_line")->isVisible());
  EXPECT_LT(colour->getOpacity(), 10);
  EXPECT_FALSE(find(single, "fnt_introduce")->isVisible());
  EXPECT_TRUE(find(find(dialog, "button_box_2"), "sprite_box_ok")->isVisible());
  // The list shows the photo complete at once.
  auto* list = dynamic_cast<ui::ListView*>(find(dialog, "listview_top"));
  auto* photo = dynamic_cast<ui::ImageView*>(find(list->getItem(0), "image_photo"));
  EXPECT_NE(photo->getTextureFile().find("001_normal.png"), std::string::npos);

  frames(89);
  EXPECT_TRUE(awards(dialog).empty());
  // Photo switches wait for the award.
  dialog->on_click_switch_photo(list->getItem(1));
  EXPECT_EQ(find(dialog, "single_photo_from_csb_name"), single);
  frames(1);
  EXPECT_EQ(colour->getOpacity(), 255);
  expectOneAward(dialog, kBox2);
  auto* intro = dynamic_cast<ui::TextBMFont*>(find(single, "fnt_introduce"));
  EXPECT_TRUE(intro->isVisible());
  EXPECT_EQ(intro->getString(), g->photo_task->of_get_photo_info(1));
}

TEST_F(PhotoAwards, CloseWaitsForEveryAwardOnItsWay) {
  setProgress({{1, states(1, 3)}});
  DialogPhotoCollect* dialog = open();
  place(dialog, 1);
  frames(30);
  place(dialog, 2);  // the third piece: box 0 pays when this one lands
  frames(kFlightFrames - 30);
  // The first landing clears nothing while the second is still in the air.
  EXPECT_TRUE(dialog->busy);
  EXPECT_TRUE(dialog->is_award_pending());
  ASSERT_TRUE(engine::test::tapNode(find(dialog, "button_close")));
  frames(40);
  EXPECT_TRUE(onLayer(dialog));
  EXPECT_EQ(g->open_dialogs, 2);  // the screen and its award
  expectOneAward(dialog, kBox0);
  EXPECT_FALSE(dialog->is_award_pending());
  // Once the award is made the screen closes as usual, and the award shown
  // on it goes with it.
  dialog->on_close();
  frames(31);
  EXPECT_FALSE(onLayer(dialog));
  EXPECT_EQ(g->open_dialogs, 0);
}

// The screen dropped with its parent while the third piece is in the air:
// the box it was flying to is granted all the same, once.
TEST_F(PhotoAwards, AScreenDroppedWithAnAwardOnItsWayStillGrantsIt) {
  setProgress({{1, states(2, 3)}});
  DialogPhotoCollect* dialog = open();
  const int64_t line = g->player->of_get_magic("beforelineline")->count;
  const int64_t same = g->player->of_get_magic("beforesame")->count;
  place(dialog, 2);
  frames(20);
  ASSERT_TRUE(dialog->is_award_pending());
  layer->removeAllChildrenWithCleanup(true);
  EXPECT_EQ(g->open_dialogs, 0);
  EXPECT_EQ(g->player->of_get_magic("beforelineline")->count, line + 1);
  EXPECT_EQ(g->player->of_get_magic("beforesame")->count, same + 1);
  frames(kFlightFrames * 2);
  EXPECT_EQ(g->player->of_get_magic("beforelineline")->count, line + 1);
}

TEST_F(PhotoAwards, CloseWaitsForTheSixteenPieceAward) {
  setProgress({{1, states(15, 1)}});
  DialogPhotoCollect* dialog = open();
  place(dialog, 15);
  frames(kFlightFrames + 30);  // landed, the photo is fading in
  EXPECT_FALSE(dialog->busy);
  ASSERT_TRUE(engine::test::tapNode(find(dialog, "button_close")));
  frames(60);
  EXPECT_TRUE(onLayer(dialog));
  expectOneAward(dialog, kBox2);
}

TEST_F(PhotoAwards, APlacementWhoseParticleCannotBeMadePaysAtOnce) {
  useFolder("broken");
  setProgress({{1, states(2, 1)}});
  DialogPhotoCollect* dialog = open();
  const size_t created = effectsPlayed("ttllxx_sfx/sound_create.mp3");
  place(dialog, 2);
  EXPECT_EQ(savedStates(1)[2], 2);
  EXPECT_TRUE(particles(dialog).empty());
  EXPECT_FALSE(dialog->busy);
  EXPECT_EQ(effectsPlayed("ttllxx_sfx/sound_create.mp3"), created);
  expectOneAward(dialog, kBox0);
  EXPECT_EQ(dynamic_cast<ui::TextBMFont*>(find(dialog, "fnt_progress"))->getString(), "3/16");
}

TEST_F(PhotoAwards, PlacingPlaysTheEffectAtThePiece) {
  setProgress({{1, states(0, 1)}});
  DialogPhotoCollect* dialog = open();
  Node* anchors = find(find(dialog, "single_photo_from_csb_name"), "node_pos_for_piece_ok_ani");
  const size_t before = anchors->getChildrenCount();
  place(dialog, 0);
  ASSERT_EQ(anchors->getChildrenCount(), before + 1);
  Node* effect = anchors->getChildren().back();
  EXPECT_EQ(effect->getPosition(), dialog->effectPositions[0]);
  frames(31);  // a 30-frame movie, played once
  EXPECT_EQ(anchors->getChildrenCount(), before);
}

}  // namespace
