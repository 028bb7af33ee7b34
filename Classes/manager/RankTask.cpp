// The competition: its start with bots drawn from the name list, the bots'
// progress (time gains, gains after the player's levels, the rubber band that
// keeps them near the player), the place, the reward and the record.
#include "manager/RankTask.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "base/PF.h"
#include "base/Saturated.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"

namespace {

const char* const kRecordFile = "_qqq_rrr_wwww_zzz_1213";
const char* const kCompetitionCount = "_xxxx_mmm_pppp_kkk_1124";
const char* const kState = "_xxxx_mmm_pppp_kkk_1126";
const char* const kKind = "_xxxx_mmm_pppp_kkk_1127";
const char* const kMyScore = "_xxxx_mmm_pppp_kkk_1169";
const char* const kStartTime = "_xxxx_mmm_pppp_kkk_1142";
const char* const kEndTime = "_xxxx_mmm_pppp_kkk_1166";
const char* const kNextStartTime = "_xxxx_mmm_pppp_kkk_1150";
const char* const kBots = "_xxxx_mmm_pppp_kkk_1165";
const char* const kNumbersA = "_xxxx_mmm_pppp_kkk_1137";
const char* const kNumbersB = "_xxxx_mmm_pppp_kkk_1171";
const char* const kStartLevel = "_xxxx_mmm_pppp_kkk_1167";
const char* const kLevelsScored = "_xxxx_mmm_pppp_kkk_1170";
const char* const kLastLevel = "_xxxx_mmm_pppp_kkk_1138";

const char* const kNameList = "config/xml_name_list.plist";
const char* const kNameListKey = "list_names";

constexpr int64_t kDay = 86400;
constexpr int64_t kLength = 2 * kDay;
constexpr size_t kMaxBots = 49;

// Scores come from a file a player can edit; sums never wrap.
int32_t add32(int32_t a, int64_t b) { return Saturated::to_int32(static_cast<int64_t>(a) + b); }

// Puts a comma after each number, the last one too: 3 and 7 become "3,7,".
std::string numberList(const std::vector<int32_t>& numbers) {
  std::string out;
  for (int32_t n : numbers) out += PF::tostring(n) + ",";
  return out;
}

// Skips empty pieces, so the comma that numberList leaves at the end adds no number.
std::vector<int32_t> parseNumberList(const std::string& text) {
  std::vector<int32_t> out;
  for (const std::string& piece : PF::spilt(text, ","))
    if (!piece.empty()) out.push_back(PF::to_int32(piece));
  return out;
}

// Levels a day the bots expect of the player at this level.
int64_t levelsPerDay(int64_t level) {
  if (level <= 100) return 20;
  if (level <= 200) return 18;
  return 16;
}

// Whole levels expected after the elapsed seconds: at 20 a day, 43200 seconds give 10. It
// multiplies before dividing so that parts of a day count; when the product overflows, the largest
// quotient of the matching sign stands in.
int64_t fullPace(int64_t elapsed, int64_t perDay) {
  int64_t product;
  if (__builtin_mul_overflow(elapsed, perDay, &product)) return elapsed < 0 ? INT64_MIN / kDay : INT64_MAX / kDay;
  return product / kDay;
}

// The same pace times a fraction, cut toward zero: 43200 seconds at 20 a day and 0.9 give 9. The
// limits come before the cast because converting a double outside the int64_t range is undefined.
int64_t partPace(int64_t elapsed, int64_t perDay, double fraction) {
  double v = static_cast<double>(perDay) * fraction * static_cast<double>(elapsed) / 86400.0;
  if (v >= 9.2e18) return INT64_MAX;
  if (v <= -9.2e18) return INT64_MIN;
  return static_cast<int64_t>(v);
}

// A fraction in [0, 1) of the player's score, the factor in single precision.
int32_t shareOf(int32_t score, float base, float spread) {
  // With base 0.3 and spread 0.7, a score of 100 gives 30 to 99; the random part stays below 1.
  double u = static_cast<double>(std::rand() % 10000) / 10000.0;
  float factor = base + spread * static_cast<float>(u);
  return static_cast<int32_t>(static_cast<float>(score) * factor);
}

int32_t aheadOf(int32_t score) { return add32(score, std::rand() % 50 + 10); }

// of_get_my_rank reads the place from the position, so a change of scores has to end with this
// sort.
void sortBots(std::vector<RankPlayer>& bots) {
  std::stable_sort(bots.begin(), bots.end(),
                   [](const RankPlayer& a, const RankPlayer& b) { return a.score > b.score; });
}

}  // namespace

