// Tagged record text and the string tools.
#include <gtest/gtest.h>

#include <cstdint>
#include <locale>
#include <string>
#include <vector>

#include "base/PF.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(PFKey, ReadsFirstPairOfItsTag) {
  // A value is what stands between the first two occurrences of the bracketed tag. Each failure
  // prints the text and the tag, since many cases share one of them.
  struct Case {
    const char* text;
    const char* tag;
    const char* expected;
  };
  const Case cases[] = {
      {"[a]1[a]\r\n[b]2[b]\r\n", "b", "2"},
      {"[a]1[a]\r\n[b]2[b]\r\n", "c", ""},
      {"[a]1", "a", ""},                     // a tag that occurs once
      {"[a][a]", "a", ""},                   // nothing between the tags
      {"[a]1[a]\r\n[a]2[a]\r\n", "a", "1"},  // only the first pair counts
      {"[ab]7[ab][a]3[a]", "a", "3"},        // a prefix tag is never confused
      {"[a] x y [a]", "a", " x y "},         // spaces kept
      {"", "a", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PF::key(c.text, c.tag), c.expected) << c.text << " / " << c.tag;
}

// The outer value comes back untouched, line ends included, so it can itself be searched for inner
// fields.
TEST(PFKey, NestedSectionKeepsLineEndsAndInnerField) {
  std::string record = "[s]\r\n[x]5[x]\r\n[s]\r\n";
  std::string section = PF::key(record, "s");
  EXPECT_EQ(section, "\r\n[x]5[x]\r\n");
  EXPECT_EQ(PF::key(section, "x"), "5");
}

TEST(PFKey, KeyFormatCleansValue) {
  // Spaces and carriage returns go, the run of line feeds shrinks to one, and those at both ends
  // are dropped, which leaves "1,2", one line feed and "3,4".
  std::string record = "[v]\r\n1, 2\r\n\r\n 3,4 \r\n[v]";
  EXPECT_EQ(PF::key_format(record, "v"), "1,2\n3,4");
}

