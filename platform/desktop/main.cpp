// The desktop launcher: starts a Java VM with the stand-in host, enters the
// library through its app-init hook, launches it on the sample pack with a
// writable folder of its own, and plays the game from its home page as a
// player would; or starts one level and prints it, or plays one level in the
// play scene to its result.
//
//   candy [--levels K | --level N | --play N] [--seed N] [--writable DIR | --temp-writable]
//         [--assets DIR] [--verbose] [--pictures DIR] [--capture-walk]
#include <jni.h>

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "GameDriver.h"
#include "LevelReport.h"
#include "PlayDriver.h"
#include "ScenePictures.h"
#include "base/AppDelegate.h"
#include "board/LevelList.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "jni/JniHelper.h"
#include "manager/CandyManager.h"

namespace {

struct Options {
  long level = 0;  // 0: no level to print
  long play = 0;   // 0: no single level to play
  long levels = 3;  // levels of the whole game
  bool verbose = false;
  bool help = false;
  bool seeded = false;
  unsigned seed = 0;
  std::string assets = CANDY_ASSETS;
  std::string writable;
  bool tempWritable = false;
  std::string pictures;  // folder of the play scene's pictures ("" for none)
  bool captureWalk = false;
};

void usage(std::FILE* to) {
  std::fprintf(to,
               "usage: candy [--levels K | --level N | --play N] [--seed N] [--writable DIR | --temp-writable]\n"
               "             [--assets DIR] [--verbose]\n"
               "  with no level option, plays the game from its home page: the map, the level-start\n"
               "  dialog, the play scene and the finish dialog, for K levels, going on from the saved state\n"
               "  --levels K       levels to play from the home page (default 3)\n"
               "  --level N        start level N (1-based) and print it\n"
               "  --play N         play level N in the play scene to its result, printing each move\n"
               "  --seed N         seed the random draws with N, so a run repeats exactly\n"
               "  --writable DIR   folder of the saved state (default ~/.local/share/candy)\n"
               "  --temp-writable  a fresh temporary folder, removed at exit\n"
               "  --assets DIR     the asset pack (default the sample pack)\n"
               "  --verbose        the game's log on stderr too (it always goes to candy.log in the\n"
               "                   writable folder)\n"
               "  --pictures DIR   save what the play scene shows at the start and end of each level\n"
               "                   as PNG files in DIR\n"
               "  --capture-walk   picture every level of the pack with the level tools' screen walk\n"
               "                   (builds with the tools only)\n"
               "  --help           this text\n");
}

// A whole decimal number from `min` to `max`; false (with a message) otherwise.
bool parseNumber(const std::string& option, const std::string& text, long min, long max, long& out) {
  char* end = nullptr;
  errno = 0;
  const long n = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || *end != '\0' || errno == ERANGE || n < min || n > max) {
    std::fprintf(stderr, "candy: %s wants a number from %ld to %ld, not \"%s\"\n", option.c_str(), min, max,
                 text.c_str());
    return false;
  }
  out = n;
  return true;
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "candy: %s wants a value\n", a.c_str());
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--levels") {
      if (!value(v) || !parseNumber(a, v, 1, 100000, o.levels)) return false;
    } else if (a == "--level") {
      if (!value(v)) return false;
      char* end = nullptr;
      o.level = std::strtol(v.c_str(), &end, 10);
      // The manager takes a 32-bit index: a larger number must not wrap round to a real level.
      if (end == v.c_str() || *end != '\0' || o.level < 1 || o.level > INT32_MAX) {
        std::fprintf(stderr, "candy: --level wants a level number from 1, not \"%s\"\n", v.c_str());
        return false;
      }
    } else if (a == "--play") {
      // The manager takes a 32-bit index: a larger number must not wrap round to a real level.
      if (!value(v) || !parseNumber(a, v, 1, INT32_MAX, o.play)) return false;
    } else if (a == "--seed") {
      long n = 0;
      if (!value(v) || !parseNumber(a, v, 0, UINT32_MAX, n)) return false;
      o.seed = static_cast<unsigned>(n);
      o.seeded = true;
    } else if (a == "--writable") {
      if (!value(o.writable)) return false;
    } else if (a == "--temp-writable") {
      o.tempWritable = true;
    } else if (a == "--assets") {
      if (!value(o.assets)) return false;
    } else if (a == "--pictures") {
      if (!value(o.pictures)) return false;
    } else if (a == "--capture-walk") {
      o.captureWalk = true;
    } else {
      std::fprintf(stderr, "candy: unknown option \"%s\"\n", a.c_str());
      return false;
    }
  }
  return true;
}

std::string defaultWritable() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/candy";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/candy";
  return (std::filesystem::temp_directory_path() / "candy").string();
}

// Whether a file can be made, written and removed in the folder; otherwise
// the reason, for the one line the launcher stops with. Saving nothing while
// reporting success would lose the player's progress silently.
bool takesAFile(const std::string& folder, std::string& reason) {
  std::string probe = folder + ".candy-probe-XXXXXX";
  int fd = mkstemp(probe.data());
  if (fd < 0) {
    reason = std::strerror(errno);
    return false;
  }
  const bool written = ::write(fd, "x", 1) == 1;
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  const int closeError = errno;
  ::unlink(probe.c_str());
  if (!written || !closed) {
    reason = std::strerror(!written ? writeError : closeError);
    return false;
  }
  return true;
}

std::string makeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "candy-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return std::string();
  return pattern;
}