// Level 50 is the first that qualifies. The state stays 1 until the reward is collected, so a
// finished competition still blocks the next one.
bool RankTask::is_can_start(int32_t level) { return state != 1 && PF::now_seconds() >= nextStartTime && level > 49; }

// Draws the bots completely before it touches a field, so both early returns leave the previous
// competition and its record as they were.
void RankTask::of_start(int64_t level) {
  engine::PlistValue::Dict list = engine::PropertyList::readDictionary(kNameList);
  auto found = list.find(kNameListKey);
  if (found == list.end()) {
    engine::log("rank: no competition started: %s is missing or has no \"%s\"", kNameList, kNameListKey);
    return;
  }
  std::string text = found->second.asString();
  PF::format_string(text);
  std::vector<std::string> lines;
  for (std::string& line : PF::spilt(text, "\n"))
    if (line.size() >= 4) lines.push_back(std::move(line));
  // Drops random lines until 49 are left, so no line is drawn twice and the kept ones stay in list
  // order.
  while (lines.size() > kMaxBots) {
    int r = std::rand();
    lines.erase(lines.begin() + static_cast<long>(static_cast<size_t>(r) % lines.size()));
  }

  int64_t now = PF::now_seconds();
  int64_t count = Saturated::add(competitionCount, 1);
  int64_t baseStep = count <= 2 ? 7200 : 4800;
  std::vector<RankPlayer> drawn;
  for (const std::string& line : lines) {
    std::vector<std::string> pieces = PF::spilt(line, ",");
    if (pieces.size() < 3) continue;
    RankPlayer bot;
    bot.name = pieces[0];
    bot.avatar = pieces[1];
    bot.country = pieces[2];
    bot.score = std::rand() % 30;
    // Each accepted bot steps 300 seconds slower than the one before; with a base of 7200 the
    // fourth gets 8100. Skipped lines leave no gap, since only drawn bots are counted.
    bot.stepSeconds = 300 * static_cast<int64_t>(drawn.size()) + baseStep;
    bot.lastUpdate = now;
    bot.chance = std::rand() % 50 + 50;
    drawn.push_back(std::move(bot));
  }
  // A competition against nobody would pay the first place's reward for free.
  if (drawn.empty()) {
    engine::log("rank: no competition started: %s gives no computer player", kNameList);
    return;
  }

  state = 1;
  competitionCount = count;
  kind = "line";
  startTime = now;
  endTime = now + kLength;
  nextStartTime = now + 3 * kDay;
  startLevel = level;
  lastLevel = level;
  levelsScored = 0;
  myScore = 0;
  bots = std::move(drawn);
  sortBots(bots);
  of_save();
}

