// The photo collection: configuration, progress file and its repair, piece
// awards and the collection screen's queries.
#include "manager/CandyTask/PhotoTask.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "base/PF.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "manager/SavedFile.h"
#include "rapidjson/document.h"
#include "rapidjson/prettywriter.h"
#include "rapidjson/stringbuffer.h"

// One diagnostic line naming where the collection met bad input.
#define PHOTO_ERROR_IN(operation) \
  engine::log("[photo_collect_error] %s %s %d", __FILE__, operation, __LINE__)
// __func__ names the method that uses the macro. Inside a lambda it would give the call operator's
// name, so the lambda in of_load_config passes its method name to PHOTO_ERROR_IN. The macro only
// logs; each place decides for itself how to go on.
#define PHOTO_ERROR() PHOTO_ERROR_IN(__func__)

namespace {

// Loading and saving both build the member name here, so they can't drift apart: id 12 gives
// photo_12_pieces.
std::string pieces_key(int32_t id) { return "photo_" + PF::tostring(id) + "_pieces"; }

// Reads an optional integer member; false when it is there but not an int.
bool read_int(const rapidjson::Value& entry, const char* key, int32_t& out) {
  auto it = entry.FindMember(key);
  if (it == entry.MemberEnd()) {
    out = 0;
    return true;
  }
  // RapidJSON keeps 5.0 as a double, so it is refused here although its value is whole.
  if (!it->value.IsInt()) return false;
  out = it->value.GetInt();
  return true;
}

// Reads an optional text member; false when it is there but not a string.
bool read_text(const rapidjson::Value& entry, const char* key, std::string& out) {
  auto it = entry.FindMember(key);
  if (it == entry.MemberEnd()) {
    out.clear();
    return true;
  }
  if (!it->value.IsString()) return false;
  // Copied by length, so a zero character inside the text doesn't cut it short.
  out.assign(it->value.GetString(), it->value.GetStringLength());
  return true;
}

// Counts placed pieces (2) as well as won ones (1).
bool has_won_piece(const PhotoInfo& photo) {
  return std::any_of(photo.pieces.begin(), photo.pieces.end(), [](int32_t s) { return s > 0; });
}

// The unlocked photos as (order, id), by order and then by id.
std::vector<std::pair<int32_t, int32_t>> unlocked_pairs(const std::map<int32_t, PhotoInfo>& photos) {
  std::vector<std::pair<int32_t, int32_t>> pairs;
  for (const auto& [id, photo] : photos) {
    if (photo.unlock_order > 0) pairs.emplace_back(photo.unlock_order, id);
  }
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

}  // namespace

// The order matters: progress is matched against the configured photos, and the check then repairs
// what both steps left. Clearing the map ends every pointer that find has handed out.
void PhotoTask::of_load() {
  photos.clear();
  of_load_config();
  of_load_progress();
  of_check_progress();
}

void PhotoTask::of_load_config() {
  auto* files = engine::FileUtils::getInstance();
  std::string text = files->getStringFromFile(files->fullPathForFilename(kConfigName));
  // Without a usable configuration photos stays empty, so of_check_progress finds nothing to
  // change and doesn't save an empty collection over the progress file.
  if (text.empty()) {
    PHOTO_ERROR();
    return;
  }
  rapidjson::Document doc;
  // The iterative parser doesn't recurse, so deeply nested input can't exhaust the call stack.
  doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
  if (doc.HasParseError() || !doc.IsObject()) {
    PHOTO_ERROR();
    return;
  }

  // Dated photos read their window and level limit, level photos their
  // starting level; the other kind's keys stay 0.
  auto read_list = [this](const rapidjson::Value& root, const char* list_key, bool dated) {
    auto list = root.FindMember(list_key);
    // A missing list is allowed and not logged. A bad entry costs only itself, and the rest of the
    // list is still read.
    if (list == root.MemberEnd()) return;
    if (!list->value.IsArray()) {
      PHOTO_ERROR_IN("of_load_config");
      return;
    }
    for (const rapidjson::Value& entry : list->value.GetArray()) {
      if (!entry.IsObject()) {
        PHOTO_ERROR_IN("of_load_config");
        continue;
      }
      PhotoInfo photo;
      auto id = entry.FindMember("id");
      // A photo needs a positive id: 0 stands for "no photo" in the awards
      // and the current-photo query, and the id names its pictures.
      if (id == entry.MemberEnd() || !id->value.IsInt() || id->value.GetInt() <= 0) {
        PHOTO_ERROR_IN("of_load_config");
        continue;
      }
      photo.id = id->value.GetInt();
      // One member of the wrong type drops the whole photo, so none enters the collection half
      // read.
      bool ok = read_text(entry, "category", photo.category) && read_text(entry, "name", photo.name) &&
                read_text(entry, "info", photo.info);
      if (dated) {
        ok = ok && read_int(entry, "date_begin", photo.date_begin) && read_int(entry, "date_end", photo.date_end) &&
             read_int(entry, "level_limit", photo.level_limit);
      } else {
        ok = ok && read_int(entry, "level_begin", photo.level_begin);
      }
      if (!ok) {
        PHOTO_ERROR_IN("of_load_config");
        continue;
      }
      // A repeated id replaces the earlier entry, and since the level list is read second, a level
      // photo wins over a dated one. The pieces are still empty here; of_load_progress or
      // of_check_progress gives them their size.
      photos[photo.id] = photo;
    }
  };
  read_list(doc, "type_date", true);
  read_list(doc, "type_level", false);
}

void PhotoTask::of_load_progress() {
  std::string path = engine::FileUtils::getInstance()->getWritablePath() + kProgressName;
  std::string text = engine::FileUtils::getInstance()->getStringFromFile(path);
  // For a missing file file_size returns the largest possible value and sets ec, so the size test
  // alone would take a fresh installation for an unreadable file.
  std::error_code ec;
  if (text.empty()) {
    // A file with content that reads as nothing is not a fresh installation.
    if (std::filesystem::file_size(path, ec) > 0 && !ec) save_blocked = !SavedFile::set_aside(kProgressName, "unreadable");
    return;  // a fresh installation; the repair fills the pieces
  }
  rapidjson::Document doc;
  doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
  if (doc.HasParseError() || !doc.IsObject()) {
    PHOTO_ERROR();
    // The repair would save empty pieces over the whole collection.
    save_blocked = !SavedFile::set_aside(kProgressName, "not a JSON object");
    return;
  }

  const rapidjson::Value& root = doc;  // const iterators compare without ambiguity
  auto order = root.FindMember("unlock_order");
  if (order != root.MemberEnd()) {
    if (order->value.IsArray()) {
      // Counts accepted ids only: 5, 99, 8 with 99 unknown gives photo 5 order 1 and photo 8 order
      // 2. An id listed twice keeps its later place, and of_check_progress closes the gap.
      int32_t h = 1;
      for (const rapidjson::Value& element : order->value.GetArray()) {
        // The upper bound keeps the cast to int32_t from turning a large id negative.
        if (!element.IsUint() || element.GetUint() > static_cast<unsigned>(INT32_MAX)) {
          PHOTO_ERROR();
          continue;
        }
        auto it = photos.find(static_cast<int32_t>(element.GetUint()));
        if (it == photos.end()) {
          PHOTO_ERROR();
          continue;
        }
        it->second.unlock_order = h++;
      }
    } else {
      PHOTO_ERROR();
    }
  }

  for (auto& [id, photo] : photos) {
    // Done before the member is looked up, so a photo without saved pieces still gets a full set
    // of free ones.
    photo.pieces.resize(kMaxPieceCount, 0);
    std::string key = pieces_key(id);
    auto member = root.FindMember(key.c_str());
    if (member == root.MemberEnd()) continue;
    // A list of the wrong length is ignored as a whole, because its states can't be matched to
    // pieces. A single bad state in a list of the right length costs only that piece.
    if (!member->value.IsArray() || member->value.Size() != static_cast<unsigned>(kMaxPieceCount)) {
      PHOTO_ERROR();
      continue;
    }
    for (int i = 0; i < kMaxPieceCount; ++i) {
      const rapidjson::Value& state = member->value[static_cast<rapidjson::SizeType>(i)];
      if (state.IsInt() && state.GetInt() >= 0 && state.GetInt() <= 2) {
        photo.pieces[static_cast<size_t>(i)] = state.GetInt();
      } else {
        PHOTO_ERROR();
      }
    }
  }
}

// Each pass relies on the one before: sizes, then states, then order against pieces, then
// numbering. Saves at most once, at the end.
void PhotoTask::of_check_progress() {
  bool changed = false;
  for (auto& [id, photo] : photos) {
    if (photo.pieces.size() != static_cast<size_t>(kMaxPieceCount)) {
      PHOTO_ERROR();
      // Existing states are kept and new places start free. On a fresh installation every photo
      // comes through here, which leads to the first save.
      photo.pieces.resize(kMaxPieceCount, 0);
      changed = true;
    }
  }
  for (auto& [id, photo] : photos) {
    for (int32_t& state : photo.pieces) {
      if (state < 0 || state > 2) {
        PHOTO_ERROR();
        state = 0;
        changed = true;
      }
    }
  }
  for (auto& [id, photo] : photos) {
    // Reads the states after their repair, so an invalid 7, now 0, doesn't count as a won piece.
    bool won = has_won_piece(photo);
    if (photo.unlock_order >= 1 && !won) {
      PHOTO_ERROR();
      if (photo.unlock_order != 1) changed = true;
      photo.unlock_order = 1;
    } else if (photo.unlock_order <= 0 && won) {
      PHOTO_ERROR();
      // The photo may now share order 1 with another one; the numbering below separates them.
      photo.unlock_order = 1;
      changed = true;
    }
  }
  int32_t j = 1;
  // Renumbers from 1 without gaps or ties. Photos 4 and 9 at order 1 and photo 6 at order 2 become
  // 4, 9, 6 with orders 1, 2, 3. The pairs are a copy, so changing the orders doesn't disturb the
  // walk.
  for (const auto& [order, id] : unlocked_pairs(photos)) {
    if (order != j) {
      PHOTO_ERROR();
      photos[id].unlock_order = j;
      changed = true;
    }
    ++j;
  }
  if (changed) of_save();
}

void PhotoTask::of_save() const {
  // Set when a bad progress file could not be put aside. Writing now would destroy the only copy,
  // so progress stays in memory alone.
  if (save_blocked) return;
  rapidjson::StringBuffer buffer;
  rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
  writer.StartObject();
  // The order is saved as positions, not numbers: orders 1 for photo 8 and 2 for photo 3 are
  // written as 8, 3, and loading numbers them from 1 again.
  writer.Key("unlock_order");
  writer.StartArray();
  // Photos that share an order (only a damaged state gives that) are all
  // written, by id, so none of them drops out of the order.
  for (int32_t id : of_get_unlocked_photos()) writer.Int(id);
  writer.EndArray();
  // Writes locked photos too, but only those the configuration knows.
  for (const auto& [id, photo] : photos) {
    std::string key = pieces_key(id);
    writer.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
    writer.StartArray();
    for (int32_t state : photo.pieces) writer.Int(state);
    writer.EndArray();
  }
  writer.EndObject();
  PF::write_string(kProgressName, std::string(buffer.GetString(), buffer.GetSize()));
}

// Returns true with the photo and piece awarded. On a refusal both outputs are 0; since piece 0 is
// also a real index, callers have to go by the result or the id.
bool PhotoTask::of_get_award_piece(const std::string& model, const std::string& required_model, int32_t mmdd,
                                   int32_t level, int32_t min_level, int32_t& out_id, int32_t& out_piece) {
  out_id = 0;
  out_piece = 0;
  if (model != required_model) return false;
  if (level < min_level) return false;
  int32_t current = of_get_current_photo();
  // A photo that was begun is filled up first, whatever its date window or level limit says now.
  // Only when it has no free piece, or none was started, is another one looked for.
  if (current != 0 && of_get_photo_free_piece_count(current) > 0) return of_get_award_piece_old(out_id, out_piece);
  return of_get_award_piece_new(mmdd, level, out_id, out_piece);
}

bool PhotoTask::of_get_award_piece_old(int32_t& out_id, int32_t& out_piece) {
  int32_t current = of_get_current_photo();
  // Checked again here, so the remainder below can't divide by 0 if this is called without a
  // current photo.
  std::vector<int32_t> free = current != 0 ? of_get_photo_free_pieces(current) : std::vector<int32_t>();
  if (free.empty()) {
    PHOTO_ERROR();
    return false;
  }
  // free holds piece indexes, so the draw picks a place in that list: with 2, 5, 8 free and a
  // random 7, place 1 gives piece 5.
  int32_t piece = free[static_cast<size_t>(std::rand()) % free.size()];
  out_id = current;
  out_piece = piece;
  photos[current].pieces[static_cast<size_t>(piece)] = 1;
  of_save();
  return true;
}

// piece must be a valid index into the photo's pieces. One caller takes it from the free list, the
// other checks the size first. The save comes last, so the file gets the order and the piece
// together.
void PhotoTask::start_photo(PhotoInfo& photo, int32_t piece, int32_t& out_id, int32_t& out_piece) {
  // Counted before the assignment: a photo started in an earlier window and
  // chosen again moves to the end of the order.
  photo.unlock_order = of_get_unlocked_count() + 1;
  photo.pieces[static_cast<size_t>(piece)] = 1;
  out_id = photo.id;
  out_piece = piece;
  of_save();
}

// Dated photos come before level photos, and the first one that fits is taken, so the order of
// both lists is the order of preference.
bool PhotoTask::of_get_award_piece_new(int32_t mmdd, int32_t level, int32_t& out_id, int32_t& out_piece) {
  for (int32_t id : of_get_date_photos()) {
    PhotoInfo& photo = photos[id];
    // Both ends belong to the window. The MMDD numbers are compared as they are, so a window must
    // lie within one year: 1220 to 1231 takes 1225.
    if (photo.date_begin > mmdd || mmdd > photo.date_end) continue;
    if (photo.level_limit != 0 && photo.level_limit > level) continue;
    std::vector<int32_t> free = of_get_photo_free_pieces(id);
    // A dated photo that was partly won in an earlier window can go on here; only a full one is
    // passed over.
    if (free.empty()) continue;
    start_photo(photo, free[static_cast<size_t>(std::rand()) % free.size()], out_id, out_piece);
    return true;
  }
  for (const auto& [level_begin, id] : of_get_level_config()) {
    if (level_begin > level) continue;
    // A level photo is started only when untouched. As all its pieces are then free, the index can
    // be drawn directly, and the size test keeps it inside the vector.
    if (photos[id].pieces.size() != static_cast<size_t>(kMaxPieceCount) ||
        of_get_photo_free_piece_count(id) != kMaxPieceCount)
      continue;
    start_photo(photos[id], std::rand() % kMaxPieceCount, out_id, out_piece);
    return true;
  }
  return false;
}

// Returns photos with a level limit from categories of two or more, then those alone in their
// category, then those without a limit. With limits 20 and 50 for photos 3 and 7 of one category,
// 10 for photo 4 alone and none for photo 2, the result is 3, 7, 4, 2.
std::vector<int32_t> PhotoTask::of_get_date_photos() const {
  std::vector<int32_t> no_limit;
  std::map<std::string, std::vector<const PhotoInfo*>> categories;
  for (const auto& [id, photo] : photos) {
    // Level photos keep date_begin 0 and drop out here.
    if (photo.date_begin <= 0) continue;
    if (photo.level_limit <= 0) {
      no_limit.push_back(id);
    } else {
      categories[photo.category].push_back(&photo);
    }
  }
  std::vector<int32_t> out;
  for (const auto& [category, members] : categories) {
    if (members.size() < 2) continue;
    // By level limit; of equal limits the greatest id (members go by id).
    std::map<int32_t, int32_t> by_limit;
    for (const PhotoInfo* photo : members) by_limit[photo->level_limit] = photo->id;
    // The map walks by rising limit, so the photo with the lowest limit is offered first.
    for (const auto& [limit, id] : by_limit) out.push_back(id);
  }
  for (const auto& [category, members] : categories) {
    if (members.size() == 1) out.push_back(members.front()->id);
  }
  out.insert(out.end(), no_limit.begin(), no_limit.end());
  return out;
}

std::map<int32_t, int32_t> PhotoTask::of_get_level_config() const {
  std::map<int32_t, int32_t> out;
  for (const auto& [id, photo] : photos) {
    // Of photos with the same starting level only the greatest id stays: 4 and 9 at level 30 leave
    // 9. The map's order makes the lowest starting level come first.
    if (photo.level_begin > 0) out[photo.level_begin] = id;
  }
  return out;
}

std::vector<int32_t> PhotoTask::of_get_unlocked_photos() const {
  std::vector<int32_t> out;
  for (const auto& [order, id] : unlocked_pairs(photos)) out.push_back(id);
  return out;
}

// The number of started photos, not the highest order in use.
int32_t PhotoTask::of_get_unlocked_count() const {
  return static_cast<int32_t>(
      std::count_if(photos.begin(), photos.end(), [](const auto& p) { return p.second.unlock_order > 0; }));
}

// The photo with the highest order, the one started last. 0 means none, which is unambiguous
// because ids are positive.
int32_t PhotoTask::of_get_current_photo() const {
  std::vector<int32_t> unlocked = of_get_unlocked_photos();
  return unlocked.empty() ? 0 : unlocked.back();
}

// Looks up without inserting, as operator[] would. The pointer goes into photos and ends with the
// next of_load.
const PhotoInfo* PhotoTask::find(int32_t id) const {
  auto it = photos.find(id);
  return it == photos.end() ? nullptr : &it->second;
}

std::vector<int32_t> PhotoTask::of_get_pieces(int32_t id) const {
  const PhotoInfo* photo = find(id);
  if (!photo) {
    PHOTO_ERROR();
    return {};
  }
  return photo->pieces;
}

// Returns indexes in rising order, not states. An empty result means either a complete photo or an
// unknown id, and only the latter is logged.
std::vector<int32_t> PhotoTask::of_get_photo_free_pieces(int32_t id) const {
  const PhotoInfo* photo = find(id);
  if (!photo) {
    PHOTO_ERROR();
    return {};
  }
  std::vector<int32_t> out;
  for (size_t i = 0; i < photo->pieces.size(); ++i) {
    if (photo->pieces[i] == 0) out.push_back(static_cast<int32_t>(i));
  }
  return out;
}

// -1 tells an unknown photo from one with no piece in that state. The three counts below turn it
// into 0 and log it themselves, so the log names the method that was asked.
int32_t PhotoTask::count_state(int32_t id, int32_t state) const {
  const PhotoInfo* photo = find(id);
  if (!photo) return -1;
  return static_cast<int32_t>(std::count(photo->pieces.begin(), photo->pieces.end(), state));
}

int32_t PhotoTask::of_get_photo_free_piece_count(int32_t id) const {
  int32_t n = count_state(id, 0);
  if (n < 0) {
    PHOTO_ERROR();
    return 0;
  }
  return n;
}

// Counts pieces won but not yet placed. States 0, 1, 1, 2, 2, 2 give 1 free, 2 got and 3 ok.
int32_t PhotoTask::of_get_photo_got_piece_count(int32_t id) const {
  int32_t n = count_state(id, 1);
  if (n < 0) {
    PHOTO_ERROR();
    return 0;
  }
  return n;
}

int32_t PhotoTask::of_get_photo_ok_piece_count(int32_t id) const {
  int32_t n = count_state(id, 2);
  if (n < 0) {
    PHOTO_ERROR();
    return 0;
  }
  return n;
}

std::string PhotoTask::of_get_photo_info(int32_t id) const {
  const PhotoInfo* photo = find(id);
  if (!photo) {
    PHOTO_ERROR();
    return std::string();
  }
  return photo->info;
}

// Checks everything before it writes, so a refused call changes and saves nothing. Any of the
// three states may follow any other, and unlock_order is left alone.
void PhotoTask::of_set_piece_status(int32_t id, int32_t index, int32_t state) {
  auto it = photos.find(id);
  if (it == photos.end()) {
    PHOTO_ERROR();
    return;
  }
  // Also tests the real size, since pieces may be shorter than kMaxPieceCount until it has been
  // filled. The negative test comes before the cast, which would make a huge index of it.
  if (index < 0 || index >= kMaxPieceCount || static_cast<size_t>(index) >= it->second.pieces.size()) {
    PHOTO_ERROR();
    return;
  }
  if (state < 0 || state > 2) {
    PHOTO_ERROR();
    return;
  }
  it->second.pieces[static_cast<size_t>(index)] = state;
  of_save();
}

void PhotoTask::of_set_test_d(const std::vector<int32_t>& ids) {
  for (size_t i = 0; i < ids.size(); ++i) {
    auto it = photos.find(ids[i]);
    if (it == photos.end()) {
      PHOTO_ERROR();
      continue;
    }
    // The order follows the place in ids, so an unknown id uses up a number, unlike in
    // of_load_progress.
    it->second.unlock_order = static_cast<int32_t>(i) + 1;
    // All pieces placed leaves none free, so the next award looks for another photo.
    it->second.pieces.assign(kMaxPieceCount, 2);
  }
  of_save();
}
