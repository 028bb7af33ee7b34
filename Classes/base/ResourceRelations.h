// The relations table of packed assets: requested name -> (stored name, key),
// filled once from the relations file "xxx.tamberlux.xxx" that ships with the
// assets. Keys live only in that file, never in the code or the log.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class ResourceRelations {
 public:
  struct Record {
    std::string stored_name;  // empty: the requested name stays in use
    std::string key;          // empty: stored unscrambled
  };

  static constexpr const char* kFileName = "xxx.tamberlux.xxx";

  // The one table of the process.
  static ResourceRelations& getInstance();

  // Enters a record; a name already present keeps its first record.
  bool add(const std::string& name, const Record& record);
  std::optional<Record> find(const std::string& name) const;
  size_t size() const;

  // Set before the relations file is read, so that the read itself resolves
  // plainly; the table is loaded only once.
  bool is_loaded() const;
  void set_loaded();

  // Back to the empty, unloaded table of a fresh process (a newly installed
  // file utilities object starts from here).
  void reset();

 private:
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Record> records_;
  bool loaded_ = false;
};

// Fills the process table from the relations text: fields separated by
// single TABs, taken three at a time (requested name, stored name, key);
// texts shorter than 10 characters give no table.
void _xxxxx_static_of_init_relations(const std::string& text);
// As PF::spilt, but an empty separator gives no pieces.
std::vector<std::string> _xxxxx_static_spilt(const std::string& text, const std::string& separator);
