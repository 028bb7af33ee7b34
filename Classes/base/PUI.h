// User-interface helpers shared by every screen, panel and dialog: finding
// nodes by name, short movies from scene files, sized sprites, button walks,
// particle scaling, the top message banner and dialog opening.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Types.h"

namespace engine {
class Action;
class Node;
class Layer;
class Sprite;
class Menu;
class MenuItemImage;
class MenuItemSprite;
class ParticleSystem;
class Texture2D;
namespace ui {
class Widget;
class Button;
class TextBMFont;
class ImageView;
}  // namespace ui
}  // namespace engine

struct PUI {
  // Depth-first, pre-order: the root itself, then each child's whole subtree.
  static engine::Node* of_find_by_name(engine::Node* root, const std::string& name);
  static engine::Node* of_find_by_name_set_visible(engine::Node* root, const std::string& name, bool visible);
  // Null (and nothing changed) when the node found is not a button.
  static engine::ui::Button* of_find_by_name_set_enable(engine::Node* root, const std::string& name, bool enabled);
  // Null (and nothing changed) when the node found is not a bitmap-font label.
  static engine::ui::TextBMFont* of_find_by_name_textbmfont_set_text(engine::Node* root, const std::string& name,
                                                                      const std::string& text);
  // Binds a click handler to the widget of that name (an empty handler
  // unbinds it); null when the node found is not a widget.
  static engine::ui::Widget* of_bind_click(engine::Node* root, const std::string& name,
                                           std::function<void()> handler);
  // Runs a delay then a call on the node, so the call dies with the node or
  // its actions; null for a null node.
  static engine::Action* of_run_after(engine::Node* node, float delay, std::function<void()> call);
  static void of_hide_allchildren(engine::Node* root, const std::string& name);
  static void of_node_set_visible(engine::Node* node, bool visible);
  static void of_language_hide_and_show(engine::Node* root, const std::string& name, const std::string& language);

  // Movies: a scene file's node tree with its own timeline playing from frame
  // 0. Null, with nothing added, when the scene file cannot be loaded.
  static engine::Node* of_create_movie_by_csb_retain(engine::Node* parent, const std::string& file, float x, float y,
                                                     int32_t z, float scale);
  static engine::Node* of_create_movie_by_csb_once(engine::Node* parent, const std::string& file, float x, float y,
                                                   int32_t z, float scale);
  static engine::Node* of_create_movie_by_csb_repeatforever(engine::Node* parent, const std::string& file, float x,
                                                            float y, int32_t z, float scale);
  static engine::Node* of_create_center_movie_by_csb_once(engine::Node* parent, const std::string& file, float scale,
                                                          int32_t z);
  static void of_play_node_csb_action(engine::Node* root, const std::string& name, const std::string& file, bool loop);

  // Opens a dialog's scene file centred in the visible size and plays its
  // opening frames (to the end when endFrame is below 0).
  static engine::Node* of_create_dialog(engine::Node* parent, const std::string& file, int32_t z, float scale,
                                        int32_t endFrame);
  static engine::Node* of_create_dialog(engine::Node* parent, const std::string& file, int32_t z, float scale,
                                        int32_t endFrame, std::function<void()> lastFrame);

  // Sprites; null, with nothing added, when the file or frame is missing.
  static engine::Sprite* of_create_sprite_by_rect(engine::Node* parent, const engine::Rect& rect,
                                                  const std::string& file, int32_t z);
  static engine::Sprite* of_create_sprite_by_rect_frame(engine::Node* parent, const engine::Rect& rect,
                                                        const std::string& frame, int32_t z);
  static engine::Sprite* of_create_sprite_by_position(engine::Node* parent, float x, float y, float width,
                                                      float height, const std::string& file, int32_t z);
  static engine::Sprite* of_create_sprite_by_position_frame(engine::Node* parent, float x, float y, float width,
                                                            float height, const std::string& frame, int32_t z);
  static engine::Sprite* of_create_sprite_by_position(engine::Node* parent, float x, float y,
                                                      const std::string& file, int32_t z);
  static engine::Sprite* of_create_sprite_by_position_frame(engine::Node* parent, float x, float y,
                                                            const std::string& frame, int32_t z);
  static engine::MenuItemImage* of_set_menuitemimage(engine::Menu* menu, float x, float y, float width, float height,
                                                     int32_t z, engine::MenuItemImage* item);
  static engine::MenuItemImage* of_set_menuitemimage(engine::Menu* menu, float x, float y, int32_t z,
                                                     engine::MenuItemImage* item);
  static engine::MenuItemSprite* of_set_menuitemimage(engine::Menu* menu, float x, float y, int32_t z,
                                                      engine::MenuItemSprite* item);
  static engine::Sprite* of_sprite_set_texture(engine::Sprite* sprite, const std::string& file);

  // Trees, particles, shaders.
  static void of_set_buttons_disabled(engine::Node* node);
  static void of_set_buttons_enabled(engine::Node* node);
  static void of_scale_particle(engine::ParticleSystem* system, float k);
  static void of_remove_particles(engine::Node* node);
  static void of_node_set_gray(engine::Node* node);
  static engine::Node* of_create_message_top(engine::Layer* layer, const std::string& key);
  static void of_set_ui_button_effect(engine::ui::Button* button, const std::string& name);
  static void of_translate_by_language(engine::Node* node, const std::string& language);
  static void of_translate_button_by_language(engine::Node* node, const std::string& language);
  static void of_translate_sprite_by_language(engine::Node* node, const std::string& language);
  static void of_translate_imageview_by_language(engine::Node* node, const std::string& language);
  static engine::Rect of_get_world_rect(engine::Node* node);

  // Sprite-sheet preload and picture descrambling (defined with the resource layer).
  static void of_add_cache(const std::string& entry);
  static engine::Texture2D* of_get_texture_decode(const std::string& path);

 private:
  static void of_set_buttons_state(engine::Node* node, bool enabled);
};
