// The competition: start with bots from the name list, place, time gains,
// the rubber band, gains after the player's levels, the reward and the
// record.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>

#include "EventsWorld.h"
#include "engine/Log.h"

namespace {

using eventstest::EventsTest;
using eventstest::kDay;
using eventstest::kT0;

// Name of the competition's record, used to compare what was saved and to plant records written by
// hand.
const char* const kFile = "_qqq_rrr_wwww_zzz_1213";

// The default chance of 100 lets the bot's roll succeed, and a chance of 0 makes it fail. Avatar
// and country keep the defaults of RankPlayer, which the record test sees as 1 and us.
RankPlayer bot(const std::string& name, int32_t score, int64_t stepSeconds = 4800, int64_t lastUpdate = kT0,
               int64_t chance = 100) {
  RankPlayer b;
  b.name = name;
  b.score = score;
  b.stepSeconds = stepSeconds;
  b.lastUpdate = lastUpdate;
  b.chance = chance;
  return b;
}

bool sortedByScore(const std::vector<RankPlayer>& bots) {
  // The comparison is strict, as is_sorted requires, so bots with equal scores may stand in either
  // order.
  return std::is_sorted(bots.begin(), bots.end(),
                        [](const RankPlayer& a, const RankPlayer& b) { return a.score > b.score; });
}

class RankTaskTest : public EventsTest {
 protected:
  // A running competition started at kT0 with the given bots.
  void running(std::vector<RankPlayer> bots, int32_t myScore = 0, int64_t levelsScored = 0) {
    // The fields are set by hand, not through of_start, so the name list plays no part and the
    // bots are exactly those given. A large levelsScored puts the player far over the pace, which
    // keeps the rubber band out of tests about other gains.
    rank.state = 1;
    rank.startTime = kT0;
    rank.endTime = kT0 + 2 * kDay;
    rank.nextStartTime = kT0 + 3 * kDay;
    rank.myScore = myScore;
    rank.levelsScored = levelsScored;
    rank.bots = std::move(bots);
  }
};

TEST_F(RankTaskTest, StartsFromLevelFiftyAndNotAgainUntilTheRewardAndADay) {
  // The level limit sits in is_can_start. of_start does not repeat it: another test here starts a
  // competition at level 30.
  EXPECT_FALSE(rank.is_can_start(49));
  EXPECT_TRUE(rank.is_can_start(50));
  rank.of_start(50);
  EXPECT_EQ(rank.state, 1);
  EXPECT_FALSE(rank.is_can_start(60));
  EXPECT_TRUE(rank.is_running());
  EXPECT_FALSE(rank.is_finished());

  // The end second still belongs to the competition. Asking for the reward now gives an empty text
  // and leaves the state at 1, so an early request does not use the reward up.
  setNow(kT0 + 2 * kDay);
  EXPECT_TRUE(rank.is_running());
  EXPECT_EQ(rank.of_get_award(), "");
  EXPECT_EQ(rank.state, 1);

  setNow(kT0 + 2 * kDay + 1);
  EXPECT_FALSE(rank.is_running());
  EXPECT_TRUE(rank.is_finished());
  EXPECT_FALSE(rank.is_can_start(60));
  EXPECT_NE(rank.of_get_award(), "");
  EXPECT_EQ(rank.state, 0);
  // Taking the reward sets the next start to one day after that moment: two days and one second,
  // plus a day. This replaces the three days from the start that of_start had set.
  EXPECT_EQ(rank.nextStartTime, kT0 + 3 * kDay + 1);
  EXPECT_FALSE(rank.is_can_start(60));
  setNow(kT0 + 3 * kDay + 1);
  EXPECT_TRUE(rank.is_can_start(60));
}

TEST_F(RankTaskTest, SampleNameListGivesFortyNineBots) {
  for (int64_t competition : {1, 2, 3}) {
    SCOPED_TRACE(competition);
    // of_start adds one to the count, so it is set one lower to reach competitions 1, 2 and 3.
    rank.competitionCount = competition - 1;
    rank.pendingPoints = 4;
    rank.of_start(64);
    EXPECT_EQ(rank.competitionCount, competition);
    EXPECT_EQ(rank.kind, "line");
    EXPECT_EQ(rank.startTime, kT0);
    EXPECT_EQ(rank.endTime, kT0 + 2 * kDay);
    EXPECT_EQ(rank.nextStartTime, kT0 + 3 * kDay);
    EXPECT_EQ(rank.startLevel, 64);
    EXPECT_EQ(rank.lastLevel, 64);
    EXPECT_EQ(rank.levelsScored, 0);
    EXPECT_EQ(rank.myScore, 0);
    // Points still pending from before the start are kept, while the score and the levels scored
    // begin at zero.
    EXPECT_EQ(rank.pendingPoints, 4);
    ASSERT_EQ(rank.bots.size(), 49u);
    EXPECT_TRUE(sortedByScore(rank.bots));

    // The first two competitions have slower bots. The quickest step is 7200 seconds there and
    // 4800 from the third on.
    int64_t base = competition <= 2 ? 7200 : 4800;
    std::set<int64_t> steps, expected;
    std::set<std::string> names;
    for (size_t i = 0; i < rank.bots.size(); ++i) {
      const RankPlayer& b = rank.bots[i];
      steps.insert(b.stepSeconds);
      // Steps grow by 300 seconds per bot, so with a base of 7200 they run from 7200 to 7200 + 48
      // * 300 = 21600. They are compared as sets because the list is sorted by score, which loses
      // the order of the steps.
      expected.insert(base + 300 * static_cast<int64_t>(i));
      names.insert(b.name);
      EXPECT_GE(b.score, 0);
      EXPECT_LE(b.score, 29);
      EXPECT_GE(b.chance, 50);
      EXPECT_LE(b.chance, 99);
      EXPECT_EQ(b.lastUpdate, kT0);
      EXPECT_TRUE(b.avatar == "1" || b.avatar == "2") << b.avatar;
      EXPECT_EQ(b.country.size(), 2u);
    }
    EXPECT_EQ(steps, expected);
    // As many different names as bots means that no name was used twice.
    EXPECT_EQ(names.size(), 49u);
  }
}

TEST_F(RankTaskTest, NameListLinesThatGiveNoBot) {
  useAssets("short");
  rank.of_start(50);
  std::set<std::string> names;
  for (const RankPlayer& b : rank.bots) names.insert(b.name);
  // Blanks stripped; lines under four characters or under three pieces skipped.
  EXPECT_EQ(names, (std::set<std::string>{"AnnMarie", "Bo", "Kai", "x"}));
  for (const RankPlayer& b : rank.bots) {
    if (b.name == "Bo") {
      EXPECT_EQ(b.country, "se");
    }
  }
}

TEST_F(RankTaskTest, NoCompetitionWithoutComputerPlayers) {
  for (const char* folder : {"nokey", "nobots", "missing"}) {
    SCOPED_TRACE(folder);
    if (std::string(folder) == "missing") {
      // Replacing the search paths with the writable folder alone leaves the name list nowhere to
      // be found. The other two cases put a folder with a list of its own in front.
      engine::FileUtils::getInstance()->setSearchPaths({writable()});
    } else {
      useAssets(folder);
    }
    engine::logcapture::clear();
    // Each folder gets a new task, so nothing from an earlier round can hide a change. The count
    // of 3 must survive, since a start that fails is not a competition.
    RankTask r;
    r.competitionCount = 3;
    r.of_start(50);
    EXPECT_EQ(r.state, 0);
    EXPECT_EQ(r.competitionCount, 3);
    EXPECT_TRUE(r.bots.empty());
    EXPECT_TRUE(r.is_can_start(50));
    // A failed start writes no record, and is_can_start stays true so that it can be tried again.
    EXPECT_EQ(readFile(kFile), "");
    EXPECT_TRUE(engine::logcapture::contains("rank: no competition started"));
  }
}

TEST_F(RankTaskTest, PlaceCountsBotsStrictlyAhead) {
  struct Case {
    int32_t myScore;
    int64_t place;
  };
  // Places count from 0. A score of 90 ties with the best bot and still leads, 50 has only that
  // bot ahead, and 49 has three ahead.
  const Case cases[] = {{100, 0}, {90, 0}, {89, 1}, {50, 1}, {49, 3}, {0, 3}};
  running({bot("a", 90), bot("b", 50), bot("c", 50)});
  for (const auto& c : cases) {
    rank.myScore = c.myScore;
    EXPECT_EQ(rank.of_get_my_rank(), c.place) << c.myScore;
  }
  rank.bots.clear();
  EXPECT_EQ(rank.of_get_my_rank(), 0);
}

TEST_F(RankTaskTest, TimeGainsOneFewerThanTheWholeStepsElapsed) {
  // Far ahead of pace and of every bot: no rubber band.
  running({bot("a", 10, 4800, kT0)}, 0, 1000);
  rank.myScore = 1000;

  // At 9599 seconds only one whole step has passed, and one fewer than that is no gain. The bot's
  // update time moves to now all the same, so those seconds don't count towards a later gain.
  setNow(kT0 + 2 * 4800 - 1);
  rank.of_update_players(false, 60);
  EXPECT_EQ(rank.bots[0].score, 10);
  EXPECT_EQ(rank.bots[0].lastUpdate, kT0 + 2 * 4800 - 1);

  rank.bots[0].lastUpdate = kT0;
  setNow(kT0 + 2 * 4800);
  // The expected gain is drawn first from the same seed, then the seed is set again so that the
  // code under test sees the same numbers. Two steps give a single gain from 0 to 27. An extra or
  // missing call to rand in the task would break this match.
  std::srand(99);
  std::rand();  // the roll
  int32_t gain = std::rand() % 28;
  std::srand(99);
  rank.of_update_players(false, 60);
  EXPECT_EQ(rank.bots[0].score, 10 + gain);
  EXPECT_EQ(rank.bots[0].lastUpdate, kT0 + 2 * 4800);
}

TEST_F(RankTaskTest, FailedRollLeavesTheBotUntouched) {
  // With a chance of 0 the roll fails, and the update time stays where it was. The day that passed
  // therefore still counts when a later roll succeeds.
  running({bot("a", 10, 4800, kT0, 0)}, 1000, 1000);
  setNow(kT0 + kDay);
  rank.of_update_players(false, 60);
  EXPECT_EQ(rank.bots[0].score, 10);
  EXPECT_EQ(rank.bots[0].lastUpdate, kT0);
}

TEST_F(RankTaskTest, TimeGainsStopAtTheEnd) {
  // Time counts only up to the end. The first bot has no step left and the second exactly one,
  // which by the rule of one fewer gives nothing either.
  running({bot("a", 10, 4800, kT0 + 2 * kDay), bot("b", 20, 4800, kT0 + 2 * kDay - 4800)}, 1000, 1000);
  setNow(kT0 + 5 * kDay);
  rank.of_update_players(true, 60);
  // Index 0 is now the bot that was second, because the update sorts the list by score.
  EXPECT_EQ(rank.bots[0].score, 20);  // one step before the end: no gain
  EXPECT_EQ(rank.bots[1].score, 10);
  // The update time is set to now, three days past the end, and not to the end itself. The true
  // passed above also had the record saved, as the load below shows.
  EXPECT_EQ(rank.bots[0].lastUpdate, kT0 + 5 * kDay);
  RankTask loaded;
  loaded.of_load();
  EXPECT_EQ(loaded.bots[0].lastUpdate, kT0 + 5 * kDay);
}

TEST_F(RankTaskTest, RubberBandKeepsOneBotJustAheadOfALeadingPlayer) {
  // This start at level 30 works because of_start leaves the level limit to its caller.
  rank.of_start(30);
  setNow(kT0 + kDay);
  rank.myScore = 500;  // leading, 10 levels where the pace is 20
  rank.levelsScored = 10;
  rank.of_update_players(false, 30);
  ASSERT_EQ(rank.bots.size(), 49u);
  // One bot is lifted to the player's 500 plus 10 to 59. The rest stay below 500, so the player
  // falls from place 0 to place 1 and no further.
  EXPECT_GE(rank.bots[0].score, 510);
  EXPECT_LE(rank.bots[0].score, 559);
  for (size_t i = 1; i < rank.bots.size(); ++i) {
    EXPECT_LT(rank.bots[i].score, 500);
    EXPECT_GE(rank.bots[i].score, 150);  // 0.3 of the player's score at least
  }
  EXPECT_EQ(rank.of_get_my_rank(), 1);
}

TEST_F(RankTaskTest, RubberBandByPlace) {
  struct Case {
    int64_t place;      // the player's place before
    int64_t scored;     // levels scored, one day in at level 30 (pace 20)
    int64_t placeAfter;
  };
  // The pace is 20 levels here, so 0.9 of it is 18 and 0.8 is 16. Each limit is tried once exactly
  // and once a level below, to show that reaching it is enough.
  const Case cases[] = {
      {3, 17, 6},    // below 0.9 of the pace: six bots ahead
      {3, 18, 3},    // at 0.9: unchanged
      {8, 15, 11},   // below 0.8: eleven ahead
      {8, 16, 8},    // at 0.8: unchanged
      {12, 0, 12},   // further back: unchanged
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    std::vector<RankPlayer> bots;
    // A chance of 0 and an update time of now shut out time gains, so a change of place can come
    // only from the rubber band.
    for (int i = 0; i < 20; ++i) bots.push_back(bot("b" + std::to_string(i), 2000 - 10 * i, 4800, kT0 + kDay, 0));
    // Adding 5 puts the player between two bots and avoids ties. Place 3 gives 1975, behind 2000,
    // 1990 and 1980 and ahead of 1970.
    running(bots, 2000 - 10 * static_cast<int32_t>(c.place) + 5, c.scored);
    setNow(kT0 + kDay);
    rank.of_update_players(false, 30);
    EXPECT_EQ(rank.of_get_my_rank(), c.placeAfter);
  }
}

TEST_F(RankTaskTest, ScoreOfALevelAndTheBotsAnswer) {
  running({bot("a", 5, 4800, kT0), bot("b", 3, 4800, kT0)}, 0, 0);
  setNow(kT0 + 60);
  rank.of_add_score(12, 61);
  EXPECT_EQ(rank.myScore, 12);
  // A level that brings points counts as one scored level. The level passed along becomes
  // lastLevel.
  EXPECT_EQ(rank.levelsScored, 1);
  EXPECT_EQ(rank.lastLevel, 61);
  EXPECT_TRUE(sortedByScore(rank.bots));
  // Both bots end at the present time, though 60 seconds are far less than one step of 4800.
  for (const RankPlayer& b : rank.bots) EXPECT_EQ(b.lastUpdate, kT0 + 60);
  // of_add_score saves the record by itself, so a new task finds the score and both bots.
  RankTask loaded;
  loaded.of_load();
  EXPECT_EQ(loaded.myScore, 12);
  EXPECT_EQ(loaded.bots.size(), 2u);
}

TEST_F(RankTaskTest, NoPointsLetBotsGainUpToFourBeforeTheEndAndNothingAfter) {
  std::vector<RankPlayer> bots;
  // The update time equals now, so time gains add nothing and the differences measured below are
  // the bots' answer alone.
  for (int i = 0; i < 30; ++i) bots.push_back(bot("b" + std::to_string(i), 100, 4800, kT0 + kDay));
  running(bots, 0, 1000);
  setNow(kT0 + kDay);
  rank.of_add_score(0, 60);
  // A call without points does not count as a scored level.
  EXPECT_EQ(rank.levelsScored, 1000);
  std::set<int32_t> gains;
  for (const RankPlayer& b : rank.bots) {
    EXPECT_GE(b.score, 100);
    EXPECT_LE(b.score, 104);
    gains.insert(b.score - 100);
  }
  // Thirty bots make it next to impossible that they all draw the same gain, so a fixed gain would
  // show up here.
  EXPECT_GT(gains.size(), 1u);

  // Scores go back to 100 and the update time to the end, which leaves no time gain to collect.
  // After the end the bots don't answer, but their update time still moves on.
  for (RankPlayer& b : rank.bots) b.score = 100, b.lastUpdate = kT0 + 2 * kDay;
  setNow(kT0 + 3 * kDay);
  rank.of_add_score(0, 60);
  for (const RankPlayer& b : rank.bots) {
    EXPECT_EQ(b.score, 100);
    EXPECT_EQ(b.lastUpdate, kT0 + 3 * kDay);
  }
}

TEST_F(RankTaskTest, GainCapAtFullPaceDependsOnLeading) {
  struct Case {
    const char* what;
    int32_t botScore;
    int32_t cap;
  };
  // 25 points: small cap 15, big cap 35.
  const Case cases[] = {{"second place", 1000, 15}, {"leading", 10, 35}};
  // The player starts at 0 and gets 25 points, so the bot with 10 is overtaken only by this call.
  // The cap of 35 therefore depends on the place after the points are added.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    running({bot("a", c.botScore, 4800, kT0 + kDay)}, 0, 40);  // pace one day in: 20
    setNow(kT0 + kDay);
    // Draws: the roll of the time gains, the roll and the gain of the answer.
    unsigned seed = 0;
    int r3 = 0;
    // Looks for a seed whose third number gives different remainders for 15 and 35. With equal
    // remainders the test would pass whichever cap was used.
    for (seed = 1; seed < 1000; ++seed) {
      std::srand(seed);
      std::rand();
      std::rand();
      r3 = std::rand();
      if (r3 % 15 != r3 % 35) break;
    }
    std::srand(seed);
    rank.of_add_score(25, 60);
    EXPECT_EQ(rank.bots[0].score, c.botScore + r3 % c.cap);
  }
}

