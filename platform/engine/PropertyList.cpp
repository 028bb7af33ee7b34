// Reads XML property lists with pugixml into PlistValue trees.
#include "engine/PropertyList.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Deeper nesting than any real list is refused rather than risk the stack.
constexpr int kMaxDepth = 200;

// One shared, never-changing None value. It lets operator[] return a reference even for a missing
// key, so a chain such as v["a"]["b"] needs no null checks.
const PlistValue& noneValue() {
  static const PlistValue none;
  return none;
}

// Turns one element into a value, calling itself for the members of arrays and dicts. `out` is
// written only once the whole element has been read, and a single unknown or bad element fails the
// entire list. The root has depth 0.
bool convert(const pugi::xml_node& node, PlistValue& out, int depth) {
  if (depth > kMaxDepth) return false;
  const char* name = node.name();
  if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 ||
      std::strcmp(name, "data") == 0) {
    // Dates and data stay as the text in the file; the base64 of a data element is not decoded
    // here.
    out = PlistValue::makeString(node.text().get());
    return true;
  }
  if (std::strcmp(name, "integer") == 0) {
    // strtoll stops at the first character that is no digit, gives 0 for junk and holds
    // overflowing numbers at the limits of long long.
    out = PlistValue::makeInteger(std::strtoll(node.text().get(), nullptr, 10));
    return true;
  }
  if (std::strcmp(name, "real") == 0) {
    out = PlistValue::makeReal(PlistValue::parseNumber(node.text().get()));
    return true;
  }
  if (std::strcmp(name, "true") == 0) {
    out = PlistValue::makeBoolean(true);
    return true;
  }
  if (std::strcmp(name, "false") == 0) {
    out = PlistValue::makeBoolean(false);
    return true;
  }
  if (std::strcmp(name, "array") == 0) {
    PlistValue::Array items;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      // Text between the elements is skipped, so indentation does not count as an item.
      if (child.type() != pugi::node_element) continue;
      PlistValue item;
      if (!convert(child, item, depth + 1)) return false;
      items.push_back(std::move(item));
    }
    out = PlistValue::makeArray(std::move(items));
    return true;
  }
  if (std::strcmp(name, "dict") == 0) {
    PlistValue::Dict dict;
    std::string key;
    // True between a key and its value. Two keys in a row keep the later one, and a key at the
    // very end adds nothing.
    bool haveKey = false;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      if (std::strcmp(child.name(), "key") == 0) {
        key = child.text().get();
        haveKey = true;
        continue;
      }
      if (!haveKey) return false;  // a value without its key
      PlistValue item;
      if (!convert(child, item, depth + 1)) return false;
      dict[key] = std::move(item);  // a repeated key: the later value counts
      // The next value needs a key of its own: key, 1, 2 fails at the 2.
      haveKey = false;
    }
    out = PlistValue::makeDict(std::move(dict));
    return true;
  }
  return false;
}

}  // namespace

// Like the other make functions, this sets the type and the one field that goes with it. The other
// fields keep their defaults, so type_ must be checked before a field is read.
PlistValue PlistValue::makeString(std::string s) {
  PlistValue v;
  v.type_ = Type::String;
  v.text_ = std::move(s);
  return v;
}
PlistValue PlistValue::makeInteger(long long i) {
  PlistValue v;
  v.type_ = Type::Integer;
  v.integer_ = i;
  return v;
}
PlistValue PlistValue::makeReal(double d) {
  PlistValue v;
  v.type_ = Type::Real;
  v.real_ = d;
  return v;
}
PlistValue PlistValue::makeBoolean(bool b) {
  PlistValue v;
  v.type_ = Type::Boolean;
  v.boolean_ = b;
  return v;
}
PlistValue PlistValue::makeArray(Array a) {
  PlistValue v;
  v.type_ = Type::Array;
  v.array_ = std::move(a);
  return v;
}
PlistValue PlistValue::makeDict(Dict d) {
  PlistValue v;
  v.type_ = Type::Dict;
  v.dict_ = std::move(d);
  return v;
}

// Reals are cut to six significant digits: 0.1 gives "0.1", 1234567.0 gives "1.23457e+06". None,
// arrays and dicts give an empty text.
std::string PlistValue::asString() const {
  switch (type_) {
    case Type::String: return text_;
    case Type::Integer: return std::to_string(integer_);
    case Type::Real: {
      // "%g" as the "C" locale writes it.
      char buf[64];
      auto res = std::to_chars(buf, buf + sizeof buf, real_, std::chars_format::general, 6);
      return res.ec == std::errc() ? std::string(buf, res.ptr) : std::string();
    }
    case Type::Boolean: return boolean_ ? "true" : "false";
    default: return "";
  }
}

