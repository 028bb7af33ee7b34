// The photo collection as the player meets it: the list, the single photo,
// the tray order, dragging and snapping, help and closing.
#include <gtest/gtest.h>

#include "PhotoWorld.h"

namespace {

using namespace engine;
using candytest::PhotoWorld;

using PhotoCollect = PhotoWorld;

// Gives the tags in list order, so a comparison checks the order of the photos as well as which
// ones are there. A missing list gives an empty vector, and the comparison then fails without a
// crash.
std::vector<int32_t> itemTags(Node* dialog) {
  std::vector<int32_t> tags;
  auto* list = dynamic_cast<ui::ListView*>(PUI::of_find_by_name(dialog, "listview_top"));
  if (list == nullptr) return tags;
  for (ui::Widget* item : list->getItems()) tags.push_back(item->getTag());
  return tags;
}

// Finds a list item by its photo id, which the item carries as its tag; 999 is the coming-soon
// item. The result is null when no item matches.
ui::Widget* item(Node* dialog, int32_t tag) {
  auto* list = dynamic_cast<ui::ListView*>(PUI::of_find_by_name(dialog, "listview_top"));
  if (list == nullptr) return nullptr;
  for (ui::Widget* it : list->getItems())
    if (it->getTag() == tag) return it;
  return nullptr;
}

// The picture a node shows, from the asset folder on ("photoes/...").
std::string picture(Node* root, const std::string& name) {
  // The named node may be either kind of picture, so both casts are tried. A node that is missing
  // or of another type leaves the string empty.
  Node* node = PUI::of_find_by_name(root, name);
  std::string file;
  if (auto* image = dynamic_cast<ui::ImageView*>(node)) file = image->getTextureFile();
  if (auto* sprite = dynamic_cast<Sprite*>(node)) file = sprite->getTextureFile();
  // Cutting at the last "photoes/" drops the search folder in front, which differs between
  // machines and tests. For example "/pack/photoes/normal/001_gray.png" becomes
  // "photoes/normal/001_gray.png"; a path without that folder comes back whole.
  const size_t at = file.rfind("photoes/");
  return at == std::string::npos ? file : file.substr(at);
}

std::string text(Node* root, const std::string& name) {
  auto* label = dynamic_cast<ui::TextBMFont*>(PUI::of_find_by_name(root, name));
  return label ? label->getString() : "<none>";
}

// The fixture's set-up has already written a progress without photos, so the test opens the dialog
// straight away.
TEST_F(PhotoCollect, NothingUnlockedShowsOnlyComingSoon) {
  DialogPhotoCollect* dialog = open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(g->open_dialogs, 1);
  EXPECT_EQ(itemTags(dialog), std::vector<int32_t>{999});
  EXPECT_EQ(picture(item(dialog, 999), "image_photo"), "photoes/normal/999_normal.png");
  Node* single = find(dialog, "single_photo_from_csb_name");
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(text(single, "fnt_title"), "Coming Soon");
  EXPECT_TRUE(find(single, "fnt_title")->isVisible());
  EXPECT_FALSE(find(single, "node_pieces")->isVisible());
  EXPECT_EQ(picture(single, "sp_bg_normal"), "photoes/normal/999_normal.png");
  EXPECT_FALSE(find(dialog, "node_bottom_container")->isVisible());
  // The node must be gone from the tree, not just hidden: the search also finds hidden nodes, as
  // the check on node_pieces above relies on.
  EXPECT_EQ(find(dialog, "panel_for_desigin"), nullptr);
  Node* root = find(dialog, "node_photo_collect");
  // The view has exactly the design size, so the root is not scaled and sits at the middle: 1080 /
  // 2 = 540 and 1920 / 2 = 960.
  EXPECT_FLOAT_EQ(root->getScale(), 1.0f);
  EXPECT_EQ(root->getPosition(), Vec2(540, 960));
}

TEST_F(PhotoCollect, ListsUnlockedPhotosAndShowsTheLastOne) {
  // Photo 2 is unlocked before photo 1, so the list below can only come out as 2, 1 if it follows
  // the unlock order and not the ids. Photo 1 has pieces 0 and 1 placed, piece 2 waiting and the
  // other thirteen not yet found.
  setProgress({{2, states(16, 0)}, {1, states(2, 1)}});
  DialogPhotoCollect* dialog = open();
  EXPECT_EQ(itemTags(dialog), (std::vector<int32_t>{2, 1, 999}));
  EXPECT_EQ(dialog->currentPhoto, 1);
  // Complete photos show in colour, the others in grey; waiting pieces mark a photo new.
  EXPECT_EQ(picture(item(dialog, 2), "image_photo"), "photoes/normal/002_normal.png");
  EXPECT_EQ(picture(item(dialog, 1), "image_photo"), "photoes/normal/001_gray.png");
  EXPECT_FALSE(find(item(dialog, 2), "image_selected")->isVisible());
  EXPECT_TRUE(find(item(dialog, 1), "image_selected")->isVisible());
  EXPECT_TRUE(find(item(dialog, 1), "image_bg_selected")->isVisible());
  EXPECT_FALSE(find(item(dialog, 2), "image_new")->isVisible());

  Node* single = find(dialog, "single_photo_from_csb_name");
  EXPECT_EQ(picture(single, "sp_bg_gray"), "photoes/normal/001_gray.png");
  // The grey picture and its lines are partly transparent; 255 would be opaque.
  EXPECT_EQ(find(single, "sp_bg_gray")->getOpacity(), 200);
  EXPECT_EQ(find(single, "sp_gray_line")->getOpacity(), 100);
  EXPECT_TRUE(piece(dialog, 0)->isVisible());
  EXPECT_TRUE(piece(dialog, 1)->isVisible());
  // Pieces 0 and 1 are placed and therefore visible on the photo. Piece 5 has state 0, so its
  // sprite exists but stays hidden.
  EXPECT_NE(piece(dialog, 0)->getChildByName("piece_shield_alpha"), nullptr);
  EXPECT_FALSE(piece(dialog, 5)->isVisible());
  // Bottom bar: 2 of 16 placed.
  EXPECT_TRUE(find(dialog, "node_bottom_container")->isVisible());
  EXPECT_EQ(text(dialog, "fnt_progress"), "2/16");
  // The percentage is cut, not rounded: 2 / 16 is 12.5 percent and the bar shows 12.
  EXPECT_FLOAT_EQ(dynamic_cast<ui::LoadingBar*>(find(dialog, "loadingbar_1"))->getPercent(), 12.0f);

  // Switching to the complete photo shows it in colour with its introduction.
  const size_t clicks = effectsPlayed("ttllxx_sfx/sound_button_clicked.mp3");
  // The handler is called directly with the list item as its sender, since it reads the photo to
  // show from that item.
  dialog->on_click_switch_photo(item(dialog, 2));
  EXPECT_EQ(effectsPlayed("ttllxx_sfx/sound_button_clicked.mp3"), clicks + 1);
  // Looked up again so that the checks read the node the switch left in the tree, not the pointer
  // taken before it.
  single = find(dialog, "single_photo_from_csb_name");
  EXPECT_EQ(dialog->currentPhoto, 2);
  EXPECT_FALSE(find(single, "node_pieces")->isVisible());
  EXPECT_TRUE(find(single, "sp_bg_normal")->isVisible());
  EXPECT_EQ(picture(single, "sp_bg_normal"), "photoes/normal/002_normal.png");
  auto* intro = dynamic_cast<ui::TextBMFont*>(find(single, "fnt_introduce"));
  EXPECT_TRUE(intro->isVisible());
  EXPECT_EQ(intro->getString(), g->photo_task->of_get_photo_info(2));
  EXPECT_FLOAT_EQ(intro->getLineSpacing(), 25.0f);
  EXPECT_EQ(intro->getTextHorizontalAlignment(), TextHAlignment::CENTER);
  EXPECT_TRUE(find(item(dialog, 2), "image_selected")->isVisible());
  EXPECT_FALSE(find(item(dialog, 1), "image_selected")->isVisible());
  // With all sixteen pieces placed every box is earned, the third one included.
  for (size_t box = 0; box < 3; ++box)
    EXPECT_TRUE(find(find(dialog, "button_box_" + std::to_string(box)), "sprite_box_ok")->isVisible());

  // The coming-soon item keeps the last real photo as the current one.
  dialog->on_click_switch_photo(item(dialog, 999));
  // Only the view changes to coming soon: the bottom bar goes away, but the current photo stays 2
  // because 999 has no progress of its own.
  EXPECT_EQ(dialog->currentPhoto, 2);
  EXPECT_FALSE(find(dialog, "node_bottom_container")->isVisible());
}

TEST_F(PhotoCollect, OpensScrolledToTheCurrentPhoto) {
  // Seven photos and the coming-soon item make the eight items expected below, enough to make the
  // content wider than the list.
  setProgress({{1, states(1, 0)}, {2, states(1, 0)}, {3, states(1, 0)}, {101, states(1, 0)},
               {102, states(1, 0)}, {103, states(1, 0)}, {104, states(1, 0)}});
  DialogPhotoCollect* dialog = open();
  auto* list = dynamic_cast<ui::ListView*>(find(dialog, "listview_top"));
  ASSERT_EQ(list->getItems().size(), 8u);
  EXPECT_FLOAT_EQ(list->getLeftPadding(), 30.0f);
  EXPECT_FLOAT_EQ(list->getRightPadding(), 30.0f);
  EXPECT_FALSE(list->isScrollBarEnabled());
  // Photo 104 (the seventh item) is centred as far as the content allows,
  // which is its right end.
  const float inner = list->getInnerContainerSize().width;
  EXPECT_GT(inner, list->getContentSize().width);
  // The list is scrolled to its end when the content's right edge meets the list's right edge. The
  // container's x is then the list width minus the content width, a negative number.
  EXPECT_FLOAT_EQ(list->getInnerContainerPosition().x, list->getContentSize().width - inner);
  EXPECT_EQ(dialog->currentPhoto, 104);
}

TEST_F(PhotoCollect, APhotoWithoutSixteenStatesLeavesTheMiddleEmpty) {
  setProgress({{1, states(3, 1)}});
  // The states are cut after loading and in memory only, so the dialog meets fifteen of them
  // although the progress file holds sixteen.
  g->photo_task->photos[1].pieces.resize(15);
  // Clears what loading may have logged, so that only lines written while the dialog opens are
  // counted.
  engine::logcapture::clear();
  DialogPhotoCollect* dialog = open();
  EXPECT_EQ(find(dialog, "node_middle_container")->getChildrenCount(), 0u);
  int errors = 0;
  // A line counts only if it holds both the error tag and the function name, and there must be
  // exactly one: the error is reported, and reported once.
  for (const std::string& line : engine::logcapture::lines())
    errors += line.find("[photo_collect_error]") != std::string::npos &&
              line.find("of_init_single_photo") != std::string::npos;
  EXPECT_EQ(errors, 1);
  // The bar still shows what the photo task counts.
  EXPECT_TRUE(find(dialog, "node_bottom_container")->isVisible());
  EXPECT_EQ(text(dialog, "fnt_progress"), "3/16");
}

TEST_F(PhotoCollect, ProgressShowsWholePercentsAndEarnedBoxes) {
  struct Case {
    int placed;
    float percent;
    std::array<bool, 3> boxes;
  };
  // The percentages are cut to whole numbers: 3 / 16 is 18.75 and shows 18, 9 / 16 is 56.25 and
  // shows 56, 15 / 16 is 93.75 and shows 93. Three pieces are enough for the first box and nine
  // for the second, while fifteen do not yet earn the third.
  for (const Case& c : {Case{0, 0, {false, false, false}}, Case{3, 18, {true, false, false}},
                        Case{9, 56, {true, true, false}}, Case{15, 93, {true, true, false}}}) {
    SCOPED_TRACE(c.placed);
    // One waiting piece follows the placed ones, which still fits for fifteen, and it must not
    // count as progress.
    setProgress({{3, states(c.placed, 1)}});
    DialogPhotoCollect* dialog = open();
    EXPECT_FLOAT_EQ(dynamic_cast<ui::LoadingBar*>(find(dialog, "loadingbar_1"))->getPercent(), c.percent);
    EXPECT_EQ(text(dialog, "fnt_progress"), std::to_string(c.placed) + "/16");
    for (size_t box = 0; box < 3; ++box)
      EXPECT_EQ(find(find(dialog, "button_box_" + std::to_string(box)), "sprite_box_ok")->isVisible(), c.boxes[box]);
    // Takes the dialog away so that the next case opens its own on a layer without the previous
    // one.
    dialog->removeFromParentAndCleanup(true);
  }
}

// The order is a static function of the pieces and a time, so this test needs no dialog and no
// fixture. The expected lists pin the generator itself: a different shuffle would fail here even
// if it were just as random.
TEST(PhotoTrayOrder, FewerThanFourKeepOrderElseTheFixedGenerator) {
  struct Case {
    std::vector<int32_t> in;
    double seconds;
    std::vector<int32_t> out;
  };
  const std::vector<int32_t> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  // Three pieces or none come back unchanged whatever the time. From four on the time decides the
  // order, and the same time must give the same order again.
  for (const Case& c : {
           Case{{2, 5, 9}, 7, {2, 5, 9}},
           Case{{}, 7, {}},
           Case{{0, 1, 2, 3}, 1, {3, 1, 2, 0}},
           Case{{0, 1, 2, 3}, 0, {3, 1, 2, 0}},  // a seed of 0 becomes 1
           Case{all, 2147483647.0 + 5, {11, 1, 3, 5, 2, 6, 7, 13, 8, 12, 15, 9, 4, 10, 0, 14}},
           Case{{1, 3, 4, 6, 9, 12, 15}, 1767225600, {4, 12, 15, 3, 6, 9, 1}},
       }) {
    EXPECT_EQ(DialogPhotoCollect::of_tray_order(c.in, c.seconds), c.out) << c.seconds;
  }
}

TEST_F(PhotoCollect, TrayKeepsAscendingOrderBelowFourPieces) {
  std::vector<int32_t> s(16, 0);
  // Three waiting pieces stay below the four from which the tray is shuffled, so they must come
  // out by index as 2, 5, 9.
  s[9] = s[2] = s[5] = 1;
  setProgress({{1, s}});
  DialogPhotoCollect* dialog = open();
  ASSERT_EQ(dialog->tray.size(), 3u);
  const int expected[3] = {2, 5, 9};
  for (size_t k = 0; k < 3; ++k) {
    Sprite* p = piece(dialog, expected[k]);
    // The tray holds the sprites themselves, so comparing pointers shows which piece is in which
    // slot.
    EXPECT_EQ(dialog->tray[k], p);
    // Slots are 180 apart, starting at x = 75, so the three pieces stand at 75, 255 and 435. The y
    // of -120 puts the tray below the photo's origin.
    EXPECT_EQ(p->getPosition(), Vec2(75 + 180 * static_cast<float>(k), -120));
    EXPECT_FLOAT_EQ(p->getScale(), 0.7f);
    EXPECT_TRUE(p->isVisible());
    EXPECT_NE(p->getChildByName("piece_shadow"), nullptr);
    // A waiting piece shows the plain shield and hides the alpha one; once it is placed the two
    // swap.
    EXPECT_TRUE(p->getChildByName("piece_shield")->isVisible());
    EXPECT_FALSE(p->getChildByName("piece_shield_alpha")->isVisible());
  }
}

TEST_F(PhotoCollect, SevenWaitingPiecesShuffleShowFourAndRefillSlotThree) {
  std::vector<int32_t> s(16, 0);
  for (int i : {1, 3, 4, 6, 9, 12, 15}) s[static_cast<size_t>(i)] = 1;
  setProgress({{1, s}});
  DialogPhotoCollect* dialog = open();
  // The same function and the test clock give the expected order. The check that follows pins it
  // to the last case of the table test, so a changed clock fails here and not in the slot checks
  // further down.
  const std::vector<int32_t> order = DialogPhotoCollect::of_tray_order({1, 3, 4, 6, 9, 12, 15}, engine::now());
  ASSERT_EQ(order, (std::vector<int32_t>{4, 12, 15, 3, 6, 9, 1}));  // seeded with the clock
  ASSERT_EQ(dialog->tray.size(), 7u);
  for (size_t k = 0; k < 7; ++k) {
    Sprite* p = piece(dialog, order[k]);
    EXPECT_EQ(dialog->tray[k], p);
    // The first four pieces are shown in their slots. The others stay in the tray in order but are
    // hidden and parked at x = 50000, far outside the screen, until a slot comes free.
    EXPECT_EQ(p->isVisible(), k < 4);
    EXPECT_EQ(p->getPosition(), k < 4 ? Vec2(75 + 180 * static_cast<float>(k), -120) : Vec2(50000, -120));
  }

  // Placing the piece in slot 1 slides the two behind it forward in 0.4 s and
  // brings the fifth into slot 3 in 0.5 s.
  place(dialog, order[1]);
  EXPECT_EQ(dialog->tray.size(), 6u);
  Sprite* fifth = piece(dialog, order[4]);
  EXPECT_TRUE(fifth->isVisible());
  // At 60 frames a second 0.4 s is 24 frames, so after 23 the sliding pieces must still be on
  // their way and after one more they must have arrived.
  frames(23);
  EXPECT_NE(piece(dialog, order[2])->getPosition(), Vec2(255, -120));
  frames(1);
  // The piece in slot 0 lies before the gap and does not move.
  EXPECT_EQ(piece(dialog, order[0])->getPosition(), Vec2(75, -120));
  EXPECT_EQ(piece(dialog, order[2])->getPosition(), Vec2(255, -120));
  EXPECT_EQ(piece(dialog, order[3])->getPosition(), Vec2(435, -120));
  EXPECT_NE(fifth->getPosition(), Vec2(615, -120));
  // Six more frames make 30 in all, the 0.5 s the fifth piece needs to reach slot 3.
  frames(6);
  EXPECT_EQ(fifth->getPosition(), Vec2(615, -120));
  // Four pieces are visible again, so the sixth keeps waiting out of sight.
  EXPECT_FALSE(piece(dialog, order[5])->isVisible());
}

TEST_F(PhotoCollect, SnapsWithinFifteenPointsOnBothAxesAndSavesAtOnce) {
  struct Case {
    float dx, dy;
    bool placed;
  };
  // Each axis is compared by itself and the limit is strict. An offset of 14.9 on both axes is
  // about 21 points away and still snaps, while 15.0 on a single axis is enough to miss.
  for (const Case& c : {Case{14.9f, 14.9f, true}, Case{-14.9f, 14.9f, true}, Case{15.0f, 15.0f, false},
                        Case{15.0f, 0.0f, false}, Case{0.0f, -15.0f, false}}) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    // Written anew for each case, because a case that snaps saves piece 0 as placed. The second
    // waiting piece is the one that remains in the tray afterwards.
    setProgress({{1, states(0, 2)}});
    DialogPhotoCollect* dialog = open();
    Sprite* p = piece(dialog, 0);
    const Vec2 target = dialog->targetPositions[0];
    const Vec2 to = target + Vec2(c.dx, c.dy);
    pickUpAndMove(p, to);
    // Placed (or not) before the finger lifts.
    EXPECT_EQ(savedStates(1)[0], c.placed ? 2 : 1);
    if (c.placed) {
      EXPECT_EQ(p->getPosition(), target);
      EXPECT_EQ(p->getLocalZOrder(), 1);
      // The drag ends with the snap, so the later lift finds no piece to send back to the tray.
      EXPECT_EQ(dialog->draggedPiece, nullptr);
      EXPECT_EQ(dialog->tray.size(), 1u);
      EXPECT_FALSE(p->getChildByName("piece_shadow")->isVisible());
      EXPECT_FALSE(p->getChildByName("piece_shield")->isVisible());
      EXPECT_TRUE(p->getChildByName("piece_shield_alpha")->isVisible());
    } else {
      // The finger's point goes through several coordinate conversions on its way to the piece, so
      // a small rounding error is allowed. A snapped piece takes its target exactly.
      EXPECT_NEAR(p->getPositionX(), to.x, 1e-3);
      EXPECT_NEAR(p->getPositionY(), to.y, 1e-3);
      EXPECT_FLOAT_EQ(p->getScale(), 1.0f);
      // The order is 1 for a placed piece, 2 in the tray and 4 while dragged, so the piece under
      // the finger is drawn above both others.
      EXPECT_EQ(p->getLocalZOrder(), 4);
    }
    lift();
    if (!c.placed) {
      // Back to its slot at the tray scale.
      EXPECT_EQ(p->getPosition(), Vec2(75, -120));
      EXPECT_FLOAT_EQ(p->getScale(), 0.7f);
      EXPECT_EQ(p->getLocalZOrder(), 2);
    }
    // Gives whatever the drop started a second and a half to run before the dialog is taken away.
    frames(90);
    dialog->removeFromParentAndCleanup(true);
  }
}

