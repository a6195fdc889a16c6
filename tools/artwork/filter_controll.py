#!/usr/bin/env python3
"""Writes assets/artwork/FilterControllAsset.svg: the strength dial, a half-circle gauge about
its origin with one frame per degree (frame n fills the gauge from the left end to n degrees),
a needle per frame and the knob hub that takes presses."""
import math
import pathlib

R_OUT, R_IN = 300, 236
out = pathlib.Path(__file__).resolve().parents[2] / "assets/artwork/FilterControllAsset.svg"


def point(r, deg):
    a = math.radians(deg)
    return -r * math.cos(a), -r * math.sin(a)


def band(deg):
    x0, y0 = point(R_OUT, 0)
    x1, y1 = point(R_OUT, deg)
    x2, y2 = point(R_IN, deg)
    x3, y3 = point(R_IN, 0)
    large = 0
    return (f"M{x0:.1f} {y0:.1f} A{R_OUT} {R_OUT} 0 {large} 1 {x1:.1f} {y1:.1f} "
            f"L{x2:.1f} {y2:.1f} A{R_IN} {R_IN} 0 {large} 0 {x3:.1f} {y3:.1f} Z")


lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="640" height="380" viewBox="-320 -320 640 380">',
         "  <!-- The strength dial: left end 0, top 90, right end 180 degrees. -->",
         f'  <path d="{band(180)}" fill="#e6e6e6"/>']
for n in range(1, 181):
    nx, ny = point(R_IN - 24, n)
    lines.append(f'  <g data-frame="">'
                 f'<path d="{band(max(n, 1))}" fill="#da0024"/>'
                 f'<line x1="0" y1="0" x2="{nx:.1f}" y2="{ny:.1f}" stroke="#262626" stroke-width="8" '
                 f'stroke-linecap="round"/></g>')
lines.append('  <g id="_dragger"><g id="_mc"><circle cx="0" cy="0" r="60" fill="#da0024"/>'
             '<circle cx="0" cy="0" r="24" fill="#ffffff"/></g></g>')
lines.append("</svg>")
out.write_text("\n".join(lines) + "\n")
