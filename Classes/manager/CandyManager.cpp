// The central manager's record, its defaults and sound playing.
#include "manager/CandyManager.h"

#include <cmath>

#include "engine/Audio.h"
#include "board/CellGenerator.h"
#include "board/LevelList.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "engine/Clock.h"
#include "manager/AchieveTask.h"
#include "manager/DailyTask.h"
#include "manager/CandyTask/PhotoTask.h"
#include "manager/PlayerData.h"
#include "manager/RankTask.h"
#include "manager/SnowmanTask.h"
#include "manager/TrackManager.h"
#include "manager/TreasureTask.h"

// Created during static initialisation, before the engine exists; never deleted.
CandyManager* g = new CandyManager();

// The defaults are the member initialisers; the owned managers are created
// here and load nothing, so no engine object is touched before the engine runs.
CandyManager::CandyManager() {
  player = new PlayerData();
  daily_task = new DailyTask();
  achieve_task = new AchieveTask();
  snowman_task = new SnowmanTask();
  treasure_task = new TreasureTask();
  photo_task = new PhotoTask();
  track_manager = new TrackManager();
  rank_task = new RankTask();
}

CandyManager::~CandyManager() {
  delete player;
  delete daily_task;
  delete achieve_task;
  delete snowman_task;
  delete treasure_task;
  delete photo_task;
  delete track_manager;
  delete rank_task;
  delete level_list;
  delete level_map;
  delete level_target;
  delete generator;
  delete generator_egg;
  delete generator_egg_good;
}

void CandyManager::play_sound(const std::string& path) {
  if (!sound_on) return;
  double now = engine::now();
  if (std::fabs(sound_times[path] - now) <= 0.05) return;

  std::string key = path;
  if (path.find("/word/") != std::string::npos) {
    // Voice lines share one slot so that two of them never overlap.
    key = "/word/";
    if (std::fabs(sound_times[key] - now) < 3.0) return;
  }
  engine::Audio::getInstance()->playEffect(path, false, 1.0f, 0.0f, 1.0f);
  sound_times[key] = engine::now();
}
