// Scene-graph drawing with cairo.
#include "engine/NodePainter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "engine/BitmapFont.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"

namespace engine {
namespace {

// The colour and opacity a node shows, 0..1 each.
struct Tint {
  // The default is opaque white, the neutral tint, so Tint{} starts a walk without changing any
  // colour.
  float r = 1, g = 1, b = 1, a = 1;
  // Multiplies a node's 0..255 colour and opacity into this tint. An alpha of 0.5 with an opacity
  // of 128 gives 0.5 * 128 / 255, about 0.25. The factors are at most 1, so a chain of parents can
  // darken or fade but not brighten.
  Tint times(const Color3B& c, uint8_t opacity) const {
    return Tint{r * c.r / 255.0f, g * c.g / 255.0f, b * c.b / 255.0f, a * opacity / 255.0f};
  }
  // A chain of full-white colours stays exactly 1, because 255 / 255.0f is exact. That lets
  // sourceFor use the texture's pixels directly instead of building a tinted copy.
  bool white() const { return r >= 1 && g >= 1 && b >= 1; }
};

// A picture to draw: a texture and the rectangle of it that a sprite frame
// (or the whole texture) names, in texture pixels, as the sheet lists it.
struct Picture {
  // Borrowed: the picture neither retains nor releases it.
  Texture2D* texture = nullptr;
  // The origin is where the pixels sit in the sheet. The size is that of the upright picture even
  // when `rotated` is set, so a 30x10 picture stored turned covers 10x30 texture pixels; sourceFor
  // swaps the two sides for this reason.
  Rect rect;
  bool rotated = false;
  Vec2 offset;        // of the trimmed rectangle from the untrimmed centre
  Size untrimmed;     // the size a node of the picture takes
  // False for a default Picture, which is what pictureOf returns when it gets neither texture nor
  // frame. The drawing methods test this and skip such a picture.
  bool valid() const { return texture && rect.size.width > 0 && rect.size.height > 0; }
};

// A frame wins over a texture, and the texture then comes from the frame. A bare texture becomes a
// picture of its whole area, with no offset and no rotation.
Picture pictureOf(Texture2D* texture, SpriteFrame* frame) {
  Picture p;
  if (frame) {
    p.texture = frame->getTexture();
    p.rect = frame->getRect();
    p.rotated = frame->isRotated();
    p.offset = frame->getOffset();
    p.untrimmed = frame->getOriginalSize();
  } else if (texture) {
    p.texture = texture;
    p.rect = Rect(Vec2::ZERO, texture->getContentSize());
    p.untrimmed = p.rect.size;
  }
  return p;
}

Picture pictureOf(const ui::Widget::Picture& picture) { return pictureOf(picture.texture(), picture.frame()); }

// One code point at a time; a broken byte stands for itself.
std::vector<char32_t> codePoints(const std::string& text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many continuation bytes follow: 0xC0 and up one, 0xE0 and up two,
    // 0xF0 and up three. ASCII and stray continuation bytes get none.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // A sequence cut off by the end of the string is not read past it; its lead byte is then taken
    // as a code of its own.
    if (i + static_cast<size_t>(extra) >= text.size()) extra = 0;
    // The mask keeps the payload bits of the lead byte, and the loop below appends six bits per
    // continuation byte. For C3 A9 it keeps 0x03, and 0x03 << 6 | 0x29 gives 0xE9.
    char32_t code = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(code);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

// The result has at least one line: an empty text gives one empty line and "a\n" gives "a" and "".
// Callers rely on this when they divide by the line count or subtract one from it.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

// The line's left edge, measured from the box's left edge. It goes negative for a centred or
// right-aligned line wider than the box: a centred 120 line in a 100 box starts at -10.
float alignedX(TextHAlignment align, float boxWidth, float lineWidth) {
  if (align == TextHAlignment::CENTER) return (boxWidth - lineWidth) / 2;
  if (align == TextHAlignment::RIGHT) return boxWidth - lineWidth;
  return 0;
}

// The text block's top, measured downwards from the box's top edge, so BOTTOM gets the whole
// remaining height and TOP gets 0. Callers must be working with y down.
float alignedY(TextVAlignment align, float boxHeight, float textHeight) {
  if (align == TextVAlignment::CENTER) return (boxHeight - textHeight) / 2;
  if (align == TextVAlignment::BOTTOM) return boxHeight - textHeight;
  return 0;
}

// A node's own space to its parent's: the anchor taken off, scaled, turned
// clockwise and moved to the position (as Node::convertToParentSpace).
cairo_matrix_t localMatrix(const Node* n) {
  // With the anchor ignored the offset is zero, and the lower-left corner itself lands on the
  // position.
  const Vec2 ap = n->isIgnoreAnchorPointForPosition() ? Vec2() : n->getAnchorPointInPoints();
  const double rad = n->getRotation() * std::numbers::pi / 180.0;
  const double c = std::cos(rad), s = std::sin(rad);
  const double sx = n->getScaleX(), sy = n->getScaleY();
  cairo_matrix_t m;
  // Cairo computes x' = xx*x + xy*y + x0 and y' = yx*x + yy*y + y0. At 90 degrees and scale 1, (1,
  // 0) becomes (0, -1): the x axis points down, which is clockwise while y runs up.
  m.xx = c * sx;
  m.xy = s * sy;
  m.yx = -s * sx;
  m.yy = c * sy;
  // The translation is solved so that the anchor point maps exactly onto the position; scaling and
  // turning therefore happen about the anchor.
  m.x0 = n->getPositionX() - m.xx * ap.x - m.xy * ap.y;
  m.y0 = n->getPositionY() - m.yx * ap.x - m.yy * ap.y;
  return m;
}

// A matrix cairo accepts: a singular or non-finite one would stop every
// later drawing of the canvas.
bool invertible(const cairo_matrix_t& m) {
  for (double v : {m.xx, m.xy, m.yx, m.yy, m.x0, m.y0})
    if (!std::isfinite(v)) return false;
  // The determinant is the factor by which areas grow. A zero scale on either axis makes it 0,
  // whatever the other axis holds; a negative scale passes, because the absolute value is
  // compared.
  return std::fabs(m.xx * m.yy - m.xy * m.yx) > 1e-12;
}

// Draws one node tree onto one surface. It works by walking the tree with visit, which hands every
// node its full matrix to the surface, so the drawing methods set that matrix rather than add to
// the current one. It owns the cairo context and the cached surfaces but not the target surface,
// and the caches last as long as the painter does.
class Painter {
 public:
  // `solid`: pictures draw as opaque quads (a stencil's shape without its
  // alpha test).
  Painter(cairo_surface_t* target, int width, int height, bool solid)
      : cr_(cairo_create(target)),
        target_(cairo_image_surface_get_data(target)),
        width_(width),
        height_(height),
        solid_(solid) {}
  // The context goes first, dropping its references to the cached surfaces. Surfaces made from a
  // texture's own pixels borrow that memory, so they must not outlive the drawing.
  ~Painter() {
    cairo_destroy(cr_);
    for (auto& [key, surface] : surfaces_) cairo_surface_destroy(surface);
  }
  // The destructor frees raw cairo handles; a copy would free them a second time.
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // `parent` maps the parent's space to the surface, and `inherited` holds what the ancestors pass
  // down. An invisible node ends the walk here, so its whole subtree stays undrawn.
  void visit(Node* n, const cairo_matrix_t& parent, const Tint& inherited) {
    if (!n->isVisible()) return;
    const cairo_matrix_t local = localMatrix(n);
    cairo_matrix_t m;
    // Cairo applies the first factor first: node space to parent space, then parent space to
    // surface. Swapping the two would turn and scale children about the wrong origin.
    cairo_matrix_multiply(&m, &local, &parent);
    if (!invertible(m)) return;  // scaled to nothing
    const Tint shown = inherited.times(n->getColor(), n->getOpacity());
    // Starts neutral again, and takes over colour and opacity separately where the node cascades
    // them. A node at opacity 128 without cascading is drawn half transparent while its children
    // stay opaque, even if its own parent had passed a tint to it.
    Tint passed;
    if (n->isCascadeColorEnabled()) passed.r = shown.r, passed.g = shown.g, passed.b = shown.b;
    if (n->isCascadeOpacityEnabled()) passed.a = shown.a;

    if (auto* clip = dynamic_cast<ClippingNode*>(n)) {
      visitClipped(clip, m, shown, passed);
      return;
    }
    auto* layout = dynamic_cast<ui::Layout*>(n);
    const bool clipped = layout && layout->isClippingEnabled();
    // Confines the layout's clip to this subtree; the matching restore brings back the clip that
    // siblings draw under.
    cairo_save(cr_);
    if (clipped) {
      // The rectangle turns and scales with the layout. Cairo keeps a clip in surface coordinates
      // once it is set, so the matrices set later by the children do not move it. Nested clips
      // intersect.
      cairo_set_matrix(cr_, &m);
      cairo_rectangle(cr_, 0, 0, n->getContentSize().width, n->getContentSize().height);
      cairo_clip(cr_);
    }
    drawTree(n, m, shown, passed);
    cairo_restore(cr_);
  }

  // Children with a negative z go behind the node's own picture and the others in front. The one
  // index works because the list is sorted by z: for -2, -1, 0, 3 the first loop stops at 0 and
  // the second goes on from there.
  void drawTree(Node* n, const cairo_matrix_t& m, const Tint& shown, const Tint& passed) {
    const std::vector<Node*> order = n->getChildrenInDrawOrder();
    size_t i = 0;
    for (; i < order.size() && order[i]->getLocalZOrder() < 0; ++i) visit(order[i], m, passed);
    drawSelf(n, m, shown);
    for (; i < order.size(); ++i) visit(order[i], m, passed);
  }

 private:
  // ---- clipping ----------------------------------------------------------

  void visitClipped(ClippingNode* clip, const cairo_matrix_t& m, const Tint& shown, const Tint& passed) {
    Node* stencil = clip->getStencil();
    const bool inverted = clip->isInverted();
    // Without a stencil nothing shows, unless inverted.
    if (!stencil && !inverted) return;
    // As large as the canvas, so that the stencil can be painted into it with the same matrix as
    // the content. A new cairo surface starts fully transparent, meaning nothing is covered.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width_, height_);
    if (stencil) paintStencil(stencil, m, clip->getAlphaThreshold(), mask);
    // With no stencil the mask is still empty here, and inverting it covers the whole canvas, so
    // an inverted clip without a stencil shows all its content.
    if (inverted) invertMask(mask);
    // The node and its children are collected in a group of their own first, so the mask applies
    // to the finished subtree and not to each picture in it.
    cairo_push_group(cr_);
    drawTree(clip, m, shown, passed);
    cairo_pattern_t* content = cairo_pop_group(cr_);
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_set_source(cr_, content);
    cairo_mask_surface(cr_, mask, 0, 0);
    cairo_restore(cr_);
    cairo_pattern_destroy(content);
    cairo_surface_destroy(mask);
  }

  // The stencil's shape as coverage: at a threshold of 1 every drawn quad
  // counts; below it only pixels whose alpha is above the threshold.
  void paintStencil(Node* stencil, const cairo_matrix_t& m, float threshold, cairo_surface_t* mask) {
    // Selects the solid mode, in which pictures are drawn as opaque quads and the texture's alpha
    // plays no part.
    const bool whole = threshold >= 1.0f;
    {
      // The inner scope destroys the painter, and with it the context on the mask, before the
      // pixels are read below. The mask stores alpha alone, so colours drawn into it are lost.
      Painter stencilPainter(mask, width_, height_, whole);
      // `m` is the clipping node's matrix, so the stencil is placed like a child of it. The
      // neutral tint keeps the clipping node's own opacity and colour out of the alpha test.
      stencilPainter.visit(stencil, m, Tint{});
    }
    if (whole) return;
    // Cairo may hold back drawing; the flush finishes it before the bytes are accessed directly.
    cairo_surface_flush(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    // Cairo pads the rows of an alpha surface, so a row can be longer than the width and must be
    // stepped by the stride.
    const int stride = cairo_image_surface_get_stride(mask);
    // The test is strictly greater. A threshold of 0.5 gives a cut of 127, so alpha 128 is covered
    // and 127 is not; a threshold of 0 keeps each pixel that has some alpha.
    const auto cut = static_cast<unsigned>(std::clamp(threshold, 0.0f, 1.0f) * 255.0f);
    for (int y = 0; y < height_; ++y) {
      unsigned char* row = data + y * stride;
      for (int x = 0; x < width_; ++x) row[x] = row[x] > cut ? 255 : 0;
    }
    // Tells cairo that the pixels changed behind its back, so that it does not go on using an
    // older view of them.
    cairo_surface_mark_dirty(mask);
  }

  // Uncovered pixels become covered and the reverse; a soft edge of 64 becomes 191.
  static void invertMask(cairo_surface_t* mask) {
    cairo_t* cr = cairo_create(mask);
    cairo_set_operator(cr, CAIRO_OPERATOR_XOR);  // opaque over alpha a leaves 1 - a
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
  }

  // ---- each kind's picture ----------------------------------------------

  void drawSelf(Node* n, const cairo_matrix_t& m, const Tint& t) {
    const Size size = n->getContentSize();
    // The first matching kind wins, so in this chain a class must be tested before any of its
    // bases that is listed too. A node that matches none draws nothing itself, but drawTree still
    // visits its children.
    if (auto* sprite = dynamic_cast<Sprite*>(n)) {
      drawSprite(sprite, m, t);
    } else if (auto* label = dynamic_cast<Label*>(n)) {
      drawLabel(label, m, t);
    } else if (auto* shapes = dynamic_cast<DrawNode*>(n)) {
      drawShapes(shapes, m, t);
    } else if (auto* timer = dynamic_cast<ProgressTimer*>(n)) {
      drawProgress(timer, m, t);
    } else if (auto* image = dynamic_cast<ui::ImageView*>(n)) {
      // The image's own cap insets are used here. The button below passes an empty rectangle,
      // which drawWidgetPicture turns into the middle third.
      drawWidgetPicture(pictureOf(image->getPicture()), m, t, size, image->isScale9Enabled(), image->getCapInsets());
    } else if (auto* button = dynamic_cast<ui::Button*>(n)) {
      drawWidgetPicture(pictureOf(button->getShownPicture()), m, t, size, button->isScale9Enabled(), Rect());
      if (!button->getTitleText().empty()) {
        // An opacity of 255 leaves the alpha as it is: the title takes its own colour but fades
        // with the button.
        const Tint title = t.times(button->getTitleColor(), 255);
        drawText(m, button->getTitleText(), button->getTitleFontName(), button->getTitleFontSize(), size,
                 TextHAlignment::CENTER, TextVAlignment::CENTER, 0, title, nullptr);
      }
    } else if (auto* bar = dynamic_cast<ui::LoadingBar*>(n)) {
      drawLoadingBar(bar, m, t);
    } else if (auto* text = dynamic_cast<ui::Text*>(n)) {
      const Color4B c = text->getTextColor();
      // The text colour multiplies the node's colour rather than replacing it, and its alpha
      // multiplies the node's opacity.
      drawText(m, text->getString(), text->getFontName(), text->getFontSize(), size,
               text->getTextHorizontalAlignment(), text->getTextVerticalAlignment(), 0,
               t.times(Color3B(c), c.a), nullptr);
    } else if (auto* bmText = dynamic_cast<ui::TextBMFont*>(n)) {
      drawBitmapText(m, bmText->getString(), bmText->getFntFile(), size, bmText->getTextHorizontalAlignment(),
                     bmText->getLineSpacing(), t);
    } else if (auto* layout = dynamic_cast<ui::Layout*>(n)) {
      drawLayoutBackground(layout, m, t);
    }
  }

  void drawSprite(Sprite* sprite, const cairo_matrix_t& m, const Tint& t) {
    Texture2D* texture = sprite->getTexture();
    if (!texture) return;
    Picture p;
    p.texture = texture;
    p.rect = sprite->getTextureRect();
    p.rotated = sprite->isTextureRectRotated();
    SpriteFrame* frame = sprite->getSpriteFrame();
    // The trim offset belongs to the frame's rectangle. Once the sprite has been given another
    // rectangle the offset no longer applies, and the part is centred in the box.
    if (frame && frame->getRect() == p.rect) p.offset = frame->getOffset();
    const Size box = sprite->getContentSize();
    cairo_matrix_t mm = m;
    // Flips mirror the whole content box, the trimmed offset with it.
    if (sprite->isFlippedX()) {
      // Together these map x to width - x: in a box 100 wide, 10 becomes 90. The shift has to come
      // before the mirroring, or the picture would land to the left of the box.
      cairo_matrix_translate(&mm, box.width, 0);
      cairo_matrix_scale(&mm, -1, 1);
    }
    if (sprite->isFlippedY()) {
      cairo_matrix_translate(&mm, 0, box.height);
      cairo_matrix_scale(&mm, 1, -1);
    }
    const float w = p.rect.size.width, h = p.rect.size.height;
    // Centres the trimmed rectangle in the content box and then shifts it by the trim offset. A
    // 60x40 part in a 100x100 box with offset (5, -10) starts at (25, 20). The part keeps its
    // pixel size and is not stretched to the box.
    const Rect quad((box.width - w) / 2 + p.offset.x, (box.height - h) / 2 + p.offset.y, w, h);
    drawPicture(p, Rect(0, 0, w, h), quad, mm, t);
  }

  // Draws the part `source` of a picture (picture pixels, top-left origin,
  // unrotated) over `quad` (node space, y up).
  void drawPicture(const Picture& p, const Rect& source, const Rect& quad, const cairo_matrix_t& m, const Tint& t) {
    // Empty sides are turned away before they are used as divisors below. Nine-part drawing counts
    // on this too, since its middle parts can shrink to nothing.
    if (!p.valid() || source.size.width <= 0 || source.size.height <= 0 || quad.size.width <= 0 ||
        quad.size.height <= 0 || t.a <= 0)
      return;
    cairo_save(cr_);
    cairo_set_matrix(cr_, &m);
    // From the quad's top-left corner, y down, in picture pixels.
    cairo_translate(cr_, quad.origin.x, quad.origin.y + quad.size.height);
    // The negative y scale turns the picture upright in a space where y runs up. For source (10,
    // 0, 20, 20) over quad (0, 0, 40, 40), pixel (10, 0) lands at (0, 40) and pixel (30, 20) at
    // (40, 0).
    cairo_scale(cr_, quad.size.width / source.size.width, -quad.size.height / source.size.height);
    cairo_translate(cr_, -source.origin.x, -source.origin.y);
    cairo_rectangle(cr_, source.origin.x, source.origin.y, source.size.width, source.size.height);
    if (solid_) {
      cairo_set_source_rgba(cr_, 1, 1, 1, 1);
      cairo_fill(cr_);
      cairo_restore(cr_);
      return;
    }
    double originX = 0, originY = 0;
    cairo_surface_t* surface = sourceFor(p, t, originX, originY);
    if (!surface) {
      // The path is not part of the state that cairo_restore brings back; without this the unused
      // rectangle would join the next shape drawn.
      cairo_new_path(cr_);
      cairo_restore(cr_);
      return;
    }
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
    // Picture pixel (u, v) to the stored pixels: a rotated frame is kept
    // turned a quarter clockwise in its sheet.
    const double x = p.rect.origin.x - originX, y = p.rect.origin.y - originY;
    cairo_matrix_t toStored;
    if (p.rotated)
      cairo_matrix_init(&toStored, 0, 1, -1, 0, x + p.rect.size.height, y);
    else
      cairo_matrix_init_translate(&toStored, x, y);
    cairo_pattern_set_matrix(pattern, &toStored);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    // Bilinear filtering also reads just beyond the surface's edge. Repeating the edge pixels
    // keeps the border from fading into transparency.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(cr_, pattern);
    if (t.a >= 1.0f) {
      cairo_fill(cr_);
    } else {
      // A surface pattern has no opacity of its own, so the rectangle becomes a clip and the alpha
      // is given to the paint call. The restore below removes the clip.
      cairo_clip(cr_);
      cairo_paint_with_alpha(cr_, t.a);
    }
    cairo_pattern_destroy(pattern);
    cairo_restore(cr_);
  }

  // The stored pixels of a picture: the texture itself, or, for a tinted
  // node, a tinted copy of the picture's stored rectangle (origin given).
  cairo_surface_t* sourceFor(const Picture& p, const Tint& t, double& originX, double& originY) {
    Texture2D* texture = p.texture;
    const int tw = texture->getPixelsWide(), th = texture->getPixelsHigh();
    // A texture whose pixel buffer is smaller than its stated size is not drawn, as cairo would
    // read past the end of the buffer.
    if (tw <= 0 || th <= 0 || texture->getPremultipliedPixels().size() < static_cast<size_t>(tw) * th) return nullptr;
    // A canvas does not draw its own picture into itself.
    if (static_cast<const void*>(texture->getPremultipliedPixels().data()) == target_) return nullptr;
    // The tint is rounded to 8 bits per channel, so tints that differ by less than a step share
    // one cached copy.
    const auto red = static_cast<int>(std::lround(std::clamp(t.r, 0.0f, 1.0f) * 255));
    const auto green = static_cast<int>(std::lround(std::clamp(t.g, 0.0f, 1.0f) * 255));
    const auto blue = static_cast<int>(std::lround(std::clamp(t.b, 0.0f, 1.0f) * 255));
    int x0 = 0, y0 = 0, x1 = tw, y1 = th;
    if (!t.white()) {
      // A rotated picture lies on its side in the sheet, so the stored width is the picture's
      // height.
      const float sw = p.rotated ? p.rect.size.height : p.rect.size.width;
      const float sh = p.rotated ? p.rect.size.width : p.rect.size.height;
      // Widened to whole pixels and kept inside the texture: 10.5 to 20.2 becomes 10 to 21. The
      // lower bound in the clamps below keeps the far edge from falling before the near one.
      x0 = std::clamp(static_cast<int>(std::floor(p.rect.origin.x)), 0, tw);
      y0 = std::clamp(static_cast<int>(std::floor(p.rect.origin.y)), 0, th);
      x1 = std::clamp(static_cast<int>(std::ceil(p.rect.origin.x + sw)), x0, tw);
      y1 = std::clamp(static_cast<int>(std::ceil(p.rect.origin.y + sh)), y0, th);
      if (x1 == x0 || y1 == y0) return nullptr;
    }
    originX = x0;
    originY = y0;
    // Untinted pictures use the whole texture as their area, so all frames of one sheet share a
    // single entry. Opacity is left out of the key because it is applied when painting; a node
    // that fades needs no new copy.
    const Key key{texture, red << 16 | green << 8 | blue, x0, y0, x1, y1};
    if (auto it = surfaces_.find(key); it != surfaces_.end()) return it->second;
    cairo_surface_t* surface;
    const auto& pixels = texture->getPremultipliedPixels();
    if (t.white()) {
      // The texture's own pixels, read in place.
      auto* data = const_cast<uint32_t*>(pixels.data());
      surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(data), CAIRO_FORMAT_ARGB32,
                                                    tw, th, tw * 4);
    } else {
      surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0);
      unsigned char* data = cairo_image_surface_get_data(surface);
      const int stride = cairo_image_surface_get_stride(surface);
      for (int y = y0; y < y1; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(data + (y - y0) * stride);
        for (int x = x0; x < x1; ++x) {
          const uint32_t c = pixels[static_cast<size_t>(y) * tw + x];
          // Adding 127 before dividing rounds to the nearest value: 200 with a tint of 128 gives
          // 25727 / 255 = 100. The channels are already multiplied by alpha and the tint only
          // lowers them, so they stay within the alpha that is copied unchanged.
          const uint32_t r = ((c >> 16 & 0xFF) * red + 127) / 255;
          const uint32_t g = ((c >> 8 & 0xFF) * green + 127) / 255;
          const uint32_t b = ((c & 0xFF) * blue + 127) / 255;
          out[x - x0] = (c & 0xFF000000u) | r << 16 | g << 8 | b;
        }
      }
      cairo_surface_mark_dirty(surface);
    }
    // The map now owns the surface; callers get a borrowed pointer and must not destroy it.
    surfaces_[key] = surface;
    return surface;
  }

  // A widget's picture over its content box: stretched, or in nine parts
  // whose corners keep their size (cap insets in picture pixels; none means
  // the middle third).
  void drawWidgetPicture(const Picture& p, const cairo_matrix_t& m, const Tint& t, const Size& box, bool nine,
                         Rect insets) {
    if (!p.valid()) return;
    const float pw = p.rect.size.width, ph = p.rect.size.height;
    if (!nine) {
      drawPicture(p, Rect(0, 0, pw, ph), Rect(0, 0, box.width, box.height), m, t);
      return;
    }
    // A missing width or height discards the whole inset rectangle, not just the bad side.
    if (insets.size.width <= 0 || insets.size.height <= 0) insets = Rect(pw / 3, ph / 3, pw / 3, ph / 3);
    // The cut lines in the picture, left to right and top to bottom. A 30 pixel wide picture with
    // default insets is cut at 0, 10, 20 and 30.
    const float sx[4] = {0, insets.origin.x, insets.origin.x + insets.size.width, pw};
    const float sy[4] = {0, insets.origin.y, insets.origin.y + insets.size.height, ph};
    // Corners shrink together when the box is smaller than they are.
    const float fixedW = pw - insets.size.width, fixedH = ph - insets.size.height;
    // Corners of 20 and 20 in a box 30 wide give 0.75, so they become 15 each and the middle
    // column has no width left. A box at least as wide as the corners gives 1. The two axes shrink
    // independently.
    const float kx = fixedW > box.width && fixedW > 0 ? box.width / fixedW : 1;
    const float ky = fixedH > box.height && fixedH > 0 ? box.height / fixedH : 1;
    // Outer columns keep their size and the middle takes the rest: the 30 pixel picture cut in
    // thirds, in a box 100 wide, gives 0, 10, 90 and 100.
    const float dx[4] = {0, sx[1] * kx, box.width - (pw - sx[2]) * kx, box.width};
    // Destination rows run top down from the box's top.
    const float dy[4] = {box.height, box.height - sy[1] * ky, (ph - sy[2]) * ky, 0};
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) {
        const Rect source(sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]);
        // The heights in dy fall from top to bottom, so the next entry is this row's lower edge,
        // which is the quad's origin with y up.
        const Rect quad(dx[col], dy[row + 1], dx[col + 1] - dx[col], dy[row] - dy[row + 1]);
        drawPicture(p, source, quad, m, t);
      }
  }

