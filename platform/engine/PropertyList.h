// XML property lists (sprite sheets, particles, name lists): a small value
// tree of dictionaries, arrays, texts, numbers and booleans.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

class PlistValue {
 public:
  enum class Type { None, String, Integer, Real, Boolean, Array, Dict };
  using Array = std::vector<PlistValue>;
  using Dict = std::map<std::string, PlistValue>;

  PlistValue() = default;
  static PlistValue makeString(std::string s);
  static PlistValue makeInteger(long long v);
  static PlistValue makeReal(double v);
  static PlistValue makeBoolean(bool v);
  static PlistValue makeArray(Array a);
  static PlistValue makeDict(Dict d);

  Type getType() const { return type_; }
  bool isNull() const { return type_ == Type::None; }
  bool isDict() const { return type_ == Type::Dict; }
  bool isArray() const { return type_ == Type::Array; }

  // Conversions are lenient the way callers want them: a number read as text
  // gives its decimal form, a text read as a number is parsed ("" or junk is 0).
  std::string asString() const;
  int asInt() const;
  double asDouble() const;
  float asFloat() const { return static_cast<float>(asDouble()); }
  bool asBool() const;

  // Empty containers for any other kind.
  const Array& asArray() const;
  const Dict& asDict() const;

  // The decimal number at the start of `text` (leading blanks and a sign
  // allowed), read the same in every process locale: the host may switch the
  // locale to one with a decimal comma. 0, with *end = text, when there is
  // none; `end` may be null.
  static double parseNumber(const char* text, const char** end = nullptr);

  // Dictionary member, or a None value when absent or not a dictionary.
  const PlistValue& operator[](const std::string& key) const;
  bool has(const std::string& key) const;

 private:
  Type type_ = Type::None;
  std::string text_;
  long long integer_ = 0;
  double real_ = 0;
  bool boolean_ = false;
  Array array_;
  Dict dict_;
};

class PropertyList {
 public:
  // Parses plist XML. False (and a None value) for text that is not a plist.
  static bool parse(const std::string& text, PlistValue& out);
  // Reads the file through FileUtils; None when missing or malformed (logged).
  static PlistValue readFile(const std::string& path);
  // The top dictionary of a file; empty when missing, malformed or not a dict.
  static PlistValue::Dict readDictionary(const std::string& path);
};

}  // namespace engine
