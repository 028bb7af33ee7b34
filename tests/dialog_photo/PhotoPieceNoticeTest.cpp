// The photo piece notice: what the message string must hold, the drop-in and
// the 7 s display, and its close and continue buttons.
#include <gtest/gtest.h>

#include "PhotoWorld.h"
#include "dialog/DialogPhotoPiece.h"
#include "support/Jvm.h"

namespace {

using namespace engine;
using candytest::PhotoWorld;

using PhotoNotice = PhotoWorld;

// Searches below the dialog and not the layer, so a node of the same name on another screen is not
// taken for this one.
Node* notice(Node* dialog) { return PUI::of_find_by_name(dialog, DialogPhotoPiece::kNoticeName); }

TEST(PhotoNoticeMessage, ReadsTheIdAndThePieceIndex) {
  struct Case {
    const char* text;
    bool ok;
    int32_t id, index;
  };
  // Each number is read as far as its digits go, so "3x,7y" gives 3 and 7; a third field is
  // ignored and an empty id reads as 0. A text without a comma, a negative id or an index outside
  // 0 to 15 is refused.
  for (const Case& c : {Case{"3,7", true, 3, 7}, Case{"0,0", true, 0, 0}, Case{"101,15", true, 101, 15},
                        Case{"3,7,9", true, 3, 7}, Case{"3x,7y", true, 3, 7}, Case{"+2,-0", true, 2, 0},
                        Case{",4", true, 0, 4}, Case{"3,16", false, 0, 0}, Case{"3,-1", false, 0, 0},
                        Case{"-1,2", false, 0, 0}, Case{"", false, 0, 0}, Case{"37", false, 0, 0}}) {
    // Neither number occurs in a valid message, so an output the parser forgot to write would
    // show. After a refusal the outputs are not looked at.
    int32_t id = -5, index = -5;
    EXPECT_EQ(DialogPhotoPiece::of_parse_message(c.text, id, index), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(id, c.id) << c.text;
      EXPECT_EQ(index, c.index) << c.text;
    }
  }
}

TEST_F(PhotoNotice, ShowsThePieceDropsInAndEndsAfterSevenSeconds) {
  g->message = "3,7";
  const size_t gifts = effectsPlayed("ttllxx_sfx/sound_gift_get.mp3");
  DialogPhotoPiece* dialog = DialogPhotoPiece::make(layer, 998, nullptr);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getLocalZOrder(), 998);
  EXPECT_EQ(g->open_dialogs, 1);
  EXPECT_EQ(effectsPlayed("ttllxx_sfx/sound_gift_get.mp3"), gifts + 1);
  Node* node = notice(dialog);
  ASSERT_NE(node, nullptr);
  // The notice starts 200 points above the top edge of the 1920 high screen and then drops to that
  // edge.
  EXPECT_EQ(node->getPosition(), Vec2(540, 1920 + 200));

  // The piece: its shadow below, the photo through the piece's mask, its frame on top.
  Node* holder = PUI::of_find_by_name(node, "node_pos_photo_piece");
  ASSERT_EQ(holder->getChildrenCount(), 3u);
  ClippingNode* clip = nullptr;
  // All three layers share one scale so that they cover each other. The clipping node is found by
  // its type, so the test does not depend on the order of the children.
  for (Node* child : holder->getChildren()) {
    EXPECT_FLOAT_EQ(child->getScale(), 0.6f);
    if (auto* c = dynamic_cast<ClippingNode*>(child)) clip = c;
  }
  ASSERT_NE(clip, nullptr);
  auto* stencil = dynamic_cast<Sprite*>(clip->getStencil());
  ASSERT_NE(stencil, nullptr);
  EXPECT_NE(stencil->getTextureFile().find("photoes/mask/01_7.png"), std::string::npos);
  ASSERT_EQ(clip->getChildrenCount(), 1u);
  auto* photo = dynamic_cast<Sprite*>(clip->getChildren()[0]);
  EXPECT_NE(photo->getTextureFile().find("photoes/normal/003_normal.png"), std::string::npos);
  // Piece 7 is the last of the second row from the top: centre (630, 450).
  EXPECT_EQ(photo->getPosition(), Vec2(-630, -450));

  // The drop takes half a second, 30 frames.
  frames(30);
  EXPECT_NEAR(node->getPositionY(), 1920, 1e-3);
  // The 7 s count from the end of the drop. One frame before they are over the notice must still
  // be there, and the next frame removes the dialog.
  frames(7 * 60 - 1);
  EXPECT_EQ(notice(dialog), node);
  frames(1);
  EXPECT_FALSE(onLayer(dialog));
  EXPECT_EQ(g->open_dialogs, 0);
}