  void drawLoadingBar(ui::LoadingBar* bar, const cairo_matrix_t& m, const Tint& t) {
    const Size box = bar->getContentSize();
    // At 25 percent a bar 200 wide shows 50. With direction LEFT that is 0 to 50; otherwise it is
    // 150 to 200.
    const double shown = box.width * bar->getPercent() / 100.0;
    if (shown <= 0) return;
    cairo_save(cr_);
    cairo_set_matrix(cr_, &m);
    const double left = bar->getDirection() == ui::LoadingBar::Direction::LEFT ? 0 : box.width - shown;
    cairo_rectangle(cr_, left, 0, shown, box.height);
    // The picture is laid out over the full box and then cut, so its pattern and end caps stay in
    // place while the percentage changes.
    cairo_clip(cr_);
    drawWidgetPicture(pictureOf(bar->getPicture()), m, t, box, bar->isScale9Enabled(), Rect());
    cairo_restore(cr_);
  }

  void drawLayoutBackground(ui::Layout* layout, const cairo_matrix_t& m, const Tint& t) {
    const Size box = layout->getContentSize();
    if (layout->getBackGroundColorType() != ui::Layout::BackGroundColorType::NONE) {
      // Any type other than NONE gives one flat fill. The background opacity multiplies the
      // layout's own, and the picture is drawn over the fill afterwards.
      const Tint fill = t.times(layout->getBackGroundColor(), layout->getBackGroundColorOpacity());
      cairo_save(cr_);
      cairo_set_matrix(cr_, &m);
      cairo_rectangle(cr_, 0, 0, box.width, box.height);
      cairo_set_source_rgba(cr_, fill.r, fill.g, fill.b, solid_ ? 1.0 : fill.a);
      cairo_fill(cr_);
      cairo_restore(cr_);
    }
    drawWidgetPicture(pictureOf(layout->getBackGroundPicture()), m, t, box, false, Rect());
  }

