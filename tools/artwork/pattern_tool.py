#!/usr/bin/env python3
"""Writes the texture tool's and the collaboration pattern tool's artwork into assets/artwork/.

TextureIconAsset: one frame per texture, labelled with the texture name (the table order of
the texture sheet); each frame is the texture's own tile, in its greys, inside a 119-unit disc.
The frames sit at the symbol's root, so the tool bar and the texture sheet put one of these
clips into their buttons and go to the frame of the texture they show.

PatternToolAsset: the texture tool bar (origin at its centre) with the texture button
`_texture` (119 x 119) and the colour disc `_pattern` (154 x 154: quarters `_color0` to
`_color3` clockwise from the top, the turn sign `_rotate_icon`).
TexturePanelAsset: the texture sheet, `_content` with `_pattern0` to `_pattern41` (170 x 170,
each with its mark `_selected`) and the handle `_draggArea`.
PatternPanelAsset: the colour-set sheet, `_container` with the 24 discs `_pattern0` to
`_pattern23` (quarters, `_selected`, `_rotate_icon`) and the handle `_draggArea`.
CollaborationPatternPanelAsset: the pattern sheet, an empty grid `_container` that code fills,
and the handle `_draggArea`.

Run by hand after changing a texture or a layout:  python3 tools/artwork/pattern_tool.py
"""
import math
import os
import re

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "artwork")

TEXTURES = [
    ("vsk_11", "VeskTex11"), ("vsk_12", "VeskTex12"), ("vsk_13", "VeskTex13"), ("vsk_14", "VeskTex14"),
    ("vsk_15", "VeskTex15"), ("vsk_16", "VeskTex16"), ("vsk_17", "VeskTex17"), ("vsk_18", "VeskTex18"),
    ("aloha", "Aloha"), ("america", "America"), ("animal", "Animal"), ("argyle", "Argyle"),
    ("block", "Block"), ("camouflage", "Camouflage"), ("cyber", "Cyber"), ("dot", "Dot"),
    ("fence", "Fence"), ("flower", "Flower"), ("fruit", "Fruit"), ("honey", "Honey"),
    ("houndstooth", "Houndstooth"), ("japan", "Japan"), ("native", "Native"), ("nordic", "Nordic"),
    ("paisley", "Paisley"), ("regimental", "Regimental"), ("skull", "Skull"), ("splash", "Splash"),
    ("star", "Star"), ("stripe", "Stripe"), ("tartan", "Tartan"), ("trump", "Trump"),
    ("vsk_01", "VeskTex01"), ("vsk_02", "VeskTex02"), ("vsk_03", "VeskTex03"), ("vsk_04", "VeskTex04"),
    ("vsk_05", "VeskTex05"), ("vsk_06", "VeskTex06"), ("vsk_09", "VeskTex09"), ("vsk_07", "VeskTex07"),
    ("vsk_08", "VeskTex08"), ("vsk_10", "VeskTex10"),
]

HANDLE = ('  <g id="_draggArea"><rect x="0" y="0" width="1080" height="110" fill="#f4f4f4"/>'
          '<rect x="480" y="44" width="120" height="14" rx="7" fill="#bbbbbb"/></g>')
RING = '<circle r="%s" fill="none" stroke="#da0024" stroke-width="8"/>'
GREYS = ["#f2f2f2", "#9a9a9a", "#5a5a5a", "#202020"]


def write(name, text):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(text)


def texture_body(cls):
    with open(os.path.join(OUT, cls + ".svg")) as f:
        text = f.read()
    m = re.search(r'<svg[^>]*width="([\d.]+)"[^>]*height="([\d.]+)"[^>]*>(.*)</svg>', text, re.S)
    w, h, body = float(m.group(1)), float(m.group(2)), m.group(3)
    # Inside a frame the layers are plain drawing: no names of their own.
    body = re.sub(r'\s+id="[^"]*"', "", body)
    return w, h, body


def texture_icons():
    r = 59.5
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="119" height="119" viewBox="-59.5 -59.5 119 119">',
           '  <defs><clipPath id="iconDisc"><circle r="%s"/></clipPath></defs>' % r]
    for name, cls in TEXTURES:
        w, h, body = texture_body(cls)
        k = 2 * r / min(w, h)
        out.append('  <g data-frame="%s">' % name)
        out.append('    <g clip-path="url(#iconDisc)"><g transform="translate(%s,%s) scale(%.5f)">' % (-r, -r, k))
        out.append(body.strip())
        out.append("    </g></g>")
        out.append('    <circle r="58" fill="none" stroke="#dddddd" stroke-width="3"/>')
        out.append("  </g>")
    out.append("</svg>")
    write("TextureIconAsset", "\n".join(out) + "\n")