TEST_F(PhotoCollect, OutsideTheBoundsOnlyTheAllowedAxisFollows) {
  setProgress({{1, states(0, 1)}});
  DialogPhotoCollect* dialog = open();
  Sprite* p = piece(dialog, 0);
  // The piece's centre stays within 20 < x < 750 and -174 < y < 796.
  Finger finger(p);
  // x = 800 is out of range and y = 100 is within it, so the piece moves up but keeps the x = 75
  // of its slot.
  finger.moveTo(Vec2(800, 100));
  EXPECT_EQ(p->getPosition(), Vec2(75, 100));
  // Now x is accepted and y is not. The piece keeps the last accepted y, 100, and does not fall
  // back to the tray's -120.
  finger.moveTo(Vec2(300, -400));
  EXPECT_EQ(p->getPosition(), Vec2(300, 100));
  finger.moveTo(Vec2(10, 900));
  EXPECT_EQ(p->getPosition(), Vec2(300, 100));
  // One point inside both limits is accepted, so the bounds are tested right at their edge.
  finger.moveTo(Vec2(749, -173));
  EXPECT_EQ(p->getPosition(), Vec2(749, -173));
  lift();
  EXPECT_EQ(p->getPosition(), Vec2(75, -120));
}

TEST_F(PhotoCollect, SwitchingIsRefusedWhileDragging) {
  setProgress({{2, states(16, 0)}, {1, states(0, 2)}});
  DialogPhotoCollect* dialog = open();
  // The helper leaves the finger down, so the drag is still going on when the switch is asked for.
  pickUpAndMove(piece(dialog, 0), Vec2(300, 300));
  dialog->on_click_switch_photo(item(dialog, 2));
  EXPECT_EQ(dialog->currentPhoto, 1);
  lift();
  // The same call works once the finger is up, which shows that only the drag held it back.
  dialog->on_click_switch_photo(item(dialog, 2));
  EXPECT_EQ(dialog->currentPhoto, 2);
}

