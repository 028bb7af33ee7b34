// What the fuzz targets share: the repository's own folders, one scratch
// folder per run (memory-backed when possible, since every input writes files)
// and writing an input into it.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzzfolder {

// A folder of the repository, found from this file's place in it.
inline std::string repo(const char* sub) {
  std::filesystem::path here = std::filesystem::path(__FILE__).parent_path().parent_path();
  return (here / sub).string();
}

// Creates the run's scratch folder (ending with "/"), removed at exit.
inline const std::string& scratch(const char* label) {
  static std::string folder;
  if (!folder.empty()) return folder;
  std::error_code ec;
  std::filesystem::path base = !std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm", ec)
                                   ? std::filesystem::path("/dev/shm")
                                   : std::filesystem::temp_directory_path();
  std::string pattern = (base / (std::string("candy-fuzz-") + label + "-XXXXXX")).string();
  char* made = ::mkdtemp(pattern.data());
  if (!made) std::abort();
  folder = std::string(made) + "/";
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  });
  return folder;
}

inline void write(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzzfolder
