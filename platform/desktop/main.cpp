// The desktop launcher: starts a Java VM with the stand-in host, enters the
// library through its app-init hook, launches it on the sample pack with a
// writable folder of its own, and plays the game from its home page as a
// player would; or starts one level and prints it, or plays one level in the
// play scene to its result.
//
//   candy [--levels K | --level N | --play N] [--seed N] [--writable DIR | --temp-writable]
//         [--assets DIR] [--verbose | --quiet] [--pictures DIR] [--capture-walk]
#include <jni.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "GameDriver.h"
#include "LevelReport.h"
#include "PlayDriver.h"
#include "RunLog.h"
#include "ScenePictures.h"
#include "WritableFolder.h"
#include "base/AppDelegate.h"
#include "board/LevelList.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "jni/JniHelper.h"
#include "manager/CandyManager.h"
#include "manager/SavedFile.h"

namespace {

struct Options {
  long level = 0;   // 0: no level to print
  long play = 0;    // 0: no single level to play
  long levels = 3;  // levels of the whole game
  bool verbose = false;
  bool quiet = false;
  bool help = false;
  bool seeded = false;
  unsigned seed = 0;
  std::string assets = CANDY_ASSETS;
  std::string writable;
  bool writableGiven = false;
  bool tempWritable = false;
  std::string pictures;  // folder of the play scene's pictures ("" for none)
  bool captureWalk = false;
};

void usage(std::FILE* to) {
  std::fprintf(to,
               "usage: candy [--levels K | --level N | --play N] [--seed N] [--writable DIR | --temp-writable]\n"
               "             [--assets DIR] [--verbose | --quiet]\n"
               "  with no level option, plays the game from its home page: the map, the level-start\n"
               "  dialog, the play scene and the finish dialog, for K levels, going on from the saved state\n"
               "  --levels K       levels to play from the home page (default 3)\n"
               "  --level N        start level N (1-based) and print it\n"
               "  --play N         play level N in the play scene to its result, printing each move\n"
               "                   (--level and --play use a temporary folder unless --writable is given)\n"
               "  --seed N         seed the random draws with N, so a run repeats exactly\n"
               "  --writable DIR   folder of the saved state (default ~/.local/share/candy)\n"
               "  --temp-writable  a fresh temporary folder, removed at exit\n"
               "  --assets DIR     the asset pack (default the sample pack)\n"
               "  --verbose        the game's log on stderr too (it always goes to candy.log in the\n"
               "                   writable folder)\n"
               "  --quiet          only the screens reached and the results, no moves\n"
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

// 0 when the options make one run, else the status to end with: 2 for an
// option that is unknown, lacks its value or contradicts another (named).
int parse(int argc, char** argv, Options& o) {
  // The option that chose what to run, and the one that chose the folder.
  std::string mode;
  std::string folder;
  auto choose = [](std::string& chosen, const std::string& option) {
    if (!chosen.empty()) {
      std::fprintf(stderr, "candy: %s and %s contradict each other\n", chosen.c_str(), option.c_str());
      return false;
    }
    chosen = option;
    return true;
  };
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
    bool ok = true;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--quiet") {
      o.quiet = true;
    } else if (a == "--levels") {
      ok = choose(mode, a) && value(v) && parseNumber(a, v, 1, 100000, o.levels);
    } else if (a == "--level" || a == "--play") {
      // The manager takes a 32-bit index: a larger number must not wrap round to a real level.
      ok = choose(mode, a) && value(v) && parseNumber(a, v, 1, INT32_MAX, a == "--level" ? o.level : o.play);
    } else if (a == "--seed") {
      long n = 0;
      ok = value(v) && parseNumber(a, v, 0, UINT32_MAX, n);
      o.seed = static_cast<unsigned>(n);
      o.seeded = true;
    } else if (a == "--writable") {
      ok = choose(folder, a) && value(o.writable);
      o.writableGiven = true;
      if (ok && o.writable.empty()) {
        std::fprintf(stderr, "candy: --writable wants a folder, not an empty text\n");
        ok = false;
      }
    } else if (a == "--temp-writable") {
      ok = choose(folder, a);
      o.tempWritable = true;
    } else if (a == "--assets") {
      ok = value(o.assets);
    } else if (a == "--pictures") {
      ok = value(o.pictures);
    } else if (a == "--capture-walk") {
      ok = choose(mode, a);
      o.captureWalk = true;
    } else {
      std::fprintf(stderr, "candy: unknown option \"%s\"\n", a.c_str());
      ok = false;
    }
    if (!ok) return 2;
  }
  if (o.verbose && o.quiet) {
    std::fprintf(stderr, "candy: --verbose and --quiet contradict each other\n");
    return 2;
  }
  return 0;
}

std::string defaultWritable() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/candy";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/candy";
  std::error_code ec;
  return (std::filesystem::temp_directory_path(ec) / "candy").string();
}

