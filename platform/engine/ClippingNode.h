// A node whose children show only through a stencil node's shape (kept as
// state: the stencil, the alpha threshold and the inverted flag).
#pragma once

#include "engine/Node.h"

namespace engine {

class ClippingNode : public Node {
 public:
  static ClippingNode* create();
  static ClippingNode* create(Node* stencil);
  bool init() override;
  ~ClippingNode() override;

  // Held, not a child; it enters and leaves the scene with this node.
  void setStencil(Node* stencil);
  Node* getStencil() const { return stencil_; }
  // 1 draws the whole stencil; lower values keep only pixels above it.
  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
  float getAlphaThreshold() const { return alphaThreshold_; }
  void setInverted(bool inverted) { inverted_ = inverted; }
  bool isInverted() const { return inverted_; }

  void onEnter() override;
  void onExit() override;
  void cleanup() override;

 protected:
  ClippingNode() = default;

  Node* stencil_ = nullptr;
  float alphaThreshold_ = 1.0f;
  bool inverted_ = false;
};

}  // namespace engine