def quarters(r, indent):
    """Four quarter sectors, clockwise from the top; layer k is the quarter from k x 90 degrees."""
    lines = []
    for k in range(4):
        a0, a1 = math.radians(-90 + 90 * k), math.radians(90 * k)
        x0, y0 = r * math.cos(a0), r * math.sin(a0)
        x1, y1 = r * math.cos(a1), r * math.sin(a1)
        lines.append('%s<path id="_color%d" d="M0,0 L%.2f,%.2f A%s,%s 0 0 1 %.2f,%.2f Z" fill="%s"/>'
                     % (indent, k, x0, y0, r, r, x1, y1, GREYS[k]))
    return lines


def rotate_icon(indent, size):
    s = size / 40.0
    return ('%s<g id="_rotate_icon"><circle r="%.1f" fill="#ffffff" fill-opacity="0.85"/>'
            '<g transform="scale(%.3f)" fill="none" stroke="#333333" stroke-width="4" stroke-linecap="round">'
            '<path d="M-12,-6 A13,13 0 1 1 -10,8"/><path d="M-12,-16 L-12,-5 L-1,-5" stroke-linejoin="round"/>'
            '</g></g>' % (indent, 20 * s, s))


def tool_bar():
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="170" viewBox="-540 -85 1080 170">',
           '  <!-- The texture tool bar: the texture button and the colour disc; its origin is the bar\'s centre. -->',
           '  <rect x="-540" y="-85" width="1080" height="170" fill="#ffffff" fill-opacity="0.92"/>',
           '  <rect x="-540" y="-85" width="1080" height="2" fill="#e6e6e6"/>',
           '  <g id="_texture" transform="translate(-130,0)">',
           '    <circle r="59.5" fill="#ffffff"/>',
           '  </g>',
           '  <g id="_pattern" transform="translate(130,0)">',
           '    <circle r="77" fill="#ffffff"/>']
    out += quarters(70, "    ")
    out.append('    <circle r="70" fill="none" stroke="#dddddd" stroke-width="3"/>')
    out.append(rotate_icon("    ", 40))
    out += ["  </g>", "</svg>"]
    write("PatternToolAsset", "\n".join(out) + "\n")


def grid(count, cols=5, step=216, top=108):
    for i in range(count):
        yield i, 108 + step * (i % cols), top + step * (i // cols)


def texture_panel():
    rows = (len(TEXTURES) + 4) // 5
    h = 120 + rows * 216 + 160
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="%d" viewBox="0 0 1080 %d">' % (h, h),
           '  <!-- The texture sheet: 42 icons five to a row; the icon clip of each is placed by code. -->',
           '  <rect x="0" y="0" width="1080" height="%d" fill="#ffffff"/>' % h, HANDLE,
           '  <g id="_content" transform="translate(0,120)">',
           '    <rect x="0" y="0" width="1080" height="%d" fill="#ffffff"/>' % (rows * 216 + 40)]
    for i, x, y in grid(len(TEXTURES)):
        out.append('    <g id="_pattern%d" transform="translate(%d,%d)">' % (i, x, y))
        out.append('      <rect x="-85" y="-85" width="170" height="170" fill="#000000" fill-opacity="0"/>')
        out.append('      <g id="_selected">%s</g>' % (RING % 80))
        out.append("    </g>")
    out += ["  </g>", "</svg>"]
    write("TexturePanelAsset", "\n".join(out) + "\n")


def pattern_panel():
    rows = (24 + 4) // 5
    h = 120 + rows * 216 + 160
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="%d" viewBox="0 0 1080 %d">' % (h, h),
           '  <!-- The colour-set sheet: 24 discs five to a row, tinted by code. -->',
           '  <rect x="0" y="0" width="1080" height="%d" fill="#ffffff"/>' % h, HANDLE,
           '  <g id="_container" transform="translate(0,120)">',
           '    <rect x="0" y="0" width="1080" height="%d" fill="#ffffff"/>' % (rows * 216 + 40)]
    for i, x, y in grid(24):
        out.append('    <g id="_pattern%d" transform="translate(%d,%d)">' % (i, x, y))
        out.append('      <circle r="85" fill="#000000" fill-opacity="0"/>')
        out += quarters(70, "      ")
        out.append('      <g id="_selected">%s</g>' % (RING % 80))
        out.append(rotate_icon("      ", 40))
        out.append("    </g>")
    out += ["  </g>", "</svg>"]
    write("PatternPanelAsset", "\n".join(out) + "\n")


def collaboration_panel():
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1200" viewBox="0 0 1080 1200">',
           '  <!-- The collaboration pattern sheet: the grid of pattern icons is built by code. -->',
           '  <rect x="0" y="0" width="1080" height="1200" fill="#000000"/>',
           '  <g id="_draggArea"><rect x="0" y="0" width="1080" height="110" fill="#1e1e1e"/>'
           '<rect x="480" y="44" width="120" height="14" rx="7" fill="#777777"/></g>',
           '  <g id="_container" transform="translate(0,120)"><rect x="0" y="0" width="1080" height="1"'
           ' fill="#000000" fill-opacity="0"/></g>',
           "</svg>"]
    write("CollaborationPatternPanelAsset", "\n".join(out) + "\n")


if __name__ == "__main__":
    texture_icons()
    tool_bar()
    texture_panel()
    pattern_panel()
    collaboration_panel()
