// The launcher's whole game: from the home page through the level map, the
// level-start dialog, the play scene and the finish dialog, back to the map,
// level after level, tapping what a player would tap.
#pragma once

#include <cstdio>
#include <string>

class DialogBase;
class DialogSelectMagic;

namespace engine {
class Node;
}

namespace desktop {

// Plays `levels` levels from the running home page on, printing each screen
// reached and each level's result to `out`. 0 when they were played, 1 when
// the road got stuck (one line on `err` names the screen and why).
int playGame(int levels, std::FILE* out, std::FILE* err);

// Why level `level` (1-based) of the loaded list does not start: a number
// outside the list, or its file missing, unreadable or too short.
std::string whyNotStarted(long level);
// For the level just started: "" when its board has a square to play on,
// else why not.
std::string whyNoPlay(long level);

// What a player calls the dialog.
std::string dialogWords(const DialogBase* dialog);
// Whether `node` is still in the tree under `root` (it is not dereferenced).
bool inTree(const engine::Node* root, const engine::Node* node);
// Taps the button of that name under `root` when a player could: shown and enabled.
bool press(engine::Node* root, const std::string& name);

// Answers every dialog open on `root` through its own buttons as a patient
// player (a continue bought when the coins reach, else given up; notices
// and offers closed; the level-start dialog played), printing what was
// answered as on `screen`. False with `why` when one cannot be answered.
bool answerDialogs(engine::Node* root, const char* screen, std::FILE* out, std::string& why);

// Answers the level-start dialog `start` (under `parent`) with its play
// button as a patient player: out of lives, lives are bought in the life
// shop when the coins reach, else the player waits on the game clock for the
// next one. True once the dialog has taken the play; false with `why` set.
bool playFromLevelStart(engine::Node* parent, DialogSelectMagic* start, std::FILE* out, std::string& why);

}  // namespace desktop
