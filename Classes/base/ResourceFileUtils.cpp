// Resolution through the relations table and unscrambled whole-file reads.
#include "base/ResourceFileUtils.h"

#include <mutex>

#include "base/ResourceRelations.h"
#include "base/ResourceScramble.h"
#include "engine/Log.h"

ResourceFileUtils* ResourceFileUtils::install() {
  auto* previous = engine::FileUtils::getInstance();
  if (auto* mine = dynamic_cast<ResourceFileUtils*>(previous)) return mine;
  auto* files = new ResourceFileUtils();
  files->setSearchPaths(previous->getSearchPaths());
  files->setWritablePath(previous->getWritablePath());
  engine::FileUtils::setInstance(files);  // deletes the previous instance
  return files;
}

ResourceFileUtils::ResourceFileUtils() { ResourceRelations::getInstance().reset(); }

void ResourceFileUtils::load_relations_once() const {
  auto& table = ResourceRelations::getInstance();
  if (table.is_loaded()) return;
  // The flag goes up first: the read below resolves its own name with the
  // table still empty, so the relations file is found and read plainly.
  table.set_loaded();
  engine::log("resource relations: begin");
  std::string text = getStringFromFile(ResourceRelations::kFileName);
  engine::log("resource relations: read %zu bytes", text.size());
  _xxxxx_static_of_init_relations(text);
  engine::log("resource relations: end, %zu names", table.size());
}

std::string ResourceFileUtils::fullPathForFilename(const std::string& filename) const {
  std::lock_guard<std::recursive_mutex> lock(resolveMutex());
  load_relations_once();
  if (filename.empty()) return std::string();
  // Absolute paths (the writable folder) never have a record. A missing one
  // resolves to "" as in the engine, so file-exists checks stay right.
  if (isAbsolutePath(filename)) return searchFullPath(filename);
  auto& table = ResourceRelations::getInstance();
  std::optional<ResourceRelations::Record> record = table.find(filename);
  const std::string& name = record && !record->stored_name.empty() ? record->stored_name : filename;
  std::string full = searchFullPath(name);
  // The data read looks names up as passed, full paths included.
  if (!full.empty() && record) table.add(full, *record);
  return full;
}

std::vector<unsigned char> ResourceFileUtils::getDataFromFile(const std::string& filename) const {
  std::string bytes;
  if (!readRealFile(fullPathForFilename(filename), bytes)) return {};
  std::vector<unsigned char> data(bytes.begin(), bytes.end());
  std::optional<ResourceRelations::Record> record;
  {
    std::lock_guard<std::recursive_mutex> lock(resolveMutex());
    record = ResourceRelations::getInstance().find(filename);
  }
  if (record && !record->key.empty()) ResourceScramble::xor_stride(data, record->key);
  return data;
}

std::string ResourceFileUtils::getStringFromFile(const std::string& filename) const {
  std::vector<unsigned char> data = getDataFromFile(filename);
  return std::string(data.begin(), data.end());
}