// Counts the calls that reached the Java side with the piece event in their first argument. The
// check for empty arguments comes first, since reading args[0] of such a call would be invalid.
int sentPieceEvents() {
  int n = 0;
  for (const auto& call : candytest::host::callsOf("of_satcic_quenby_track"))
    n += !call.args.empty() && call.args[0].find("n_photo_collect_piece") != std::string::npos;
  return n;
}

TEST_F(PhotoNotice, TellsAnalyticsOncePerNoticeShown) {
  ASSERT_TRUE(candytest::ensureJvm());
  // Forgets the calls recorded by earlier tests, which would otherwise be counted here.
  candytest::host::reset();
  candytest::host::setEcho(false);
  g->message = "3,7";
  DialogPhotoPiece::make(layer, 998, nullptr);
  EXPECT_EQ(sentPieceEvents(), 1);
  // Index 16 is refused, so no notice appears and the count stays at 1.
  g->message = "3,16";
  DialogPhotoPiece::make(layer, 998, nullptr);
  EXPECT_EQ(sentPieceEvents(), 1);
  candytest::host::reset();
}

TEST_F(PhotoNotice, MalformedTextsShowNothingAndLeaveNothingOpen) {
  for (const char* text : {"3,16", "-1,2", "", "12"}) {
    SCOPED_TRACE(text);
    g->message = text;
    const size_t gifts = effectsPlayed("ttllxx_sfx/sound_gift_get.mp3");
    DialogPhotoPiece* dialog = DialogPhotoPiece::make(layer, 998, nullptr);
    ASSERT_NE(dialog, nullptr);
    // A refused message still yields a dialog object, but without children, sound or a place in
    // the count of open dialogs.
    EXPECT_EQ(dialog->getChildrenCount(), 0u);
    EXPECT_EQ(effectsPlayed("ttllxx_sfx/sound_gift_get.mp3"), gifts);
    EXPECT_EQ(g->open_dialogs, 0);
  }
}

TEST_F(PhotoNotice, CloseRemovesOnlyItsOwnNotice) {
  // Another screen's node of the same name beside the dialog.
  Node* other = Node::create();
  other->setName(DialogPhotoPiece::kNoticeName);
  // Added before the dialog, so a search by name from the layer would meet this node first and
  // close the wrong one.
  layer->addChild(other);
  g->message = "3,7";
  DialogPhotoPiece* dialog = DialogPhotoPiece::make(layer, 998, nullptr);
  Node* own = notice(dialog);
  ASSERT_NE(own, nullptr);
  // Longer than the 30 frames of the drop, so the button has come to rest when it is pressed.
  frames(40);
  ASSERT_TRUE(engine::test::tapNode(PUI::of_find_by_name(own, "button_close")));
  EXPECT_EQ(other->getParent(), layer);
  EXPECT_FALSE(onLayer(dialog));
  EXPECT_EQ(g->open_dialogs, 0);
  // Runs past the end of the 7 s: an end still pending after the close would lower the count a
  // second time, to -1.
  frames(8 * 60);
  EXPECT_EQ(g->open_dialogs, 0);
}

TEST_F(PhotoNotice, ContinueOpensTheCollectionOnTheSameParent) {
  setProgress({{3, states(2, 1)}});
  g->message = "3,2";
  DialogPhotoPiece* dialog = DialogPhotoPiece::make(layer, 998, nullptr);
  frames(40);
  ASSERT_TRUE(engine::test::tapNode(PUI::of_find_by_name(notice(dialog), "button_continue")));
  EXPECT_FALSE(onLayer(dialog));
  DialogPhotoCollect* collect = nullptr;
  for (Node* child : layer->getChildren())
    if (auto* c = dynamic_cast<DialogPhotoCollect*>(child)) collect = c;
  ASSERT_NE(collect, nullptr);
  // The collection gets its own order, well above the 998 the notice was opened with.
  EXPECT_EQ(collect->getLocalZOrder(), 1999);
  EXPECT_EQ(collect->currentPhoto, 3);
  // The notice has left the count and the collection has joined it, so it is 1 again and not 2.
  EXPECT_EQ(g->open_dialogs, 1);
  // The notice's 7 s end no longer runs.
  frames(8 * 60);
  EXPECT_EQ(g->open_dialogs, 1);
  EXPECT_TRUE(onLayer(collect));
}

}  // namespace