double PlistValue::asDouble() const {
  switch (type_) {
    case Type::String: return parseNumber(text_.c_str());
    case Type::Integer: return static_cast<double>(integer_);
    case Type::Real: return real_;
    case Type::Boolean: return boolean_ ? 1 : 0;
    default: return 0;
  }
}

// Fractions are dropped toward zero: the real 3.9 and the text "3.9" both give 3.
int PlistValue::asInt() const {
  switch (type_) {
    case Type::String: return std::atoi(text_.c_str());
    case Type::Integer: return static_cast<int>(integer_);
    // The limits lie one beyond the int range because truncation brings values such as
    // 2147483647.5 back inside. The tests are negated so that NaN, which fails every comparison,
    // is caught by the first one and gives 0.
    case Type::Real:
      // Out-of-range reals would make the conversion undefined.
      if (!(real_ > INT_MIN - 1.0)) return real_ < 0 ? INT_MIN : 0;
      if (!(real_ < INT_MAX + 1.0)) return INT_MAX;
      return static_cast<int>(real_);
    case Type::Boolean: return boolean_ ? 1 : 0;
    default: return 0;
  }
}

// Blanks and the sign are taken by hand because from_chars accepts neither blanks nor a plus. For
// " -1.5x" the result is -1.5 and *end points at the x.
double PlistValue::parseNumber(const char* text, const char** end) {
  // Set first, so that the early returns below report that nothing was consumed.
  if (end) *end = text;
  if (text == nullptr) return 0;
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  // Only plain decimal forms: no sign after the one above, no "inf" or "nan".
  if (!((*p >= '0' && *p <= '9') || (*p == '.' && p[1] >= '0' && p[1] <= '9'))) return 0;
  double value = 0;
  auto res = std::from_chars(p, p + std::strlen(p), value, std::chars_format::general);
  if (res.ptr == p) return 0;
  // from_chars leaves `value` alone here but still moves past the number, so "1e999" reads as 0
  // with *end behind it.
  if (res.ec == std::errc::result_out_of_range) value = 0;
  if (end) *end = res.ptr;
  return negative ? -value : value;
}

// Texts count as true when they are exactly "true" or "YES", or start with a nonzero whole number:
// "2" is true, "yes" and "0.5" are false.
bool PlistValue::asBool() const {
  switch (type_) {
    case Type::String: return text_ == "true" || text_ == "YES" || (std::atoi(text_.c_str()) != 0);
    case Type::Integer: return integer_ != 0;
    case Type::Real: return real_ != 0;
    case Type::Boolean: return boolean_;
    default: return false;
  }
}

// The empty array is static so that the reference outlives the call. Otherwise the reference
// points into this value and lasts no longer than it does.
const PlistValue::Array& PlistValue::asArray() const {
  static const Array empty;
  return type_ == Type::Array ? array_ : empty;
}

const PlistValue::Dict& PlistValue::asDict() const {
  static const Dict empty;
  return type_ == Type::Dict ? dict_ : empty;
}

// Uses find rather than the map's own [], which would insert the missing key.
const PlistValue& PlistValue::operator[](const std::string& key) const {
  if (type_ != Type::Dict) return noneValue();
  auto it = dict_.find(key);
  return it == dict_.end() ? noneValue() : it->second;
}

bool PlistValue::has(const std::string& key) const {
  return type_ == Type::Dict && dict_.count(key) != 0;
}

// `out` is reset at once and filled only at the end, so a failure leaves None and never half a
// tree.
bool PropertyList::parse(const std::string& text, PlistValue& out) {
  out = PlistValue();
  pugi::xml_document doc;
  pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
  if (!result) return false;
  pugi::xml_node root = doc.child("plist");
  pugi::xml_node value;
  // Inside a plist element the first child element is the value; later ones are ignored, and an
  // empty plist fails below.
  if (root) {
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
      if (child.type() == pugi::node_element) {
        value = child;
        break;
      }
    }
  } else {
    value = doc.document_element();  // a bare <dict> is accepted too
  }
  if (!value) return false;
  PlistValue parsed;
  if (!convert(value, parsed, 0)) return false;
  out = std::move(parsed);
  return true;
}

PlistValue PropertyList::readFile(const std::string& path) {
  std::string text = FileUtils::getInstance()->getStringFromFile(path);
  // An empty file ends up here too, with the same log line as an unreadable one.
  if (text.empty()) {
    log("PropertyList: cannot read %s", path.c_str());
    return PlistValue();
  }
  PlistValue value;
  if (!parse(text, value)) {
    log("PropertyList: %s is not a property list", path.c_str());
    return PlistValue();
  }
  return value;
}

// Returns a copy, since asDict refers into the local `value`, which is gone after the return.
PlistValue::Dict PropertyList::readDictionary(const std::string& path) {
  PlistValue value = readFile(path);
  return value.asDict();
}

}  // namespace engine
