// The asset packer: copies an asset folder under random stored names, each
// file scrambled with a random key of its own, and writes the relations file
// that lets the game find and unscramble them. Pictures of sheets marked ",e"
// in the preload list also get their window complemented.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/AtlasEntry.h"
#include "base/PF.h"
#include "base/ResourceRelations.h"
#include "base/ResourceScramble.h"

namespace fs = std::filesystem;

namespace {

const char* kDefaultList = "config/apple_resource_loading_file_list";
constexpr size_t kMinKeyLength = 16;
constexpr size_t kMaxKeyLength = 128;
constexpr size_t kStoredNameLength = 16;

void usage(std::FILE* out) {
  std::fprintf(out,
               "usage: pack_assets [--list <name>] <asset folder> <output folder>\n"
               "\n"
               "Writes a packed copy of the asset folder: every file under a random stored\n"
               "name, scrambled with a random key of its own, and the relations file \"%s\"\n"
               "(requested name, stored name and key, TAB separated). The output folder must\n"
               "be empty or absent and must not lie inside the asset folder.\n"
               "\n"
               "  --list <name>  preload list, relative to the asset folder, whose \"picture\"\n"
               "                 section names the sheets (\"base,e\") whose base.png is stored\n"
               "                 with its window complemented (default \"%s\")\n"
               "\n"
               "Constants (the game reads with the same ones):\n"
               "  key scramble: byte[i] ^= key[i %% L] for i = 0, s, 2s, ...; s = 1 when the key\n"
               "                length L is below T = %zu, else s = floor(L / T)\n"
               "  picture window: bytes from A = %zu up to min(B = %zu, size) are complemented\n"
               "  keys: %zu to %zu random letters and digits\n",
               ResourceRelations::kFileName, kDefaultList, ResourceScramble::kStrideKeyLength,
               ResourceScramble::kWindowStart, ResourceScramble::kWindowEnd, kMinKeyLength, kMaxKeyLength);
}

bool readFile(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return static_cast<bool>(in) || in.eof();
}

bool writeFile(const fs::path& path, const std::string& data) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  out.close();
  return static_cast<bool>(out);
}

std::string randomText(std::random_device& rng, size_t length, const char* alphabet) {
  const size_t count = std::strlen(alphabet);
  std::uniform_int_distribution<size_t> pick(0, count - 1);
  std::string out;
  out.reserve(length);
  for (size_t i = 0; i < length; ++i) out.push_back(alphabet[pick(rng)]);
  return out;
}

// The pictures of the preload list's sheets marked for descrambling.
std::set<std::string> scrambledPictures(const fs::path& root, const std::string& listName) {
  std::set<std::string> pictures;
  std::string text;
  if (!readFile(root / listName, text)) return pictures;
  for (const auto& line : PF::spilt(PF::key_format(text, "picture"), "\n")) {
    if (line.empty()) continue;
    AtlasEntry entry = AtlasEntry::parse(line);
    if (entry.scrambled_picture) pictures.insert(entry.png());
  }
  return pictures;
}

bool isInside(const fs::path& inner, const fs::path& outer) {
  auto i = inner.begin();
  for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
    if (i == inner.end() || *i != *o) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string listName = kDefaultList;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      usage(stdout);
      return 0;
    } else if (arg == "--list" && i + 1 < argc) {
      listName = argv[++i];
    } else if (!arg.empty() && arg[0] == '-') {
      usage(stderr);
      return 2;
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 2) {
    usage(stderr);
    return 2;
  }

  std::error_code ec;
  const fs::path source = fs::weakly_canonical(positional[0], ec);
  if (ec || !fs::is_directory(source)) {
    std::fprintf(stderr, "pack_assets: %s is not a folder\n", positional[0].c_str());
    return 1;
  }
  const fs::path target = fs::weakly_canonical(positional[1], ec);
  if (ec || isInside(target, source)) {
    std::fprintf(stderr, "pack_assets: the output folder must lie outside the asset folder\n");
    return 1;
  }
  if (fs::exists(source / ResourceRelations::kFileName)) {
    std::fprintf(stderr, "pack_assets: %s is already packed\n", positional[0].c_str());
    return 1;
  }
  if (fs::exists(target) && !(fs::is_directory(target) && fs::is_empty(target))) {
    std::fprintf(stderr, "pack_assets: %s exists and is not an empty folder\n", positional[1].c_str());
    return 1;
  }
  fs::create_directories(target, ec);
  if (ec) {
    std::fprintf(stderr, "pack_assets: cannot create %s: %s\n", positional[1].c_str(), ec.message().c_str());
    return 1;
  }

  // Requested names in a fixed order, so two packs of one folder differ only
  // in their random parts.
  std::vector<std::string> names;
  for (fs::recursive_directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file()) names.push_back(it->path().lexically_relative(source).generic_string());
  }
  if (ec) {
    std::fprintf(stderr, "pack_assets: cannot list %s: %s\n", positional[0].c_str(), ec.message().c_str());
    return 1;
  }
  std::sort(names.begin(), names.end());

  const std::set<std::string> pictures = scrambledPictures(source, listName);
  std::random_device rng;
  std::uniform_int_distribution<size_t> keyLength(kMinKeyLength, kMaxKeyLength);
  std::set<std::string> storedNames;
  std::vector<std::string> fields;
  size_t complemented = 0;

  for (const auto& name : names) {
    if (name.find('\t') != std::string::npos) {
      std::fprintf(stderr, "pack_assets: skipped a file whose name holds a TAB\n");
      continue;
    }
    std::string bytes;
    if (!readFile(source / name, bytes)) {
      std::fprintf(stderr, "pack_assets: cannot read %s\n", name.c_str());
      return 1;
    }
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    if (pictures.count(name)) {
      ResourceScramble::complement_window(data, bytes.size());
      ++complemented;
    }
    std::string key = randomText(rng, keyLength(rng),
                                 "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    ResourceScramble::xor_stride(data, bytes.size(), key);

    std::string stored;
    do {
      stored = randomText(rng, kStoredNameLength, "0123456789abcdef");
    } while (!storedNames.insert(stored).second || stored == ResourceRelations::kFileName);
    if (!writeFile(target / stored, bytes)) {
      std::fprintf(stderr, "pack_assets: cannot write into %s\n", positional[1].c_str());
      return 1;
    }
    fields.push_back(name);
    fields.push_back(stored);
    fields.push_back(key);
  }
  for (const auto& picture : pictures) {
    if (!fs::is_regular_file(source / picture))
      std::fprintf(stderr, "pack_assets: listed picture %s is missing\n", picture.c_str());
  }

  std::string relations;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) relations += '\t';
    relations += fields[i];
  }
  if (!writeFile(target / ResourceRelations::kFileName, relations)) {
    std::fprintf(stderr, "pack_assets: cannot write the relations file\n");
    return 1;
  }
  std::printf("pack_assets: packed %zu files, %zu pictures complemented\n", fields.size() / 3, complemented);
  return 0;
}
