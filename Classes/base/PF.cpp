// Tagged record text and the string tools shared by every subsystem.
#include "base/PF.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "base/Saturated.h"
#include "engine/Clock.h"

std::string PF::key(const std::string& text, const std::string& tag) {
  const std::string open = "[" + tag + "]";
  size_t first = text.find(open);
  if (first == std::string::npos) return std::string();
  size_t start = first + open.size();
  size_t second = text.find(open, start);
  if (second == std::string::npos) return std::string();
  return text.substr(start, second - start);
}

std::string PF::key_format(const std::string& text, const std::string& tag) {
  std::string value = key(text, tag);
  format_string(value);
  return value;
}

int64_t PF::to_int64(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

int32_t PF::to_int32(const std::string& text) {
  return Saturated::to_int32(to_int64(text));
}

int64_t PF::key_int64(const std::string& text, const std::string& tag) { return to_int64(key(text, tag)); }

int32_t PF::key_int32(const std::string& text, const std::string& tag) { return to_int32(key(text, tag)); }

int64_t PF::now_seconds() { return static_cast<int64_t>(engine::now()); }

std::string PF::time_text(int64_t seconds) {
  char buf[48];
  long long v = seconds;
  if (v > 3599) {
    std::snprintf(buf, sizeof buf, "%01lld:%02lld:%02lld", v / 3600, v % 3600 / 60, v % 60);
  } else {
    std::snprintf(buf, sizeof buf, "%01lld:%02lld", v / 60, v % 60);
  }
  return buf;
}

std::string PF::clean_record_text(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '\r' && c != '\n' && c != '[' && c != ']') out += c;
  return out;
}

void PF::format_string(std::string& text) {
  std::string out;
  out.reserve(text.size());
  // One pass drops CR, TAB and space and keeps at most one line feed of a
  // run: the same result as removing them and collapsing "\n\n" until none
  // is left, without the repeated passes.
  for (char c : text) {
    if (c == '\r' || c == '\t' || c == ' ') continue;
    if (c == '\n' && !out.empty() && out.back() == '\n') continue;
    out.push_back(c);
  }
  if (!out.empty() && out.front() == '\n') out.erase(0, 1);
  if (!out.empty() && out.back() == '\n') out.pop_back();
  text.swap(out);
}

void PF::replaceall(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  size_t pos = text.find(from);
  if (pos == std::string::npos) return;
  std::string out;
  out.reserve(text.size());
  size_t done = 0;
  while (pos != std::string::npos) {
    out.append(text, done, pos - done);
    out += to;
    done = pos + from.size();
    pos = text.find(from, done);
  }
  out.append(text, done, std::string::npos);
  text.swap(out);
}

std::vector<std::string> PF::spilt(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  if (separator.empty()) {
    pieces.reserve(text.size());
    for (char c : text) pieces.emplace_back(1, c);
    return pieces;
  }
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    if (at == std::string::npos) {
      pieces.emplace_back(text, start, std::string::npos);
      return pieces;
    }
    pieces.emplace_back(text, start, at - start);
    start = at + separator.size();
  }
}

std::string PF::float_text(double value) {
  // to_chars with a precision is defined as printf in the "C" locale, so the
  // process locale never changes the decimal point.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
  if (res.ec != std::errc()) return std::string();
  return std::string(buf, res.ptr);
}