  // The timer's sprite over the timer's box, cut to the part its
  // percentage shows: a bar grows from the midpoint along the change rate;
  // a radial sweep turns clockwise from twelve o'clock.
  void drawProgress(ProgressTimer* timer, const cairo_matrix_t& m, const Tint& t) {
    // The sprite supplies picture, flips, colour, opacity and visibility. Its own position, scale
    // and rotation are not used, since it is drawn with the timer's matrix.
    auto* sprite = dynamic_cast<Sprite*>(timer->getSprite());
    if (!sprite || !sprite->isVisible()) return;
    const Size box = timer->getContentSize();
    const double alpha = timer->getPercentage() / 100.0;
    if (alpha <= 0) return;
    cairo_save(cr_);
    cairo_set_matrix(cr_, &m);
    const Vec2 mid = timer->getMidpoint();
    if (timer->getType() == ProgressTimer::Type::BAR) {
      const Vec2 rate = timer->getBarChangeRate();
      // The shown fraction per axis: a rate of 1 follows the percentage and a rate of 0 keeps the
      // full extent. At 25 percent with rate (1, 0) and midpoint x 0.5, the bar covers 0.375 to
      // 0.625 of the width and the full height.
      const double ox = (1 - rate.x) + rate.x * alpha, oy = (1 - rate.y) + rate.y * alpha;
      const double x0 = (mid.x - ox * mid.x) * box.width, x1 = (mid.x + ox * (1 - mid.x)) * box.width;
      const double y0 = (mid.y - oy * mid.y) * box.height, y1 = (mid.y + oy * (1 - mid.y)) * box.height;
      cairo_rectangle(cr_, x0, y0, x1 - x0, y1 - y0);
      cairo_clip(cr_);
    } else if (alpha < 1) {
      const double cx = mid.x * box.width, cy = mid.y * box.height;
      // Longer than the box's diagonal by a wide margin, so with the midpoint inside the box the
      // straight chords between the fan's points lie outside it and do not trim the picture.
      const double reach = 2.0 * (box.width + box.height) + 1;
      const double sweep = alpha * 2 * std::numbers::pi;
      const double side = timer->isReverseDirection() ? -1 : 1;
      cairo_move_to(cr_, cx, cy);
      // About 64 segments to a full turn, so a quarter takes 16. At least two are used, which
      // gives a tiny percentage a proper fan too.
      const int steps = std::max(2, static_cast<int>(std::ceil(alpha * 64)));
      for (int i = 0; i <= steps; ++i) {
        const double a = sweep * i / steps;
        // An angle of 0 points straight up and a quarter turn points right; `side` mirrors the
        // sine, which makes the sweep run the other way.
        cairo_line_to(cr_, cx + side * reach * std::sin(a), cy + reach * std::cos(a));
      }
      cairo_close_path(cr_);
      cairo_clip(cr_);
    }
    // The sprite's picture over the timer's box, with its own flips.
    drawSprite(sprite, m, t.times(sprite->getColor(), sprite->getOpacity()));
    cairo_restore(cr_);
  }