// Blanks have to go before runs of line feeds are joined. "x\n \n\ty" first becomes x, two feeds,
// y and then keeps one feed; joining first would find no run and leave both.
TEST(PFFormatString, NormalisesWhiteSpaceAndLineFeeds) {
  const std::pair<const char*, const char*> cases[] = {
      {"\n", ""},
      {"\n\n\n", ""},
      {"a b\tc\r\n", "abc"},
      {"\n\n1\n\n\n\n2\n\n", "1\n2"},
      {"x\n \n\ty", "x\ny"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) {
    // format_string works in place, so each constant input is copied into a string first.
    std::string text = in;
    PF::format_string(text);
    EXPECT_EQ(text, out) << "input: " << in;
  }
}

// The search goes on behind the inserted text. Starting again inside it would never finish for "a"
// to "aa", and would shrink four line feeds to one instead of two.
TEST(PFReplaceAll, OneLeftToRightPass) {
  struct Case {
    const char* text;
    const char* from;
    const char* to;
    const char* expected;
  };
  const Case cases[] = {
      {"aaa", "a", "aa", "aaaaaa"},        // never searches inside the inserted text
      {"\n\n\n\n", "\n\n", "\n", "\n\n"},  // one pass only
      {"1\r\n2\r\n", "\r\n", "\n", "1\n2\n"},
      {"offerwall25", "offerwall", "", "25"},
      {"abc", "", "x", "abc"},  // empty from: unchanged
      {"abc", "z", "x", "abc"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    PF::replaceall(text, c.from, c.to);
    EXPECT_EQ(text, c.expected) << c.text << " " << c.from;
  }
}

// With a separator, n occurrences give n + 1 pieces, so an empty text still gives one empty piece.
// An empty separator cuts into single characters, so there an empty text gives none.
TEST(PFSpilt, KeepsEmptyPieces) {
  struct Case {
    const char* text;
    const char* sep;
    Pieces expected;
  };
  const Case cases[] = {
      {"", ",", {""}},
      {"", "", {}},
      {"abc", "", {"a", "b", "c"}},
      {"1::2", "::", {"1", "2"}},
      {"abc", ",", {"abc"}},
      {"a,", ",", {"a", ""}},
      {",a", ",", {"", "a"}},
      {"a,,b", ",", {"a", "", "b"}},
      {"x+:::::+y+:::::+", "+:::::+", {"x", "y", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(PF::spilt(c.text, c.sep), c.expected) << c.text << " by " << c.sep;
}

TEST(PFToString, DefaultStreamForms) {
  EXPECT_EQ(PF::tostring(100000.0f), "100000");
  // Streams print floats with six significant digits by default. 100000 just fits, 1000000
  // switches to the exponent form, and 123.456789 below is rounded to 123.457.
  EXPECT_EQ(PF::tostring(1000000.0f), "1e+06");
  EXPECT_EQ(PF::tostring(0.5f), "0.5");
  EXPECT_EQ(PF::tostring(2.0f), "2");
  EXPECT_EQ(PF::tostring(0.1f), "0.1");
  EXPECT_EQ(PF::tostring(0.00001f), "1e-05");
  EXPECT_EQ(PF::tostring(123.456789f), "123.457");
  EXPECT_EQ(PF::tostring(-3.25f), "-3.25");
  EXPECT_EQ(PF::tostring(true), "1");
  EXPECT_EQ(PF::tostring(false), "0");
  EXPECT_EQ(PF::tostring(-42), "-42");
  EXPECT_EQ(PF::tostring(int64_t{1700000000123}), "1700000000123");
  EXPECT_EQ(PF::tostring(INT64_MIN), "-9223372036854775808");
  EXPECT_EQ(PF::tostring(std::string("a b")), "a b");
  EXPECT_EQ(PF::tostring("text"), "text");
  // A typed null pointer, so the call takes the path for C strings; it must give empty text rather
  // than read through the pointer.
  const char* none = nullptr;
  EXPECT_EQ(PF::tostring(none), "");
}

// A global locale with a decimal comma and digit grouping, as a phone set to
// German would give the streams.
struct CommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character with value 3 asks for groups of three digits: under this locale a plain stream
  // would print 1234567 as 1.234.567.
  std::string do_grouping() const override { return "\3"; }
};

TEST(PFToString, IgnoresProcessLocale) {
  // The locale owns the facet and deletes it, so the bare `new` needs no matching delete.
  std::locale old = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
  std::string half = PF::tostring(0.5f);
  std::string big = PF::tostring(1234567);
  std::string field = PF::create_key("f", 2.25f);
  // The old locale is put back before the first check, so the changed one covers just the three
  // conversions above.
  std::locale::global(old);
  EXPECT_EQ(half, "0.5");
  EXPECT_EQ(big, "1234567");
  EXPECT_EQ(field, "[f]2.25[f]\r\n");
}

// A record field repeats its bracketed tag on both sides of the value; a track line is name=value.
// Both end in a carriage return and line feed. A bool in a track line prints as 1, while the
// record cases here pass "true" and "false" as text.
TEST(PFCreateKey, FieldsAndTrackLines) {
  EXPECT_EQ(PF::create_key("lv", 12), "[lv]12[lv]\r\n");
  EXPECT_EQ(PF::create_key("t", int64_t{-5}), "[t]-5[t]\r\n");
  EXPECT_EQ(PF::create_key("f", 1.5f), "[f]1.5[f]\r\n");
  EXPECT_EQ(PF::create_key("b", "true"), "[b]true[b]\r\n");
  EXPECT_EQ(PF::create_key("b", "false"), "[b]false[b]\r\n");
  EXPECT_EQ(PF::create_key("d", "00000000"), "[d]00000000[d]\r\n");
  EXPECT_EQ(PF::create_key("s", std::string("x")), "[s]x[s]\r\n");
  EXPECT_EQ(PF::create_track_line("level", 12), "level=12\r\n");
  EXPECT_EQ(PF::create_track_line("win", true), "win=1\r\n");
  EXPECT_EQ(PF::create_track_line("name", std::string("v")), "name=v\r\n");
  EXPECT_EQ(PF::create_track_line("event", "abcdefg"), "event=abcdefg\r\n");
}

// The three tags differ in their last digit alone, so a lookup that compared less than the whole
// tag would return the wrong field.
TEST(PFCreateKey, RecordRoundTrip) {
  std::string record = PF::create_key("_xxxx_mmm_pppp_kkk_1122", 7) +
                       PF::create_key("_xxxx_mmm_pppp_kkk_1123", std::string("hello world")) +
                       PF::create_key("_xxxx_mmm_pppp_kkk_1124", "true");
  EXPECT_EQ(PF::key(record, "_xxxx_mmm_pppp_kkk_1122"), "7");
  EXPECT_EQ(PF::key(record, "_xxxx_mmm_pppp_kkk_1123"), "hello world");
  EXPECT_EQ(PF::key(record, "_xxxx_mmm_pppp_kkk_1124"), "true");
}


TEST(PFNumbers, LeadingIntegerHeldAtTheLimits) {
  // 3000000000 fits 64 bits but lies above INT32_MAX (2147483647), so the narrow result is held at
  // that limit instead of wrapping negative. The 20-digit texts pass both limits.
  struct Case {
    const char* text;
    int64_t wide;
    int32_t narrow;
  };
  const Case cases[] = {
      {"42", 42, 42},
      {"  -7x", -7, -7},  // blanks, a sign, then the digits up to the first other character
      {"", 0, 0},
      {"abc", 0, 0},
      {"3000000000", 3000000000LL, INT32_MAX},
      {"-3000000000", -3000000000LL, INT32_MIN},
      {"99999999999999999999", INT64_MAX, INT32_MAX},
      {"-99999999999999999999", INT64_MIN, INT32_MIN},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PF::to_int64(c.text), c.wide) << c.text;
    EXPECT_EQ(PF::to_int32(c.text), c.narrow) << c.text;
    // The same text goes through a record field, so key_int64 and key_int32 must agree with the
    // direct conversions.
    const std::string record = PF::create_key("n", std::string(c.text));
    EXPECT_EQ(PF::key_int64(record, "n"), c.wide) << c.text;
    EXPECT_EQ(PF::key_int32(record, "n"), c.narrow) << c.text;
  }
  EXPECT_EQ(PF::key_int64("[m]5[m]", "n"), 0);  // a missing field
}

// Brackets and line ends give a record its structure; left in a value they could be taken for a
// tag. A tab has no such role and stays.
TEST(PFCleanRecordText, DropsLineEndsAndTagBrackets) {
  EXPECT_EQ(PF::clean_record_text("a\r\nb[c]d\te"), "abcd\te");
  EXPECT_EQ(PF::clean_record_text(""), "");
}

TEST(PFTimeText, MinutesUnderAnHourThenHours) {
  EXPECT_EQ(PF::time_text(0), "0:00");
  EXPECT_EQ(PF::time_text(65), "1:05");
  EXPECT_EQ(PF::time_text(3599), "59:59");
  EXPECT_EQ(PF::time_text(3600), "1:00:00");
  // 90061 is 25 * 3600 + 61. Hours run on past 24 and do not turn into days.
  EXPECT_EQ(PF::time_text(90061), "25:01:01");
  // 2^40 seconds are 305419896 whole hours and 2176 seconds, which is 36 minutes and 16 seconds.
  EXPECT_EQ(PF::time_text(int64_t{1} << 40), "305419896:36:16");  // no 32-bit wrap
}

}  // namespace