// No more than one gift is shown at a time: opening another box's preview hides the first, and a
// second press on the same box hides its own.
TEST_F(PhotoCollect, GiftPreviewsToggleAndHide) {
  setProgress({{1, states(0, 1)}});
  DialogPhotoCollect* dialog = open();
  Node* boxes[3];
  Node* gifts[3];
  for (int i = 0; i < 3; ++i) {
    boxes[i] = find(dialog, "button_box_" + std::to_string(i));
    gifts[i] = find(boxes[i], "sprite_gift_" + std::to_string(i));
  }
  ASSERT_TRUE(engine::test::tapNode(boxes[1]));
  EXPECT_TRUE(gifts[1]->isVisible());
  ASSERT_TRUE(engine::test::tapNode(boxes[0]));
  EXPECT_TRUE(gifts[0]->isVisible());
  EXPECT_FALSE(gifts[1]->isVisible());
  ASSERT_TRUE(engine::test::tapNode(boxes[0]));
  EXPECT_FALSE(gifts[0]->isVisible());
  ASSERT_TRUE(engine::test::tapNode(boxes[2]));
  // Called directly as the shield's handler. The preview of box 2 was opened just before so that
  // there is something to hide.
  dialog->on_click_shield();
  EXPECT_FALSE(gifts[2]->isVisible());
  ASSERT_TRUE(engine::test::tapNode(boxes[2]));
  // Any touch on the photo area hides them too.
  engine::test::tap(engine::test::viewPointFor(Vec2(540, 1000)));
  EXPECT_FALSE(gifts[2]->isVisible());
}