  // ---- shapes --------------------------------------------------------------

  void setColor(const Color4F& c, const Tint& t) {
    // In solid mode a shape counts as fully covering even if its colour is transparent.
    cairo_set_source_rgba(cr_, c.r * t.r, c.g * t.g, c.b * t.b, solid_ ? 1.0 : c.a * t.a);
  }

  void drawShapes(DrawNode* node, const cairo_matrix_t& m, const Tint& t) {
    cairo_save(cr_);
    // Radii and line widths are in node units, so they grow with the node's scale.
    cairo_set_matrix(cr_, &m);
    for (const DrawNode::Shape& s : node->getShapes()) {
      const std::vector<Vec2>& pts = s.points;
      if (pts.empty()) continue;
      // Drops what is left of an earlier path; otherwise an arc would be joined to its last point
      // by a line.
      cairo_new_path(cr_);
      using K = DrawNode::ShapeKind;
      switch (s.kind) {
        case K::DOT:
        case K::SOLID_CIRCLE:
          cairo_arc(cr_, pts[0].x, pts[0].y, s.radius, 0, 2 * std::numbers::pi);
          setColor(s.fill, t);
          cairo_fill(cr_);
          break;
        case K::CIRCLE:
          cairo_arc(cr_, pts[0].x, pts[0].y, s.radius, 0, 2 * std::numbers::pi);
          cairo_set_line_width(cr_, 1);
          setColor(s.fill, t);
          cairo_stroke(cr_);
          break;
        case K::LINE:
        case K::SEGMENT:
          if (pts.size() < 2) break;
          cairo_move_to(cr_, pts[0].x, pts[0].y);
          cairo_line_to(cr_, pts[1].x, pts[1].y);
          // The radius is half the thickness: a segment of radius 3 is 6 wide, and its round caps
          // reach 3 beyond both ends.
          cairo_set_line_width(cr_, s.kind == K::LINE ? 1.0 : 2.0 * s.radius);
          cairo_set_line_cap(cr_, s.kind == K::LINE ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND);
          setColor(s.fill, t);
          cairo_stroke(cr_);
          break;
        case K::RECT:
        case K::SOLID_RECT:
        case K::POLYGON: {
          if (s.kind == K::POLYGON) {
            cairo_move_to(cr_, pts[0].x, pts[0].y);
            for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr_, pts[i].x, pts[i].y);
            cairo_close_path(cr_);
          } else if (pts.size() >= 2) {  // two opposite corners
            // The corners may come in any order, since cairo accepts negative widths and heights.
            cairo_rectangle(cr_, pts[0].x, pts[0].y, pts[1].x - pts[0].x, pts[1].y - pts[0].y);
          }
          if (s.kind == K::RECT) {
            cairo_set_line_width(cr_, 1);
            setColor(s.fill, t);
            cairo_stroke(cr_);
            break;
          }
          setColor(s.fill, t);
          // The stroke is centred on the outline, so double the width leaves borderWidth outside
          // it. The inner half covers the edge of the fill, which is why the fill is painted
          // first.
          if (s.borderWidth > 0) {
            cairo_fill_preserve(cr_);
            cairo_set_line_width(cr_, 2.0 * s.borderWidth);
            setColor(s.border, t);
            cairo_stroke(cr_);
          } else {
            cairo_fill(cr_);
          }
          break;
        }
      }
    }
    cairo_restore(cr_);
  }

  // ---- text ----------------------------------------------------------------

  void drawLabel(Label* label, const cairo_matrix_t& m, const Tint& t) {
    const Size box = label->getContentSize();
    if (label->getFontKind() == Label::FontKind::BMFONT) {
      drawBitmapText(m, label->getString(), label->getBMFontFilePath(), box, label->getHorizontalAlignment(),
                     label->getLineSpacing(), t);
      return;
    }
    const Color4B c = label->getTextColor();
    const Color4B o = label->getOutlineColor();
    // The outline has its own colour and alpha but still fades and darkens with the label.
    const Tint outline = t.times(Color3B(o), o.a);
    drawText(m, label->getString(), label->getSystemFontName(), label->getSystemFontSize(), box,
             label->getHorizontalAlignment(), label->getVerticalAlignment(), label->getLineSpacing(),
             t.times(Color3B(c), c.a), label->isOutlineEnabled() ? &outline : nullptr,
             std::max(1, label->getOutlineSize()));
  }

  // Lines of a system font in the box, one font size per line (as the
  // engine measures them), aligned both ways.
  void drawText(const cairo_matrix_t& m, const std::string& text, const std::string& font, float size,
                const Size& box, TextHAlignment h, TextVAlignment v, float spacing, const Tint& color,
                const Tint* outline, int outlineSize = 1) {
    if (text.empty() || size <= 0 || color.a <= 0) return;
    cairo_save(cr_);
    cairo_set_matrix(cr_, &m);
    // Moves the origin to the box's top-left corner with y down, the direction in which cairo's
    // glyphs stand upright and alignedY measures.
    cairo_translate(cr_, 0, box.height);
    cairo_scale(cr_, 1, -1);
    // The font name decides the weight alone; the face is the same for all names.
    const bool bold = font.find("Bold") != std::string::npos || font.find("bold") != std::string::npos;
    cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
    cairo_font_extents_t fe;
    cairo_font_extents(cr_, &fe);
    const std::vector<std::string> lines = splitLines(text);
    const float lineHeight = size + spacing;
    // Spacing goes between lines and not after the last: three lines of size 20 with spacing 5
    // take 70.
    const float total = size * static_cast<float>(lines.size()) + spacing * static_cast<float>(lines.size() - 1);
    const float top = alignedY(v, box.height, total);
    for (size_t i = 0; i < lines.size(); ++i) {
      cairo_text_extents_t te;
      cairo_text_extents(cr_, lines[i].c_str(), &te);
      // The engine sizes text by an estimate; a line wider than its box is
      // squeezed into it, so that the picture agrees with the layout.
      const double squeeze = box.width > 0 && te.x_advance > box.width ? box.width / te.x_advance : 1.0;
      const double x = alignedX(h, box.width, static_cast<float>(te.x_advance * squeeze));
      // The line's glyphs centred in its band.
      const double baseline = top + lineHeight * i + (size + fe.ascent - fe.descent) / 2;
      cairo_save(cr_);
      cairo_translate(cr_, x, baseline);
      cairo_scale(cr_, squeeze, 1);
      cairo_move_to(cr_, 0, 0);
      cairo_text_path(cr_, lines[i].c_str());
      // Removes the shift and squeeze but keeps the glyph path, which cairo holds outside the
      // saved state. All lines thus gather in one path, and the outline is stroked later with an
      // even width.
      cairo_restore(cr_);
    }
    if (outline && !solid_) {
      cairo_set_source_rgba(cr_, outline->r, outline->g, outline->b, outline->a);
      cairo_set_line_width(cr_, 2.0 * outlineSize);
      cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
      // Stroked before the fill, which then covers the inner half, so the outline shows
      // outlineSize beyond the glyphs. The path is kept for the fill.
      cairo_stroke_preserve(cr_);
    }
    cairo_set_source_rgba(cr_, color.r, color.g, color.b, solid_ ? 1.0 : color.a);
    cairo_fill(cr_);
    cairo_restore(cr_);
  }

  // A bitmap font's glyph pictures, lines from the box's top; a font that
  // cannot be read falls back to the system font at the box's line height.
  void drawBitmapText(const cairo_matrix_t& m, const std::string& text, const std::string& fntFile,
                      const Size& box, TextHAlignment h, float spacing, const Tint& t) {
    if (text.empty()) return;
    const BitmapFont* font = fontFor(fntFile);
    const std::vector<std::string> lines = splitLines(text);
    if (!font) {
      const float n = static_cast<float>(lines.size());
      // Solves n * size + (n - 1) * spacing = height for the size: 70 high with three lines and
      // spacing 5 gives 20. The floor of 1 keeps the size positive for a small or empty box.
      const float size = std::max(1.0f, (box.height - spacing * (n - 1)) / n);
      drawText(m, text, "", size, box, h, TextVAlignment::CENTER, spacing, t, nullptr);
      return;
    }
    // Serves as a template: the page texture stays and the rectangle is replaced for each glyph.
    Picture page = pictureOf(font->getPage(), nullptr);
    const float lineHeight = font->getLineHeight() + spacing;
    const float total = lineHeight * static_cast<float>(lines.size()) - spacing;
    const float top = (box.height - total) / 2;  // y down from the box's top
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::vector<char32_t> codes = codePoints(lines[i]);
      float width = 0;
      for (char32_t c : codes)
        if (const BitmapFont::Glyph* g = font->find(c)) width += g->xAdvance;
      float x = alignedX(h, box.width, width);
      const float lineTop = top + lineHeight * static_cast<float>(i);
      for (char32_t c : codes) {
        const BitmapFont::Glyph* g = font->find(c);
        if (!g) continue;
        // Turns the offset from the top into the quad's lower edge with y up. In a box 40 high, a
        // line at 4 with offset 6 and a glyph 20 high gives 40 - 10 - 20 = 10.
        const float gy = box.height - (lineTop + g->yOffset) - g->rect.size.height;
        page.rect = g->rect;
        drawPicture(page, Rect(0, 0, g->rect.size.width, g->rect.size.height),
                    Rect(x + g->xOffset, gy, g->rect.size.width, g->rect.size.height), m, t);
        // The pen moves by the advance, not by the glyph's width; xOffset shifts the picture
        // alone.
        x += g->xAdvance;
      }
    }
  }

  // Loads a font at its first use in this drawing. A failed load is remembered as well, so an
  // unreadable file is tried once and not again for each text. The pointer stays good while the
  // painter lives, because a std::map does not move its entries.
  const BitmapFont* fontFor(const std::string& fntFile) {
    if (fntFile.empty()) return nullptr;
    auto it = fonts_.find(fntFile);
    if (it == fonts_.end()) {
      BitmapFont font;
      const bool ok = font.load(fntFile);
      it = fonts_.emplace(fntFile, std::make_pair(ok, font)).first;
    }
    return it->second.first ? &it->second.second : nullptr;
  }

  using Key = std::tuple<Texture2D*, int, int, int, int, int>;

  cairo_t* cr_;
  // Compared by address in sourceFor to notice a texture whose pixels are the canvas itself.
  const void* target_;  // the pixels drawn into
  int width_;
  int height_;
  // Set for a stencil without an alpha test: whatever is drawn is drawn with full alpha.
  bool solid_;
  // Per drawing: the textures' surfaces and the fonts read.
  std::map<Key, cairo_surface_t*> surfaces_;
  // The flag tells whether the load succeeded; with false the font beside it is not handed out.
  std::map<std::string, std::pair<bool, BitmapFont>> fonts_;
};

}  // namespace

// Draws the tree over what the buffer already holds, without clearing it. The buffer must have
// width * height pixels in cairo's ARGB32 layout, with colours multiplied by alpha and no gap
// between rows. Bad arguments leave it untouched.
void NodePainter::paint(Node* node, uint32_t* pixels, int width, int height) {
  if (!node || !pixels || width <= 0 || height <= 0) return;
  cairo_surface_t* target = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                                                CAIRO_FORMAT_ARGB32, width, height, width * 4);
  {
    // Scoped so that the context and cached surfaces are released before the target is flushed and
    // destroyed.
    Painter painter(target, width, height, false);
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    // The identity matrix makes the root's parent space the pixel grid: the root's own position,
    // scale and rotation count, while those of its ancestors do not.
    painter.visit(node, identity, Tint{});
  }
  // Completes pending drawing into the caller's pixels. Destroying the surface then frees the
  // wrapper alone; the buffer remains the caller's.
  cairo_surface_flush(target);
  cairo_surface_destroy(target);
}

}  // namespace engine
