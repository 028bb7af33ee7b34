// Parsing of one achievement tier line.
#include "manager/AchieveItem.h"


#include "base/PF.h"

AchieveItem::AchieveItem(int64_t index_, const std::string& line) : index(index_) {
  // The award-string form is tested first: its award text holds commas too.
  size_t first = line.find("::");
  if (first != std::string::npos) {
    target = PF::to_int64(line.substr(0, first));
    awardItem.clear();
    awardCount = 0;
    size_t from = first + 2;
    size_t second = line.find("::", from);
    awardText = second == std::string::npos ? line.substr(from) : line.substr(from, second - from);
    return;
  }
  std::vector<std::string> pieces = PF::spilt(line, ",");
  if (pieces.size() >= 3) {
    target = PF::to_int64(pieces[0]);
    awardItem = pieces[1];
    awardCount = PF::to_int64(pieces[2]);
    awardText = pieces[1] + "," + pieces[2];
  }
}
