// The push's end step on whichever candy runs it.
#include "game/PushEnd.h"

#include <new>

#include "game/SpriteSymbol.h"

PushEnd* PushEnd::create() {
  auto* made = new (std::nothrow) PushEnd();
  if (made != nullptr) made->autorelease();
  return made;
}

void PushEnd::update(float) {
  if (auto* sprite = dynamic_cast<SpriteSymbol*>(getTarget())) sprite->of_push_end();
}

PushEnd* PushEnd::clone() const { return create(); }

PushEnd* PushEnd::reverse() const { return create(); }
