#!/usr/bin/env python3
"""Writes assets/artwork/DeleteStampEffectAsset.svg: the puff where a lens stamp is thrown
away, 24 frames (0.4 s) about its origin: a ring and eight sparks fly out and fade."""
import math
import pathlib

FRAMES = 24
out = pathlib.Path(__file__).resolve().parents[2] / "assets/artwork/DeleteStampEffectAsset.svg"

lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="480" height="480" viewBox="-240 -240 480 480">',
         "  <!-- A thrown-away stamp's puff: a ring and eight sparks fly out and fade. -->"]
for f in range(FRAMES):
    t = f / (FRAMES - 1)
    ease = 1 - (1 - t) ** 3
    opacity = round(1 - t, 3)
    ring = 40 + 150 * ease
    width = round(18 * (1 - t) + 2, 1)
    parts = [f'<circle r="{ring:.1f}" fill="none" stroke="#ffffff" stroke-width="{width}" opacity="{opacity}"/>',
             f'<circle r="{ring:.1f}" fill="none" stroke="#da0024" stroke-width="{width / 3:.1f}" opacity="{opacity}"/>']
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        r0, r1 = 30 + 120 * ease, 60 + 170 * ease
        x0, y0, x1, y1 = r0 * math.cos(a), r0 * math.sin(a), r1 * math.cos(a), r1 * math.sin(a)
        parts.append(f'<path d="M{x0:.1f},{y0:.1f} L{x1:.1f},{y1:.1f}" stroke="#333333" stroke-width="{width:.1f}" '
                     f'stroke-linecap="round" opacity="{opacity}"/>')
    lines.append(f'  <g data-frame="">{"".join(parts)}</g>')
lines.append("</svg>")
out.write_text("\n".join(lines) + "\n")
