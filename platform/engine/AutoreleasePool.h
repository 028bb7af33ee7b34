// The pool of objects handed over by `Ref::autorelease`, drained once a frame.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
 public:
  static AutoreleasePool* getInstance() { return &instance_; }

  // Inline: thousands of objects a frame come through here.
  void addObject(Ref* object) {
    if (object) objects_.push_back(object);
  }
  // Releases every pooled object once; objects autoreleased while draining
  // are released too.
  void clear();
  bool contains(const Ref* object) const;
  std::size_t size() const { return objects_.size(); }

 private:
  // Made before any other static object and gone after them all.
  static AutoreleasePool instance_;

  std::vector<Ref*> objects_;
  // The batch being released; kept between frames with its room, as is
  // `objects_`, so a frame's thousands of objects need no new list.
  std::vector<Ref*> draining_;
  bool clearing_ = false;
};

}  // namespace engine