// Why level `level` must not start, or "" when it may: the reasons of a
// level that does not load, and a board with no square to play on.
std::string levelProblem(long level) {
  if (g->of_start(static_cast<int32_t>(level - 1)) != 1) return desktop::whyNotStarted(level);
  return desktop::whyNoPlay(level);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (const int refused = parse(argc, argv, options); refused != 0) {
    usage(stderr);
    return refused;
  }
  if (options.help) {
    usage(stdout);
    return 0;
  }
  // Each line shows as it is printed, also through a pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  // Before the VM starts its threads, so that they leave the signals to the watcher.
  desktop::WritableFolder::watchSignals();
  // One level on its own is a look or a try: it does not touch the player's
  // saved state unless a folder is named.
  const bool temporary = options.tempWritable || ((options.level > 0 || options.play > 0) && !options.writableGiven);
  desktop::WritableFolder folder;
  if (!folder.prepare(options.writable.empty() ? defaultWritable() : options.writable, temporary, stderr)) return 1;
  const std::string& writable = folder.path();

  // The game's log goes to a file; on stderr only when asked for.
  desktop::RunLog log(writable + "candy.log", options.verbose, stderr);

  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setSearchPaths({options.assets});
  files->setWritablePath(writable);
  // The game's clock goes on from the last run's, never before a time it saved.
  engine::Director* director = engine::Director::getInstance();
  if (const double latest = folder.latestSavedTime(); latest > director->now())
    engine::Director::resetForTest(latest);
  SavedFile::remove_interrupted_saves();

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

  engine_android_app_init(engine::jni::getEnv());
  engine::Application* app = engine::Application::getInstance();
  int status = 0;
  if (app == nullptr || !app->launch()) {
    std::fprintf(stderr, "candy: the application did not launch\n");
    status = 1;
  }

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
    std::printf("candy: assets %s, saved state in %s%s, log in %scandy.log\n", options.assets.c_str(),
                writable.c_str(), folder.temporary() ? " (temporary)" : "", writable.c_str());
    std::printf("home page: %s; %zu level%s, language %s, screen %.0f x %.0f\n", home ? "started" : "missing", levels,
                levels == 1 ? "" : "s", g->language.c_str(), g->visible_size.width, g->visible_size.height);
    if (!home) {
      std::fprintf(stderr, "candy: the home page did not start%s%s\n", log.lastUnreadFile().empty() ? "" : ": ",
                   log.lastUnreadFile().c_str());
      status = 1;
    }
  }

  // The game seeded its draws from the clock at start-up; a given seed replaces it.
  if (status == 0 && options.seeded) std::srand(options.seed);
  desktop::setQuiet(options.quiet);

  if (status == 0 && options.captureWalk) {
    status = desktop::runCaptureWalk(stdout);
  } else if (status == 0 && (options.play > 0 || options.level > 0)) {
    const long level = options.play > 0 ? options.play : options.level;
    if (const std::string why = levelProblem(level); !why.empty()) {
      std::fprintf(stderr, "candy: level %ld could not be started: %s\n", level, why.c_str());
      status = 1;
    } else if (options.play > 0) {
      status = desktop::playLevel(options.play, stdout);
    } else {
      std::fputs(desktop::levelReport(*g).c_str(), stdout);
    }
  } else if (status == 0) {
    status = desktop::playGame(static_cast<int>(options.levels), stdout, stderr);
  }
  folder.saveClock(director->now());
  log.drain();
  if (desktop::RunLog::saveFailed()) {
    std::fprintf(stderr, "candy: the run stopped: the saved state in %s could not be saved (see above)\n",
                 writable.c_str());
    status = 1;
  }
  std::fflush(stdout);
  return status;
}