TEST_F(PhotoCollect, HelpOpensAndItsPanelClosesIt) {
  DialogPhotoCollect* dialog = open();
  Node* container = find(dialog, "node_help_container");
  ASSERT_TRUE(engine::test::tapNode(find(dialog, "button_help")));
  ASSERT_EQ(container->getChildrenCount(), 1u);
  ASSERT_TRUE(engine::test::tapNode(find(container, "Panel_1")));
  // Closing removes the help from its container, so opening it again starts from an empty one.
  EXPECT_EQ(container->getChildrenCount(), 0u);
}

TEST_F(PhotoCollect, ClosePlaysItsAnimationThenLeaves) {
  setProgress({{1, states(0, 1)}});
  DialogPhotoCollect* dialog = open();
  frames(20);
  const size_t clicks = effectsPlayed("ttllxx_sfx/sound_button_clicked.mp3");
  ASSERT_TRUE(engine::test::tapNode(find(dialog, "button_close")));
  EXPECT_EQ(effectsPlayed("ttllxx_sfx/sound_button_clicked.mp3"), clicks + 1);
  // No piece is placed while the screen closes: its award would be lost.
  place(dialog, 0);
  // The piece keeps its waiting state in the file, so it can still be placed the next time the
  // collection opens.
  EXPECT_EQ(savedStates(1)[0], 1);
  // Frames 30 to 60 of the closing range.
  frames(29);
  EXPECT_TRUE(onLayer(dialog));
  EXPECT_EQ(g->open_dialogs, 1);
  frames(1);
  EXPECT_FALSE(onLayer(dialog));
  EXPECT_EQ(g->open_dialogs, 0);
  // The count stays at 0 afterwards. Closing a second time would take it below zero.
  frames(2);
  EXPECT_EQ(g->open_dialogs, 0);
}

