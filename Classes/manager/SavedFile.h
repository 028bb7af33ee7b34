// Saved files that exist but cannot be read are kept for the player (or
// support) instead of being written over by a repair or a first-run default.
#pragma once

#include <initializer_list>
#include <string>

class SavedFile {
 public:
  // Moves the file `name` of the writable folder aside, as name + ".bad"
  // (".bad2", ".bad3", ... when that is taken), and logs one line naming
  // the file and `why`. True when the file is out of the way (moved, or not
  // there); false when it stays, and must then not be saved over.
  static bool set_aside(const std::string& name, const std::string& why);
  // Whether a key-format record (PF::create_key) holds any of the fields:
  // a record that holds none of its own is not one.
  static bool holds_any(const std::string& text, std::initializer_list<const char*> tags);
  // Whether the file `name` exists in the writable folder, whatever it holds:
  // an empty file reads as "" like a missing one but is no first run.
  static bool exists(const std::string& name);
  // For the record `text` read from `name`: when the file exists but holds
  // none of `tags` (random bytes, zero length), it is set aside and true is
  // returned, so the owner starts from its defaults without losing it.
  static bool damaged(const std::string& name, const std::string& text, std::initializer_list<const char*> tags);
  // Removes the temporary files that interrupted saves left in the
  // writable folder; the number removed. Only while no save is running.
  static int remove_interrupted_saves();
};
