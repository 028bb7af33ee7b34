// A booster's record block in the player file.
#include "manager/MagicItem.h"


#include "base/PF.h"

// Writes a booster's count between two copies of a tag built from its name, and finds it again by
// that name, so a renamed booster no longer matches its stored count.
MagicItem::MagicItem() {}

MagicItem::MagicItem(const std::string& name, int64_t price, int64_t pack, const std::string& description)
    : name(name), description(description), price(price), pack(pack) {}

std::string MagicItem::of_get_save_string() const {
  std::string tag = "[" + name + "_csb]";
  return "\n" + tag + PF::tostring(count) + tag + "\n";
}

void MagicItem::of_load(const std::string& record) {
  std::string value = PF::key(record, name + "_csb");
  if (!value.empty()) count = PF::to_int64(value);
}
