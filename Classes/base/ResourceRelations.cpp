// The relations table and its one-time fill from the relations text.
#include "base/ResourceRelations.h"

#include "base/PF.h"
#include "engine/Log.h"

// Holds one process-wide table behind a plain mutex, so its methods must not call one another
// while locked. is_loaded and set_loaded lock separately; the check and the set stay one step only
// because load_relations_once runs under the resolve mutex.
ResourceRelations& ResourceRelations::getInstance() {
  static ResourceRelations table;
  return table;
}

// emplace leaves an existing name alone and gives false, so fullPathForFilename can enter the same
// full path at every resolution.
bool ResourceRelations::add(const std::string& name, const Record& record) {
  std::lock_guard<std::mutex> lock(mutex_);
  return records_.emplace(name, record).second;
}

// Hands out a copy made under the lock, so the result outlives a later reset.
std::optional<ResourceRelations::Record> ResourceRelations::find(const std::string& name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = records_.find(name);
  if (it == records_.end()) return std::nullopt;
  return it->second;
}

size_t ResourceRelations::size() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return records_.size();
}

bool ResourceRelations::is_loaded() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return loaded_;
}

void ResourceRelations::set_loaded() {
  std::lock_guard<std::mutex> lock(mutex_);
  loaded_ = true;
}

void ResourceRelations::reset() {
  std::lock_guard<std::mutex> lock(mutex_);
  records_.clear();
  loaded_ = false;
}

std::vector<std::string> _xxxxx_static_spilt(const std::string& text, const std::string& separator) {
  if (separator.empty()) return {};
  return PF::spilt(text, separator);
}

void _xxxxx_static_of_init_relations(const std::string& text) {
  if (text.size() < 10) return;
  std::vector<std::string> fields = _xxxxx_static_spilt(text, "\t");
  const size_t n = fields.size();
  auto& table = ResourceRelations::getInstance();
  size_t records = 0;
  // Only whole triples are taken: 7 fields give g = 0 and 1, and the seventh is ignored. The count
  // below includes repeated names, so it can exceed size().
  for (size_t g = 0; 3 * g + 2 < n; ++g) {
    table.add(fields[3 * g], ResourceRelations::Record{fields[3 * g + 1], fields[3 * g + 2]});
    ++records;
  }
  // Counts only: names beside their keys would give the packing away.
  engine::log("resource relations: parsed %zu records from %zu fields", records, n);
}