// Gives the bots points for the time passed, then, while the competition runs, pulls them to the
// player's score when the player is behind the expected pace. of_add_score passes false for save
// because it stores the record itself.
void RankTask::of_update_players(bool save, int32_t level) {
  int32_t cap = level < 50 ? 30 : level < 100 ? 28 : level < 150 ? 26 : level < 200 ? 22 : 20;
  int64_t now = PF::now_seconds();

  for (RankPlayer& bot : bots) {
    // A bot that fails its percent chance keeps lastUpdate, so its time waits for a later update
    // instead of being lost.
    if (std::rand() % 100 >= bot.chance) continue;
    // Time after the end earns nothing. A clock set back makes the span negative, which the test
    // below turns into no gain.
    int64_t span = Saturated::sub(std::min(endTime, now), bot.lastUpdate);
    // No competition lasts longer; a record edited by hand cannot make the
    // bots draw for years of steps.
    span = std::min(span, kLength);
    if (span > 0 && bot.stepSeconds > 0) {
      int64_t steps = span / bot.stepSeconds;
      for (int64_t i = 1; i < steps; ++i) bot.score = add32(bot.score, std::rand() % cap);
    }
    bot.lastUpdate = now;
  }

  if (now < endTime) {
    int64_t p = of_get_my_rank();
    int64_t elapsed = Saturated::sub(now, startTime);
    int64_t perDay = levelsPerDay(level);
    size_t ahead = 0;
    float base = 0, spread = 0;
    // Half a day in, at level 80, the full pace is 10 levels: a leading player with 9 gets one bot
    // placed ahead. Second to sixth place below 90 percent of the pace gets six ahead, seventh to
    // eleventh below 80 percent gets eleven.
    if (p == 0 && levelsScored < fullPace(elapsed, perDay)) {
      ahead = 1;
      base = 0.3f;
      spread = 0.7f;
    } else if (p >= 1 && p <= 5 && levelsScored < partPace(elapsed, perDay, 0.9)) {
      ahead = 6;
      base = 0.2f;
      spread = 0.8f;
    } else if (p >= 6 && p <= 10 && levelsScored < partPace(elapsed, perDay, 0.8)) {
      ahead = 11;
      base = 0.1f;
      spread = 0.9f;
    }
    if (ahead > 0) {
      // Rewrites every score, the time gains just added included: the first bots go 10 to 59
      // points above the player, the others to a share of the player's score.
      for (size_t i = 0; i < bots.size(); ++i)
        bots[i].score = i < ahead ? aheadOf(myScore) : shareOf(myScore, base, spread);
    }
  }

  sortBots(bots);
  if (save) of_save();
}

// Zero points or less count no level for the player but still let the bots gain. The time update
// runs first and so still sees the player's old score and level count.
void RankTask::of_add_score(int32_t points, int32_t level) {
  of_update_players(false, level);
  if (points >= 1) {
    levelsScored = Saturated::add(levelsScored, 1);
    lastLevel = level;
    myScore = add32(myScore, points);
  }

  int64_t now = PF::now_seconds();
  int32_t cap = 0;
  if (points <= 0) {
    cap = now > endTime ? 0 : 5;
  } else {
    int32_t big = std::max(points, 20) + 10;
    int32_t small = points > 15 ? 15 : 10;
    int64_t p = of_get_my_rank();
    int64_t elapsed = Saturated::sub(now, startTime);
    int64_t perDay = levelsPerDay(level);
    // The fewer levels won against the pace, the further down the player must be before the bots
    // slow to the small bound. With 9 levels where 10 are expected, sixth place still faces the
    // big one and seventh gets the small one. Below 60 percent it is big at any place.
    if (levelsScored >= fullPace(elapsed, perDay)) {
      cap = p >= 1 ? small : big;
    } else if (levelsScored >= partPace(elapsed, perDay, 0.9)) {
      cap = p > 5 ? small : big;
    } else if (levelsScored >= partPace(elapsed, perDay, 0.8)) {
      cap = p > 10 ? small : big;
    } else if (levelsScored >= partPace(elapsed, perDay, 0.7)) {
      cap = p > 15 ? small : big;
    } else if (levelsScored >= partPace(elapsed, perDay, 0.6)) {
      cap = p > 20 ? small : big;
    } else {
      cap = big;
    }
  }

  for (RankPlayer& bot : bots) {
    if (std::rand() % 100 >= bot.chance) continue;
    if (cap > 0) bot.score = add32(bot.score, std::rand() % cap);
    bot.lastUpdate = now;
  }
  sortBots(bots);
  of_save();
}

// Finds the first bot not above the player, so ties go to the player: against 90, 70 and 40, a
// score of 70 is place 1, the second. Below all bots the place is their number. Needs the bots
// sorted.
int64_t RankTask::of_get_my_rank() {
  for (size_t i = 0; i < bots.size(); ++i)
    if (bots[i].score <= myScore) return static_cast<int64_t>(i);
  return static_cast<int64_t>(bots.size());
}

// Both ends count as running, so at the exact end time is_finished is still false.
bool RankTask::is_running() {
  int64_t now = PF::now_seconds();
  return startTime <= now && now <= endTime && state == 1;
}

