// The pool of objects handed over by `Ref::autorelease`, drained once a frame.
#pragma once

#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
 public:
  static AutoreleasePool* getInstance();

  void addObject(Ref* object);
  // Releases every pooled object once; objects autoreleased while draining
  // are released too.
  void clear();
  bool contains(const Ref* object) const;
  size_t size() const { return objects_.size(); }

 private:
  std::vector<Ref*> objects_;
  // The batch being released; kept between frames with its room, as is
  // `objects_`, so a frame's thousands of objects need no new list.
  std::vector<Ref*> draining_;
  bool clearing_ = false;
};

}  // namespace engine
