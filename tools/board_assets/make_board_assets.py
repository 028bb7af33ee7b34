#!/usr/bin/env python3
"""Writes the board's part of the sample asset pack: the board sprite sheets
(every 128 x 128 board picture as a frame of one tiny picture, since nothing is
drawn), the particle batch picture with its frames, the board decoration scene
files, the board movies the board controller itself plays, the candy skeleton
and the particle lists. Run from the repository root; the output is checked in.
"""
import json
import os
import struct
import zlib

OUT = "assets"


def png(path, w=4, h=4, rgba=(255, 255, 255, 255)):
    raw = b"".join(b"\x00" + bytes(rgba) * w for _ in range(h))

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    write(path, data)


def write(path, data):
    full = os.path.join(OUT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(full, mode) as f:
        f.write(data)


def sheet(path, picture, names):
    """A sprite sheet whose frames all show the same 4 x 4 corner of its picture
    at the untrimmed size 128 x 128."""
    frames = "".join("    <key>%s</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>"
                     "<key>sourceSize</key><string>{128,128}</string></dict>\n" % n for n in dict.fromkeys(names))
    text = ('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n<dict>\n'
            "  <key>frames</key>\n  <dict>\n%s  </dict>\n"
            "  <key>metadata</key>\n  <dict>\n    <key>textureFileName</key><string>%s</string>\n  </dict>\n"
            "</dict>\n</plist>\n") % (frames, os.path.basename(picture))
    write(path, text)
    png(picture)


def r(prefix, a, b, suffix=".png"):
    return ["%s%d%s" % (prefix, i, suffix) for i in range(a, b + 1)]


# ---- candies, specials and obstacles (the cell-picture rules) ----------------
symbols = []
for c in range(8):
    symbols += ["f%d.png" % c, "row%d.png" % c, "col%d.png" % c, "bomb%d.png" % c, "fish%d.png" % c,
                "fish%d_1.png" % c, "timer_bomb%d.png" % c, "egg%d.png" % c, "luck%d.png" % c,
                "bottle%d.png" % c]
    symbols += ["stone_color%d_%d.png" % (c, n) for n in range(1, 6)]
symbols += ["same.png", "wheel.png", "add5seconds.png", "add5moves.png", "stone_oil.png", "bottle_empty.png"]
symbols += r("num", 0, 40) + r("stone", 1, 5) + r("hardstone", 1, 5) + r("mushroom", 1, 3) + r("lotus", 0, 3)
symbols += r("move_stone", 1, 5) + r("move_static_stone", 1, 5) + r("hard_move_stone", 1, 5)
# Goal icons.
symbols += ["target_bomb.png", "target_line.png", "target_same.png", "target_score.png", "target_bear.png",
            "target_firefly.png", "target_stone1.png", "target_stone_10.png", "target_stone_20.png",
            "target_move_static_stone.png", "footcloth.png", "f12.png", "f13.png"]
symbols += r("target_bigstone_type", 1, 8)
sheet("pic/board/board_symbols.plist", "pic/board/board_symbols.png", symbols)

# ---- cell layers, decorations and effect pictures ------------------------------
layers = ["batch_back_128.png", "effect_white_128.png", "effect_white_128_head.png", "jellybear.png",
          "jellybear_frame.png", "change.png", "coin1.png", "coin2.png", "wind.png", "wind_broken.png",
          "effect_bomb_timer_exp.png", "effect_map_cell_light.png", "selected_frame.png"]
layers += r("jelly", 1, 3) + r("oil", 1, 3) + r("lock", 1, 3) + r("moveoil", 1, 3) + r("symbol_line", 0, 3)
layers += r("target_collect", 1, 8) + r("effect_coin_turn", 0, 9)
layers += ["charge_tool_1.png", "charge_tool_2.png", "charge_tool_4.png"] + r("symbol_charge_frame", 0, 7)
for c in range(8):
    layers += ["movie_f%d_%05d.png" % (c, k) for k in range(8)]
sheet("pic/board/board_layers.plist", "pic/board/board_layers.png", layers)

# ---- board background (its own picture: it is sampled without filtering) -------
background = ["map_cell_1.png", "map_cell_2.png", "map_exit.png", "map_bar_left.png", "map_bar_right.png",
              "map_bar_top.png", "map_bar_below.png", "map_bar_d0.png", "map_bar_d1.png", "map_road_bar.png",
              "map_road_angle.png"]
background += r("map_bar_outer_", 0, 3) + r("map_bar_inner_", 0, 3)
sheet("pic/board/board_map.plist", "pic/board/board_map.png", background)

# ---- obstacle particle frames, in the texture of the board's particle batch ----
particles = ["particle_jelly1.png", "particle_jelly2.png", "particle_moveoil1.png", "particle_oil1.png",
             "particle_oil2.png", "particle_chocolate1.png", "particle_chocolate2.png", "particle_stone_oil.png",
             "particleother_symbol_light.png", "particle_firefly.png", "particle_mushroom1.png",
             "particle_mushroom2.png"]
particles += r("particle_lock", 1, 3) + r("particle_move_stone", 1, 5) + r("particle_hard_move_stone", 1, 5)
particles += r("particle_move_static_stone", 1, 5) + r("particle_stone", 1, 5) + r("particle_hardstone", 1, 5)
for c in range(8):
    particles += ["particle_f%d.png" % c, "particle_egg%d.png" % c, "particle_luck%d.png" % c]
    particles += ["particle_stone_color%d_%d.png" % (c, k) for k in range(1, 6)]
sheet("pic/hetu/hetu_particle.plist", "pic/hetu/hetu_particle.png", particles)


# ---- scene files -------------------------------------------------------------------
def scene(path, children=(), duration=30, size=(128, 128)):
    node = {"kind": "Node", "name": os.path.basename(path)[:-4], "size": list(size), "children": list(children)}
    write(path, json.dumps({"node": node, "timeline": {"duration": duration}}, indent=1) + "\n")


def sprite(name, position=(0, 0), visible=True):
    return {"kind": "Sprite", "name": name, "frame": "batch_back_128.png", "position": list(position),
            "visible": visible}


def plain(name, children=(), position=(0, 0)):
    return {"kind": "Node", "name": name, "position": list(position), "children": list(children)}


S = "csb/tamber_ui_spine_symbol/"
scene(S + "symbol_timerbomb_pos.csb", [sprite("sp_pos", (88, 40))], duration=0)
scene(S + "symbol_chocolate1.csb")
scene(S + "symbol_chocolate2.csb")
scene(S + "symbol_ghost.csb")
scene(S + "symbol_f12.csb")
scene(S + "symbol_f13.csb")
scene(S + "symbol_footcloth.csb", duration=20)
scene(S + "symbol_baomihua_bottle_throw.csb", duration=40)
scene(S + "cakebomb/cakebomb_a.csb",
      [plain("node_angle%d" % i, [sprite("sp_layer%d" % j) for j in range(1, 4)]) for i in range(4)])
scene(S + "cakebomb/cakebomb_b.csb",
      [plain("node_angle%d" % i, [sprite("sp_layer%d" % j) for j in range(1, 7)]) for i in range(4)])
for c in range(6):
    for s in range(1, 4):
        # The child names the stage, so a test can tell the files apart.
        scene(S + "factory_%d_%d.csb" % (c, s), [sprite("sp_factory_%d_%d" % (c, s))])
scene(S + "symbol_stone_40_node.csb", [plain("node_tool"), plain("node_frame"), plain("node_bar")])
scene(S + "symbol_baomihua.csb", [sprite("sp_baomihua%d" % i) for i in range(1, 6)])
scene(S + "symbol_covering_top.csb",
      [sprite("sp_convering_frame"),
       plain("node_covering_collect_target", [plain("node_symbol", [sprite("sp_target_single_demo")])]),
       {"kind": "TextBMFont", "name": "label_real", "text": "0", "position": [64, 20]},
       sprite("sp_right", (100, 20))], duration=0)
for t in range(1, 9):
    marks = 9 if t <= 4 else 16
    scene(S + "bigstone/node_bigstone%d.csb" % t, [sprite("sp_collect%d" % i) for i in range(marks)],
          duration=0, size=(256, 256) if t <= 4 else (384, 384))

E = "csb/tamber_effect_2021/"
scene(E + "ani_same_daiji.csb", duration=40)
scene(E + "ani_door.csb", duration=40)
scene(E + "ani_door_behind.csb", duration=40)


# ---- particle lists ------------------------------------------------------------------
def particle(path, count=20, duration=0.5, life=0.4):
    text = ('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n<dict>\n'
            "  <key>maxParticles</key><integer>%d</integer>\n"
            "  <key>duration</key><real>%s</real>\n"
            "  <key>particleLifespan</key><real>%s</real>\n"
            "  <key>startParticleSize</key><real>16</real>\n"
            "  <key>textureFileName</key><string>pic/hetu/hetu_particle.png</string>\n"
            "</dict>\n</plist>\n") % (count, duration, life)
    write(path, text)


particle("particle/play_effect_particle_daoju_star.plist", count=12, duration=-1, life=0.8)

# ---- the candy skeleton ----------------------------------------------------------------
skins = ["default"] + ["row%d" % c for c in range(8)] + ["col%d" % c for c in range(8)]
skins += ["bomb%d" % c for c in range(8)] + ["same", "wheel"]
write("spine/spine_symbol.json", json.dumps({"skeleton": {"width": 128, "height": 128}, "skins": skins,
                                             "animations": {"normal": {"duration": 1.0}}}, indent=1) + "\n")
write("spine/spine_symbol.atlas", "spine_symbol.png\n")