bool RankTask::is_finished() { return PF::now_seconds() > endTime && state == 1; }

// Pays once: the state is cleared and stored before the string is returned, so a second call gives
// "" and the caller must hand the reward out.
std::string RankTask::of_get_award() {
  int64_t now = PF::now_seconds();
  if (!(state == 1 && now > endTime)) return "";
  int64_t place = of_get_my_rank();
  std::string award;
  if (place == 0) {
    award = "life_unlimited,12;coin_big,300;beforelineline,2;beforebombbomb,2;beforesame,2";
  } else if (place == 1) {
    award = "life_unlimited,6;coin_big,300;beforelineline,2;beforebombbomb,2";
  } else if (place == 2) {
    award = "life_unlimited,6;coin_big,200;beforelineline,1;beforebombbomb,1";
  } else if (place <= 9) {
    award = "life_unlimited,3;coin_big,200";
  } else {
    award = "life_unlimited,1;coin_little,50";
  }
  state = 0;
  // Replaces the time set at the start: ended at hour 48 and collected at hour 60, the next start
  // opens at hour 84, not 72.
  nextStartTime = now + kDay;
  of_save();
  return award;
}

void RankTask::of_save() {
  std::string botText;
  // Seven fields a line, which of_load reads by position, so their order must match there.
  for (const RankPlayer& b : bots) {
    botText += b.name + "," + b.avatar + "," + b.country + "," + PF::tostring(b.score) + "," +
               PF::tostring(b.stepSeconds) + "," + PF::tostring(b.lastUpdate) + "," + PF::tostring(b.chance) + "\n";
  }
  std::string text;
  text += PF::create_key(kCompetitionCount, competitionCount) + "\n";
  text += PF::create_key(kState, state) + "\n";
  text += PF::create_key(kKind, kind) + "\n";
  text += PF::create_key(kMyScore, myScore) + "\n";
  text += PF::create_key(kStartTime, startTime) + "\n";
  text += PF::create_key(kEndTime, endTime) + "\n";
  text += PF::create_key(kNextStartTime, nextStartTime) + "\n";
  text += PF::create_key(kBots, botText) + "\n";
  text += PF::create_key(kNumbersA, numberList(numbersA)) + "\n";
  text += PF::create_key(kNumbersB, numberList(numbersB)) + "\n";
  text += PF::create_key(kStartLevel, startLevel) + "\n";
  text += PF::create_key(kLevelsScored, levelsScored) + "\n";
  text += PF::create_key(kLastLevel, lastLevel) + "\n";
  PF::write_string(kRecordFile, text);
}

void RankTask::of_load() {
  std::string text = PF::read_string(kRecordFile);
  if (text.size() < 10) return;
  competitionCount = PF::key_int64(text, kCompetitionCount);
  state = PF::key_int32(text, kState);
  kind = PF::key_format(text, kKind);
  myScore = PF::key_int32(text, kMyScore);
  startTime = PF::key_int64(text, kStartTime);
  endTime = PF::key_int64(text, kEndTime);
  nextStartTime = PF::key_int64(text, kNextStartTime);
  startLevel = PF::key_int64(text, kStartLevel);
  levelsScored = PF::key_int64(text, kLevelsScored);
  lastLevel = PF::key_int64(text, kLastLevel);

  bots.clear();
  for (const std::string& line : PF::spilt(PF::key_format(text, kBots), "\n")) {
    if (line.empty()) continue;
    std::vector<std::string> p = PF::spilt(line, ",");
    // A line with fewer fields would be read past its end, so that bot is dropped.
    if (p.size() < 7) continue;
    RankPlayer bot;
    bot.name = p[0];
    bot.avatar = p[1];
    bot.country = p[2];
    bot.score = PF::to_int32(p[3]);
    bot.stepSeconds = PF::to_int64(p[4]);
    bot.lastUpdate = PF::to_int64(p[5]);
    bot.chance = PF::to_int64(p[6]);
    bots.push_back(std::move(bot));
  }
  numbersA = parseNumberList(PF::key_format(text, kNumbersA));
  numbersB = parseNumberList(PF::key_format(text, kNumbersB));
}