TEST_F(RankTaskTest, RewardByFinalPlace) {
  struct Case {
    int32_t myScore;
    const char* award;
  };
  // The bots hold 120 down to 109. A score of 119 has one bot ahead, 118 two, 117 three, 111 nine
  // and 110 ten. The rewards thus change at places 0, 1, 2, 3 and 10, and the rows for 117 and 111
  // mark both ends of one band.
  const Case cases[] = {
      {1000, "life_unlimited,12;coin_big,300;beforelineline,2;beforebombbomb,2;beforesame,2"},
      {119, "life_unlimited,6;coin_big,300;beforelineline,2;beforebombbomb,2"},
      {118, "life_unlimited,6;coin_big,200;beforelineline,1;beforebombbomb,1"},
      {117, "life_unlimited,3;coin_big,200"},
      {111, "life_unlimited,3;coin_big,200"},
      {110, "life_unlimited,1;coin_little,50"},
      {0, "life_unlimited,1;coin_little,50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.myScore);
    std::vector<RankPlayer> bots;
    for (int i = 0; i < 12; ++i) bots.push_back(bot("b" + std::to_string(i), 120 - i));
    running(bots, c.myScore);
    setNow(kT0 + 2 * kDay + 50);
    EXPECT_EQ(rank.of_get_award(), c.award);
    EXPECT_EQ(rank.state, 0);
    // The day of waiting runs from the moment the reward is taken, here 50 seconds after the end.
    EXPECT_EQ(rank.nextStartTime, kT0 + 3 * kDay + 50);
    // The first call set the state to 0, so the same reward can't be taken twice.
    EXPECT_EQ(rank.of_get_award(), "");
  }
}

TEST_F(RankTaskTest, RecordSavesAndLoads) {
  running({bot("Mia", 40, 7500, kT0 + 10, 77), bot("Leo", 12, 7200, kT0, 50)}, 25, 2);
  rank.bots[0].avatar = "2";
  rank.bots[0].country = "de";
  rank.competitionCount = 3;
  rank.startLevel = 60;
  rank.lastLevel = 62;
  rank.numbersA = {3, 7};
  rank.of_save();
  // The exact text pins the format: each value stands between two copies of its tag. Bot lines
  // hold name, avatar, country, score, step, update time and chance in that order. The number list
  // ends with a comma, and an empty list leaves its two tags side by side. A change here would
  // make records already saved unreadable.
  EXPECT_EQ(readFile(kFile),
            "[_xxxx_mmm_pppp_kkk_1124]3[_xxxx_mmm_pppp_kkk_1124]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1126]1[_xxxx_mmm_pppp_kkk_1126]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1127]line[_xxxx_mmm_pppp_kkk_1127]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1169]25[_xxxx_mmm_pppp_kkk_1169]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1142]1767225600[_xxxx_mmm_pppp_kkk_1142]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1166]1767398400[_xxxx_mmm_pppp_kkk_1166]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1150]1767484800[_xxxx_mmm_pppp_kkk_1150]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1165]Mia,2,de,40,7500,1767225610,77\nLeo,1,us,12,7200,1767225600,50\n"
            "[_xxxx_mmm_pppp_kkk_1165]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1137]3,7,[_xxxx_mmm_pppp_kkk_1137]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1171][_xxxx_mmm_pppp_kkk_1171]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1167]60[_xxxx_mmm_pppp_kkk_1167]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1170]2[_xxxx_mmm_pppp_kkk_1170]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1138]62[_xxxx_mmm_pppp_kkk_1138]\r\n\n");

  RankTask loaded;
  loaded.of_load();
  EXPECT_EQ(loaded.competitionCount, 3);
  EXPECT_EQ(loaded.state, 1);
  EXPECT_EQ(loaded.kind, "line");
  EXPECT_EQ(loaded.myScore, 25);
  EXPECT_EQ(loaded.startTime, kT0);
  EXPECT_EQ(loaded.endTime, kT0 + 2 * kDay);
  EXPECT_EQ(loaded.nextStartTime, kT0 + 3 * kDay);
  EXPECT_EQ(loaded.startLevel, 60);
  EXPECT_EQ(loaded.levelsScored, 2);
  EXPECT_EQ(loaded.lastLevel, 62);
  EXPECT_EQ(loaded.numbersA, (std::vector<int32_t>{3, 7}));
  EXPECT_TRUE(loaded.numbersB.empty());
  ASSERT_EQ(loaded.bots.size(), 2u);
  const RankPlayer& m = loaded.bots[0];
  EXPECT_EQ(m.name, "Mia");
  EXPECT_EQ(m.avatar, "2");
  EXPECT_EQ(m.country, "de");
  EXPECT_EQ(m.score, 40);
  EXPECT_EQ(m.stepSeconds, 7500);
  EXPECT_EQ(m.lastUpdate, kT0 + 10);
  EXPECT_EQ(m.chance, 77);
  EXPECT_EQ(loaded.bots[1].name, "Leo");
}

TEST_F(RankTaskTest, BrokenRecords) {
  RankTask fresh;
  // This text of nine characters leaves the defaults in place, including the kind, unlike the
  // longer broken record below.
  writeFile(kFile, "[_x]1[_x]");
  fresh.of_load();
  EXPECT_EQ(fresh.state, 0);
  EXPECT_EQ(fresh.kind, "line");

  // Short bot lines and blank lines skipped, empty list pieces skipped, the
  // record cut after the list.
  writeFile(kFile,
            "[_xxxx_mmm_pppp_kkk_1126]1[_xxxx_mmm_pppp_kkk_1126]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1169]9x[_xxxx_mmm_pppp_kkk_1169]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1165]\n"
            "Mia,2,de,40,7500,1767225610,77\n\n"
            "Short,1,us,5\n"
            "Leo,1,us,12,7200,1767225600,50,extra\n"
            "[_xxxx_mmm_pppp_kkk_1165]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1137],4,,x5,[_xxxx_mmm_pppp_kkk_1137]\r\n\n"
            "[_xxxx_mmm_pppp_kkk_1171]1,2");
  RankTask broken;
  broken.of_load();
  EXPECT_EQ(broken.state, 1);
  // A number is read up to the first character that is not a digit, so 9x gives 9.
  EXPECT_EQ(broken.myScore, 9);
  // In a record that is read, a missing field becomes empty or zero and does not keep its default.
  EXPECT_EQ(broken.kind, "");
  EXPECT_EQ(broken.endTime, 0);
  ASSERT_EQ(broken.bots.size(), 2u);
  EXPECT_EQ(broken.bots[0].name, "Mia");
  EXPECT_EQ(broken.bots[1].name, "Leo");
  // The eighth piece of this line is ignored, and the chance comes from the seventh.
  EXPECT_EQ(broken.bots[1].chance, 50);
  // The pieces of the list are an empty one, 4, another empty one and x5. Empty ones are dropped,
  // but x5 has no leading digit and counts as 0.
  EXPECT_EQ(broken.numbersA, (std::vector<int32_t>{4, 0}));
  // The opening tag has no closing partner, so its numbers are not taken.
  EXPECT_TRUE(broken.numbersB.empty());
  // State 1 with an end time of 0 reads as a competition long over, so the reward can still be
  // claimed. The player's 9 points lie behind 40 and 12, which gives place 2.
  EXPECT_TRUE(broken.is_finished());
  EXPECT_EQ(broken.of_get_award(), "life_unlimited,6;coin_big,200;beforelineline,1;beforebombbomb,1");
}

TEST_F(RankTaskTest, HandEditedBotsNeitherStallNorWrap) {
  // Steps of one second since the epoch, and a score at the top of its range.
  running({bot("a", INT32_MAX - 3, 1, 0), bot("b", 0, 1, 0)}, 1000, 1000);
  // Both bots were last updated at second 0, so more than 1.7 billion steps have passed. Playing
  // them out one by one would stall the game.
  setNow(kT0 + kDay);
  rank.of_update_players(false, 60);
  // The score started 3 below the limit and stops there, because going past it would overflow a
  // signed integer.
  EXPECT_EQ(rank.bots[0].score, INT32_MAX);
  EXPECT_GT(rank.bots[1].score, 0);
  // The bound is what 172800 steps of one second, two days' worth, could give at under 28 each:
  // 4838400. It holds only if the number of gains is limited.
  EXPECT_LT(rank.bots[1].score, 2 * kDay * 28);
}

TEST_F(RankTaskTest, HandEditedCountersStayAtTheTopOfTheirRange) {
  // The level counter is already at its limit, so one more level must leave it alone. The score is
  // not affected and still grows from 1000 to 1030.
  running({bot("a", 5000), bot("b", 0)}, 1000, INT64_MAX);
  rank.of_add_score(30, 60);
  EXPECT_EQ(rank.levelsScored, INT64_MAX);
  EXPECT_EQ(rank.myScore, 1030);

  RankTask next;
  next.competitionCount = INT64_MAX;
  next.of_start(50);
  EXPECT_EQ(next.competitionCount, INT64_MAX);
  // A count at its limit does not keep the competition from starting.
  EXPECT_FALSE(next.bots.empty());
}

}  // namespace
