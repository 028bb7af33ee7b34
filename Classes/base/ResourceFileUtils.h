// The game's file utilities: every asset name goes through the relations
// table (requested name -> stored name) and every asset read is unscrambled
// with the key the table gives for it. Installed before the first asset read.
#pragma once

#include <string>
#include <vector>

#include "engine/FileUtils.h"

class ResourceFileUtils : public engine::FileUtils {
 public:
  // Replaces the engine's file utilities with this class, keeping the search
  // paths and writable folder already set. The relations table is read by
  // the first name resolution after this, so the asset search paths must be
  // in place before anything (asset or setting file) is read.
  static ResourceFileUtils* install();

  ResourceFileUtils();

  std::string fullPathForFilename(const std::string& filename) const override;
  std::vector<unsigned char> getDataFromFile(const std::string& filename) const override;
  std::string getStringFromFile(const std::string& filename) const override;

 private:
  void load_relations_once() const;
};