// The game's log lines, written to a file each frame; on stderr as well only
// when verbose.
class GameLog {
 public:
  GameLog(const std::string& path, bool verbose) : file_(std::fopen(path.c_str(), "w")) {
    engine::logcapture::setEcho(verbose);
    engine::logcapture::clear();
  }
  ~GameLog() {
    drain();
    if (file_ != nullptr) std::fclose(file_);
  }
  GameLog(const GameLog&) = delete;
  GameLog& operator=(const GameLog&) = delete;

  void follow(engine::Director* director) {
    director->getScheduler()->schedule([this](float) { drain(); }, static_cast<void*>(this), 0.0f,
                                       engine::Scheduler::REPEAT_FOREVER, 0.0f, "candy_log");
  }
  void drain() {
    const std::vector<std::string> lines = engine::logcapture::lines();
    for (size_t i = written_; i < lines.size(); ++i)
      if (file_ != nullptr) std::fprintf(file_, "%s\n", lines[i].c_str());
    written_ = lines.size();
    if (file_ != nullptr) std::fflush(file_);
    // The capture is for tests; a long game keeps only what is not written yet.
    if (written_ > 10000) {
      engine::logcapture::clear();
      written_ = 0;
    }
  }

 private:
  std::FILE* file_;
  size_t written_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    usage(stderr);
    return 2;
  }
  if (options.help) {
    usage(stdout);
    return 0;
  }

  std::string writable = options.writable;
  if (options.tempWritable) {
    writable = makeTempFolder();
    if (writable.empty()) {
      std::fprintf(stderr, "candy: could not make a temporary folder\n");
      return 1;
    }
  } else if (writable.empty()) {
    writable = defaultWritable();
  }
  std::error_code error;
  std::filesystem::create_directories(writable, error);
  if (!std::filesystem::is_directory(writable)) {
    std::fprintf(stderr, "candy: no writable folder at %s\n", writable.c_str());
    return 1;
  }
  if (writable.back() != '/') writable += "/";
  if (std::string reason; !takesAFile(writable, reason)) {
    std::fprintf(stderr, "candy: the writable folder %s takes no file: %s\n", writable.c_str(), reason.c_str());
    if (options.tempWritable) std::filesystem::remove_all(writable, error);
    return 1;
  }

  // The game's log goes to a file; on stderr only when asked for.
  GameLog log(writable + "candy.log", options.verbose);

  // Without a VM the library still runs: every host call takes its default.
  JavaVM* vm = engine::jni::createJavaVM(CANDY_HOST_JAR);
  if (vm != nullptr) {
    engine::jni::setJavaVM(vm);
    engine::jni::bindExportedNatives("org/gamehost/cpp/AppActivity",
                                     {{"buyItemOk", "(Ljava/lang/String;)V"}, {"buyItemFail", "()V"}});
    // The host's own echo of each call is for --verbose runs only.
    engine::jni::callStaticVoid("org/gamehost/help/plugin/HostControl", "setEcho", "(J)V",
                                {options.verbose ? 1 : 0});
  } else {
    std::fprintf(stderr, "candy: no Java VM; the host answers nothing\n");
  }

  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setSearchPaths({options.assets});
  files->setWritablePath(writable);

  engine_android_app_init(engine::jni::getEnv());
  engine::Application* app = engine::Application::getInstance();
  int status = 0;
  if (app == nullptr || !app->launch()) {
    std::fprintf(stderr, "candy: the application did not launch\n");
    status = 1;
  }

  engine::Director* director = engine::Director::getInstance();
  if (status == 0) log.follow(director);
  std::unique_ptr<desktop::ScenePictures> pictures;
  if (status == 0 && !options.pictures.empty()) {
    pictures = std::make_unique<desktop::ScenePictures>(options.pictures, stdout);
    pictures->follow(director);
  }
  if (status == 0) {
    director->mainLoop(1.0f / 60.0f);
    engine::Scene* scene = director->getRunningScene();
    const bool home = scene != nullptr && scene->getChildByName("layer_menu_current") != nullptr;
    const size_t levels = g->level_list ? g->level_list->entries.size() : 0;
    std::printf("candy: assets %s, saved state in %s, log in %scandy.log\n", options.assets.c_str(), writable.c_str(),
                writable.c_str());
    std::printf("home page: %s; %zu levels, language %s, screen %.0f x %.0f\n",
                home ? "started" : "missing", levels, g->language.c_str(), g->visible_size.width,
                g->visible_size.height);
    if (!home) status = 1;
  }

  // The game seeded its draws from the clock at start-up; a given seed replaces it.
  if (status == 0 && options.seeded) std::srand(options.seed);

  if (status == 0 && options.captureWalk) {
    status = desktop::runCaptureWalk(stdout);
  } else if (status == 0 && options.play > 0) {
    status = desktop::playLevel(options.play, stdout);
  } else if (status == 0 && options.level > 0) {
    if (g->of_start(static_cast<int32_t>(options.level - 1)) != 1) {
      std::fprintf(stderr, "candy: level %ld could not be started: %s\n", options.level,
                   desktop::whyNotStarted(options.level).c_str());
      status = 1;
    } else {
      std::fputs(desktop::levelReport(*g).c_str(), stdout);
    }
  } else if (status == 0) {
    status = desktop::playGame(static_cast<int>(options.levels), stdout, stderr);
  }
  std::fflush(stdout);
  log.drain();

  if (options.tempWritable) std::filesystem::remove_all(writable, error);
  return status;
}
