// Shared text, setting-file, text-grid and matrix tools. Every stored record,
// configuration asset and level file of the game is tagged record text:
// "[" tag "]" value "[" tag "]" CR LF, a field read as the text between the
// first two occurrences of its tag.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

struct PF {
  PF() {}
  ~PF() {}

  // ---- tagged record text and string tools -------------------------------

  // One field: "[" tag "]" value "[" tag "]\r\n".
  template <typename T>
  static std::string create_key(const std::string& tag, const T& value) {
    std::string open = "[" + tag + "]";
    std::string out = open;
    out += tostring(value);
    out += open;
    out += "\r\n";
    return out;
  }

  // The raw text between the first two occurrences of "[" tag "]", or "".
  static std::string key(const std::string& text, const std::string& tag);
  // key() cleaned by format_string().
  static std::string key_format(const std::string& text, const std::string& tag);

  // The leading decimal integer of a text as strtoll reads it (blanks, a
  // sign, digits; else 0), held at the 64-bit limits.
  static int64_t to_int64(const std::string& text);
  // The same held at the 32-bit limits, so a hand-edited huge value reads as
  // the largest one rather than a wrapped negative.
  static int32_t to_int32(const std::string& text);
  // to_int64() / to_int32() of key(text, tag).
  static int64_t key_int64(const std::string& text, const std::string& tag);
  static int32_t key_int32(const std::string& text, const std::string& tag);

  // Whole seconds of the game clock (engine::now() cut toward zero), the way
  // records store their times.
  static int64_t now_seconds();

  // A count of seconds as a clock: "h:mm:ss" from an hour on, else "m:ss".
  // The hours are not wrapped, so a far-off end time shows its hours.
  static std::string time_text(int64_t seconds);

  // The text without CR, LF, "[" and "]", so that outside text (the host's
  // answers) can neither add a line to a record or an event line nor fake a
  // record tag.
  static std::string clean_record_text(const std::string& text);

  // Removes every CR, TAB and space, collapses runs of line feeds and drops
  // one leading and one trailing line feed.
  static void format_string(std::string& text);
  // One left-to-right pass; an empty `from` leaves the text unchanged.
  static void replaceall(std::string& text, const std::string& from, const std::string& to);
  // Pieces between separators, empty ones kept; an empty separator gives one
  // piece per character.
  static std::vector<std::string> spilt(const std::string& text, const std::string& separator);

  // Value as text, as a default output stream in the "C" locale writes it:
  // integers in decimal, floats as "%g" (six significant digits), booleans
  // as "1"/"0", texts unchanged, a null C string as "".
  template <typename T>
  static std::string tostring(const T& value) {
    using V = std::remove_cv_t<std::decay_t<T>>;
    if constexpr (std::is_same_v<V, bool>) {
      return value ? "1" : "0";
    } else if constexpr (std::is_same_v<V, char> || std::is_same_v<V, signed char> ||
                         std::is_same_v<V, unsigned char>) {
      return std::string(1, static_cast<char>(value));
    } else if constexpr (std::is_integral_v<V>) {
      char buf[32];
      auto res = std::to_chars(buf, buf + sizeof buf, value);
      return std::string(buf, res.ptr);
    } else if constexpr (std::is_floating_point_v<V>) {
      return float_text(static_cast<double>(value));
    } else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
      const char* p = value;
      return p ? std::string(p) : std::string();
    } else {
      return std::string(std::string_view(value));
    }
  }

  // One analytics line: name "=" value "\r\n".
  template <typename T>
  static std::string create_track_line(const std::string& name, const T& value) {
    std::string out = name;
    out += '=';
    out += tostring(value);
    out += "\r\n";
    return out;
  }

  // ---- setting files ------------------------------------------------------

  // Whole content of the setting file named `key` in the writable folder;
  // "" when it is missing or unreadable.
  static std::string read_string(const std::string& key);
  // Replaces the setting file with the text up to its first NUL. The new text
  // goes to a temporary file that is renamed over the old one, so a failed
  // save leaves the previous file whole; a failure is logged ("saved file
  // ... not saved: reason") and counted.
  static void write_string(const std::string& key, const std::string& text);
  // The same for folder + "/" + name (no "/" added when the folder ends with one).
  static void write_string(const std::string& folder, const std::string& name, const std::string& text);
  // Saves that failed since the process started: a host can tell the player
  // that progress was not kept instead of reporting it saved.
  static int64_t failed_writes();
  // The temporary file of a save in progress is the file's path followed by
  // this and six characters; one left by an interrupted save can be removed.
  static constexpr const char* kSavingSuffix = ".saving-";

  // ---- text grids and matrices -------------------------------------------

  // Text grid to a rows x columns matrix; row 0 is the LAST non-empty line.
  // Cells a line does not reach keep `fill`; sizes of 0 or below parse nothing.
  static std::vector<std::vector<int>> parse_matrix_int(std::string text, const std::string& separator,
                                                        int rows, int columns, int fill);
  static std::vector<std::vector<std::string>> parse_matrix_string(std::string text,
                                                                   const std::string& separator, int rows,
                                                                   int columns, const std::string& fill);

  // The csv cell text of the named layer of a TMX map, normalised, or "".
  static std::string key_tmx_matrix(const std::string& document, const std::string& layer_name);

  // rows x columns copies of fill. A size of 0 or below counts as 0, so a
  // stray negative size gives an empty matrix rather than a huge one.
  template <typename T>
  static std::vector<std::vector<T>> create_matrix(long long rows, long long columns, const T& fill) {
    std::vector<std::vector<T>> matrix;
    if (rows <= 0) return matrix;
    size_t cols = columns > 0 ? static_cast<size_t>(columns) : 0;
    matrix.reserve(static_cast<size_t>(rows));
    for (long long r = 0; r < rows; ++r) matrix.emplace_back(cols, fill);
    return matrix;
  }

  // min(n, k) distinct values of 0 .. n-1 in draw order (rand()); in order
  // and without drawing when n < k; empty when n or k is not above 0.
  static std::vector<int> random_indexes(int n, int k);

 private:
  static std::string float_text(double value);
};