TEST_F(PhotoCollect, WithoutACloseAnimationCloseLeavesAtOnce) {
  const std::string file = "csb/tamber_ui_photocollect/node_photo_collect.csb";
  std::string scene = FileUtils::getInstance()->getStringFromFile(file);
  const std::string close = "\"name\": \"close\"";
  // The scene is edited as text, so the search must match its spacing exactly. Without this check
  // a changed scene would pass npos to replace, which throws.
  ASSERT_NE(scene.find(close), std::string::npos);
  scene.replace(scene.find(close), close.size(), "\"name\": \"closing\"");
  // The edited copy goes into the test's own folder, which is searched first, so the shared asset
  // stays as it is.
  writeAsset(file, scene);
  DialogPhotoCollect* dialog = open();
  ASSERT_TRUE(engine::test::tapNode(find(dialog, "button_close")));
  // No frame runs between the press and this check: without the animation there is nothing to wait
  // for.
  EXPECT_FALSE(onLayer(dialog));
  EXPECT_EQ(g->open_dialogs, 0);
}

TEST_F(PhotoCollect, AMissingSceneFileLeavesNothingOpen) {
  writeAsset("csb/tamber_ui_photocollect/node_photo_collect.csb", "not json");
  DialogPhotoCollect* dialog = open();
  // The caller still gets a dialog object, but an empty one that does not count as open.
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getChildrenCount(), 0u);
  EXPECT_EQ(g->open_dialogs, 0);
}

}  // namespace
