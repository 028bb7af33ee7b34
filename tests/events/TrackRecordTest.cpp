// The analytics record: first run, save and load, broken files, attribution
// from the host and the level fields of a level start.
#include <gtest/gtest.h>

#include "EventsWorld.h"
#include "base/PF.h"

namespace {

using eventstest::EventsTest;
namespace host = candytest::host;

// The name TrackManager itself loads and saves under, so a text written here is what of_load finds
// and readFile sees what of_save left.
const char* const kFile = "_qqq_rrr_wwww_zzz_1201";

// Opening and closing tag are identical, with no slash to tell them apart: field("1178", "41")
// puts 41 between two copies of the 1178 tag and ends with \r\n. A value is readable only when
// both copies are there.
std::string field(const std::string& tag, const std::string& value) {
  return "[_xxxx_mmm_pppp_kkk_" + tag + "]" + value + "[_xxxx_mmm_pppp_kkk_" + tag + "]\r\n";
}

// The argument order is the file order. Tests compare the whole file text with this, so a moved,
// added or renamed field in of_save makes them fail even if loading still works.
std::string record(const std::string& maxLevel, const std::string& level, const std::string& model,
                   const std::string& extra, const std::string& token, const std::string& network,
                   const std::string& campaign, const std::string& adgroup, const std::string& creative,
                   const std::string& date, const std::string& version) {
  return field("1177", maxLevel) + field("1178", level) + field("1146", model) + field("1179", extra) +
         field("1180", token) + field("1181", network) + field("1182", campaign) + field("1183", adgroup) +
         field("1184", creative) + field("1185", date) + field("1186", version);
}

class TrackRecordTest : public EventsTest {};

TEST_F(TrackRecordTest, FirstRunTakesInstallDataFromTheHostAndSaves) {
  host::setLong("of_get_today_number", 20260315);
  host::setVersionName("2.4.1");
  // One call both asks the host and writes the file; no of_save follows. The expected model is
  // empty because loading without a record overwrites the starting "001", which a manager saved
  // without a load still writes, as in AttributionNeedsFivePieces.
  track.of_load();
  EXPECT_EQ(track.install_date, "20260315");
  EXPECT_EQ(track.install_version, "2.4.1");
  EXPECT_EQ(readFile(kFile), record("0", "0", "", "", "", "", "", "", "", "20260315", "2.4.1"));
}

// One first run: what the host can answer, then the date and version expected both in memory and
// after a second load.
struct FirstRunCase {
  const char* what;
  bool tiny;
  bool dateMissing;
  bool versionMissing;
  const char* versionAnswer;  // null: the host's own
  const char* date;
  const char* version;
};

TEST_F(TrackRecordTest, FirstRunDefaults) {
  // Blanks, tabs, line ends and brackets are dropped from the version before it is kept, because
  // brackets delimit the tags: "3.0\r\n[x]" becomes "3.0x". If nothing remains, as with " \t ",
  // the built-in 1.001.5066 is used, just as when the method is missing. A missing date method
  // gives "0".
  const FirstRunCase cases[] = {
      {"version method missing", false, false, true, nullptr, "20260315", "1.001.5066"},
      {"date method missing", false, true, false, nullptr, "0", "1.001.5066"},
      {"tiny screen", true, false, false, nullptr, "20000101", "1.001.5066"},
      {"empty version answer", false, false, false, "", "20260315", "1.001.5066"},
      {"blank version answer", false, false, false, " \t ", "20260315", "1.001.5066"},
      {"version with a blank", false, false, false, "2.0 beta", "20260315", "2.0beta"},
      {"version with line ends and brackets", false, false, false, "3.0\r\n[x]", "20260315", "3.0x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Settings made for one row, such as a missing method, must not reach the next, so the host is
    // set up afresh before the row's own answers.
    host::reset();
    host::setLong("of_get_today_number", 20260315);
    if (c.dateMissing) host::setMissing("of_get_today_number");
    if (c.versionMissing) host::setMissing("of_static_app_version_name");
    // The pointer is tested, not the text: "" is passed on as a real, empty answer, while null
    // leaves the host's own answer in place.
    if (c.versionAnswer) host::setText("of_static_app_version_name", c.versionAnswer);
    // Set in every row because g outlives the loop; otherwise the small size would stay on for the
    // rows after the tiny one.
    g->visible_size = c.tiny ? engine::Size{240, 320} : engine::Size{720, 1280};
    // An empty file counts as a first run. It also wipes the record saved by the previous row,
    // whose install data would otherwise be loaded instead of taken.
    writeFile(kFile, "");
    TrackManager t;
    t.of_load();
    EXPECT_EQ(t.install_date, c.date);
    EXPECT_EQ(t.install_version, c.version);
    // The fixed 20000101 is chosen without consulting the host, so the date method must not have
    // been called at all.
    if (c.tiny) {
      EXPECT_TRUE(host::callsOf("of_get_today_number").empty());
    }
    // What was taken is kept: the next start is not a first run.
    TrackManager again;
    again.of_load();
    EXPECT_EQ(again.install_date, c.date);
    EXPECT_EQ(again.install_version, c.version);
  }
}

TEST_F(TrackRecordTest, SavedRecordLoadsWholeWithoutAskingTheHost) {
  track.max_level = 57;
  track.level = 41;
  track.model = "100";
  track.model_extra = "x1";
  track.user_tracktoken = "tok";
  track.user_network = "net";
  track.user_campaign = "camp";
  track.user_adgroup = "grp";
  track.user_creative = "cre";
  track.install_date = "20251224";
  track.install_version = "1.2.3";
  track.of_save();
  EXPECT_EQ(readFile(kFile), record("57", "41", "100", "x1", "tok", "net", "camp", "grp", "cre", "20251224", "1.2.3"));

  // Clears the host after the save, so the empty call list checked at the end speaks for the load
  // alone. Install date and version are both in the record, which is why of_load has nothing to
  // ask.
  host::reset();
  TrackManager t;
  t.of_load();
  EXPECT_EQ(t.max_level, 57);
  EXPECT_EQ(t.level, 41);
  EXPECT_EQ(t.model, "100");
  EXPECT_EQ(t.model_extra, "x1");
  EXPECT_EQ(t.user_tracktoken, "tok");
  EXPECT_EQ(t.user_network, "net");
  EXPECT_EQ(t.user_campaign, "camp");
  EXPECT_EQ(t.user_adgroup, "grp");
  EXPECT_EQ(t.user_creative, "cre");
  EXPECT_EQ(t.install_date, "20251224");
  EXPECT_EQ(t.install_version, "1.2.3");
  EXPECT_TRUE(host::calls().empty());
}

TEST_F(TrackRecordTest, TruncatedRecordKeepsWhatIsWholeAndTakesInstallDataAgain) {
  std::string whole = record("57", "41", "001", "", "tok", "net", "camp", "grp", "cre", "20251224", "1.2.3");
  // Cut inside the campaign field.
  writeFile(kFile, whole.substr(0, whole.find("camp") + 2));
  host::setLong("of_get_today_number", 20260315);
  host::setVersionName("2.0");
  track.of_load();
  EXPECT_EQ(track.max_level, 57);
  EXPECT_EQ(track.level, 41);
  EXPECT_EQ(track.user_network, "net");
  EXPECT_EQ(track.user_campaign, "");
  EXPECT_EQ(track.user_creative, "");
  EXPECT_EQ(track.install_date, "20260315");
  EXPECT_EQ(track.install_version, "2.0");
}

TEST_F(TrackRecordTest, HandBrokenNumbersReadTheirLeadingDigits) {
  // "abc" has no leading digits and gives 0, "12x" gives 12. The unclosed 1146 field does not
  // swallow those after it: the date is still found, and its blanks are removed, so " 2025 1224 "
  // becomes 20251224.
  writeFile(kFile, field("1177", "abc") + field("1178", "12x") + "[_xxxx_mmm_pppp_kkk_1146]001" +
                       field("1185", " 2025 1224 ") + field("1186", "1.0"));
  track.of_load();
  EXPECT_EQ(track.max_level, 0);
  EXPECT_EQ(track.level, 12);
  EXPECT_EQ(track.model, "");  // its closing tag is missing
  EXPECT_EQ(track.install_date, "20251224");
  EXPECT_EQ(track.install_version, "1.0");
}

TEST_F(TrackRecordTest, AttributionNeedsFivePieces) {
  track.install_date = "20251224";
  track.install_version = "1.0";
  track.of_save();
  std::string before = readFile(kFile);

  // Four pieces are one too few: nothing is assigned and the file stays as it was.
  track.of_set_adjust_user_info("a+:::::+b+:::::+c+:::::+d");
  EXPECT_EQ(track.user_tracktoken, "");
  EXPECT_EQ(readFile(kFile), before);

  // Six pieces are accepted; the first five are used in order, "f" is ignored, and the call saves
  // by itself.
  track.of_set_adjust_user_info("a+:::::+b+:::::+c+:::::+d+:::::+e+:::::+f");
  EXPECT_EQ(track.user_tracktoken, "a");
  EXPECT_EQ(track.user_network, "b");
  EXPECT_EQ(track.user_campaign, "c");
  EXPECT_EQ(track.user_adgroup, "d");
  EXPECT_EQ(track.user_creative, "e");
  EXPECT_EQ(readFile(kFile), record("0", "0", "001", "", "a", "b", "c", "d", "e", "20251224", "1.0"));
}

TEST_F(TrackRecordTest, AttributionCannotBreakTheRecord) {
  track.install_date = "20251224";
  track.install_version = "1.0";
  // Brackets and line ends are stripped from each piece. Kept as sent, the second piece would put
  // another 1185 field ahead of the real install date, since the network is written earlier in the
  // record.
  track.of_set_adjust_user_info(
      "tok\r\n+:::::+[_xxxx_mmm_pppp_kkk_1185]99[_xxxx_mmm_pppp_kkk_1185]+:::::+c]+:::::+[d+:::::+e\n");
  EXPECT_EQ(track.user_tracktoken, "tok");
  EXPECT_EQ(track.user_network, "_xxxx_mmm_pppp_kkk_118599_xxxx_mmm_pppp_kkk_1185");
  EXPECT_EQ(track.user_creative, "e");

  TrackManager t;
  t.of_load();
  EXPECT_EQ(t.install_date, "20251224");
  EXPECT_EQ(t.user_network, track.user_network);
  EXPECT_EQ(t.user_campaign, "c");
  EXPECT_EQ(t.user_adgroup, "d");
}

struct LevelInfoCase {
  const char* model;
  int64_t maxBefore;
  int64_t level;
  int64_t maxAfter;
};

// The third row plays level 20 under model "100" and the highest level stays 15, yet level and
// model are still recorded. Under "001" it can only rise: level 12 leaves 15, level 16 makes it
// 16.
TEST_F(TrackRecordTest, LevelStartRaisesTheHighestLevelOfTheMainModelOnly) {
  const LevelInfoCase cases[] = {
      {"001", 15, 12, 15},
      {"001", 15, 16, 16},
      {"100", 15, 20, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " level " + std::to_string(c.level));
    track.max_level = c.maxBefore;
    // Leftovers of a previous level, set to non-empty values so that their clearing by
    // of_set_level_info can be seen.
    track.tools_used = "hammer,";
    track.level_seconds = 33;
    g->model = c.model;
    g->model_extra = "ex";
    g->game_level = c.level;
    track.of_set_level_info();
    EXPECT_EQ(track.max_level, c.maxAfter);
    EXPECT_EQ(track.level, c.level);
    EXPECT_EQ(track.model, c.model);
    EXPECT_EQ(track.model_extra, "ex");
    EXPECT_EQ(track.tools_used, "");
    EXPECT_EQ(track.level_seconds, 0);
    // Read from the file, not the object, because a level start must also save. PF::key takes the
    // tag without its brackets.
    EXPECT_EQ(PF::key(readFile(kFile), "_xxxx_mmm_pppp_kkk_1177"), std::to_string(c.maxAfter));
    EXPECT_EQ(PF::key(readFile(kFile), "_xxxx_mmm_pppp_kkk_1178"), std::to_string(c.level));
  }
}

}  // namespace
