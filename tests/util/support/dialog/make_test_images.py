#!/usr/bin/env python3
"""Writes the small test bitmap and icon of the dialog tests (no binary files in
the repository): test.bmp, 32x24 pixels in four coloured quarters, and test.ico,
one 32x32 image with a cross on a blue ground."""
import struct
import sys


def bitmap_rows(width, height, colour_at):
    """24-bit rows bottom-up, each padded to four bytes."""
    pad = (4 - width * 3 % 4) % 4
    out = bytearray()
    for y in reversed(range(height)):
        for x in range(width):
            r, g, b = colour_at(x, y)
            out += bytes((b, g, r))
        out += b"\0" * pad
    return bytes(out)


def quarters(x, y):
    top, left = y < 12, x < 16
    if top and left:
        return (220, 30, 30)
    if top:
        return (30, 160, 40)
    if left:
        return (30, 60, 220)
    return (240, 200, 20)


def write_bmp(path):
    width, height = 32, 24
    pixels = bitmap_rows(width, height, quarters)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    with open(path, "wb") as f:
        f.write(header + info + pixels)


def write_ico(path):
    size = 32
    rows = bytearray()
    for y in reversed(range(size)):  # bottom-up, 32-bit BGRA
        for x in range(size):
            on_cross = abs(x - y) < 3 or abs(x + y - size + 1) < 3
            b, g, r = (255, 255, 255) if on_cross else (200, 90, 20)
            rows += bytes((b, g, r, 255))
    mask = b"\0" * (size * 4)  # 1 bit per pixel, rows of 4 bytes: all opaque
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(rows) + len(mask), 0, 0, 0, 0)
    image = info + bytes(rows) + mask
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(header + entry + image)


if __name__ == "__main__":
    folder = sys.argv[1]
    write_bmp(folder + "/test.bmp")
    write_ico(folder + "/test.ico")
