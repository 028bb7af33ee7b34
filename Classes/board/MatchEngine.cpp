// Construction of the match engine object; its rules live in their own files.
#include "board/MatchEngine.h"

MatchEngine::MatchEngine(int32_t rows_, int32_t columns_, LevelMap* board_)
    : rows(rows_), columns(columns_), board(board_) {}
