#!/usr/bin/env python3
"""Draws the game's mouse pointer, content/Images/Pointer.png.

An arrow in the game's colours (warm cream inside a dark blue line), its
tip at the picture's top-left corner, which is the pointer's hot spot. The
picture is drawn at twice the size the start-up scene shows it (32 x 48
canvas units), so it stays sharp on large windows. Standard library only;
the same run always writes the same bytes.

    python3 tools/pointer/make_pointer.py [OUTPUT.png]
"""
import math
import struct
import sys
import zlib
from pathlib import Path

SCALE = 2                      # pixels per canvas unit
WIDTH, HEIGHT = 32, 48         # canvas units
SUBSAMPLES = 4                 # per pixel and axis, for smooth edges
FILL = (0xF2, 0xE6, 0xC9)      # the game's cream
LINE = (0x1B, 0x21, 0x30)      # the game's dark blue
LINE_HALF_WIDTH = 1.1          # canvas units on each side of the edge

# The arrow in canvas units, y pointing down, tip first.
ARROW = [(1.5, 1.5), (1.5, 35.0), (9.5, 27.5), (15.0, 40.0), (20.0, 37.8),
         (14.6, 25.6), (25.5, 25.6)]


def inside(x, y):
    """Even-odd rule."""
    result = False
    for (x1, y1), (x2, y2) in zip(ARROW, ARROW[1:] + ARROW[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            result = not result
    return result


def distance_to_edges(x, y):
    best = math.inf
    for (x1, y1), (x2, y2) in zip(ARROW, ARROW[1:] + ARROW[:1]):
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
        best = min(best, math.hypot(x - x1 - t * dx, y - y1 - t * dy))
    return best


def pixel(px, py):
    fill = line = 0
    for sy in range(SUBSAMPLES):
        for sx in range(SUBSAMPLES):
            x = (px + (sx + 0.5) / SUBSAMPLES) / SCALE
            y = (py + (sy + 0.5) / SUBSAMPLES) / SCALE
            if distance_to_edges(x, y) <= LINE_HALF_WIDTH:
                line += 1
            elif inside(x, y):
                fill += 1
    covered = fill + line
    if covered == 0:
        return (0, 0, 0, 0)
    rgb = tuple(round((fill * f + line * l) / covered) for f, l in zip(FILL, LINE))
    return rgb + (round(255 * covered / SUBSAMPLES ** 2),)


def png(width, height, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "content/Images/Pointer.png"
    w, h = WIDTH * SCALE, HEIGHT * SCALE
    rows = [[pixel(x, y) for x in range(w)] for y in range(h)]
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(png(w, h, rows))
    print(f"wrote {out} ({w} x {h})")


if __name__ == "__main__":
    main()
