// Clipping nodes.
#include "engine/ClippingNode.h"

namespace engine {

// Holds the stencil by reference outside the child list, so entering, leaving and cleanup are
// passed on to it by hand.
ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
  ClippingNode* node = new (std::nothrow) ClippingNode();
  if (node && node->init()) {
    node->setStencil(stencil);
    node->autorelease();
    return node;
  }
  delete node;
  return nullptr;
}

bool ClippingNode::init() { return Node::init(); }

ClippingNode::~ClippingNode() {
  if (stencil_) stencil_->release();
}

void ClippingNode::setStencil(Node* stencil) {
  if (stencil_ == stencil) return;
  // The old stencil leaves the scene while the pointer still reaches it; the new one enters only
  // if this node is already running.
  if (stencil_ && stencil_->isRunning()) stencil_->onExit();
  safeAssign(stencil_, stencil);
  if (stencil_ && isRunning() && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
  Node::onEnter();
  if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit() {
  // Leaves before the node does, the reverse of onEnter; the running checks keep a stencil from
  // entering or leaving twice.
  if (stencil_ && stencil_->isRunning()) stencil_->onExit();
  Node::onExit();
}

void ClippingNode::cleanup() {
  if (stencil_) stencil_->cleanup();
  Node::cleanup();
}

}  // namespace engine
