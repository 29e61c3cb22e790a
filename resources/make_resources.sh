#!/usr/bin/env bash
# Regenerates every file in this folder from nothing:
#   toolbar icons   edit_clear_clear_edit1.png, remove_list_remove_list1.png,
#                   medium_medium_volume_volume_audio_audio.png, plain_face_plain_face.png
#   sounds          drop.mp3, zeichne.mp3
#   program icon    windows/zorbanil.ico (7 images), desktop/zorbanil.png (256x256)
# The .rc, .manifest and .desktop files are hand-written and left alone.
#
# Needs the Debian packages: python3, lame, sox, libsox-fmt-mp3, file
# (ImageMagick is not needed). Pictures and sounds are computed with python3,
# stdlib only, so with the same lame and zlib the output is byte-for-byte the
# same on every run; lame encodes the MP3s, sox and file only serve the checks
# at the end.
#
# Usage: bash resources/make_resources.sh   (from anywhere)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
mkdir -p windows desktop
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# ---------------------------------------------------------------------------
# Pictures: a tiny signed-distance rasteriser, a PNG writer and an ICO writer.
# Every picture is drawn from vectors at its final size instead of being
# scaled down, so the 16 px images stay sharp.
# ---------------------------------------------------------------------------
python3 - <<'PY'
import math, struct, zlib
from collections import Counter


# --- shapes: each returns the signed distance (design units) of a point ---

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r

def ellipse(cx, cy, rx, ry):
    # Not an exact distance, close enough for small, nearly round dots.
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1.0) * min(rx, ry)

def _seg_dist(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)
    t = max(0.0, min(1.0, t))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)

def polygon(pts):
    n = len(pts)
    def d(x, y):
        best = min(_seg_dist(x, y, *pts[i], *pts[(i + 1) % n]) for i in range(n))
        inside = False
        for i in range(n):
            (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % n]
            if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                inside = not inside
        return -best if inside else best
    return d

def round_rect(x0, y0, x1, y1, r):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return d

def outline(shape, w):
    return lambda x, y: abs(shape(x, y)) - w / 2


class Canvas:
    """RGBA float canvas; `design` units span the whole picture."""

    def __init__(self, size, design):
        self.size, self.scale = size, size / design
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]

    def fill(self, shape, colour, alpha=1.0):
        r, g, b = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
        s = self.scale
        for j in range(self.size):
            y = (j + 0.5) / s
            for i in range(self.size):
                # Distance in pixels -> coverage of a one pixel wide ramp.
                cov = 0.5 - shape((i + 0.5) / s, y) * s
                if cov <= 0:
                    continue
                a = alpha * min(cov, 1.0)
                p = self.px[j * self.size + i]
                out = a + p[3] * (1 - a)
                for k, c in enumerate((r, g, b)):
                    p[k] = (c * a + p[k] * p[3] * (1 - a)) / out
                p[3] = out

    def line(self, ax, ay, bx, by, w, colour):
        # Lines thinner than a pixel fade instead of turning into solid pixels.
        px = w * self.scale
        alpha = min(px, 1.0)
        w = max(w, 1.0 / self.scale)
        self.fill(lambda x, y: _seg_dist(x, y, ax, ay, bx, by) - w / 2, colour, alpha)

    def arc(self, cx, cy, r, a0, a1, w, colour):
        ends = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in (a0, a1)]
        def d(x, y):
            ang = math.degrees(math.atan2(y - cy, x - cx))
            if a0 <= ang <= a1:
                return abs(math.hypot(x - cx, y - cy) - r) - w / 2
            return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - w / 2
        self.fill(d, colour)

    def arrow(self, ax, ay, bx, by, w, head, colour):
        length = math.hypot(bx - ax, by - ay)
        ux, uy = (bx - ax) / length, (by - ay) / length
        hx, hy = bx - ux * head, by - uy * head
        self.line(ax, ay, hx + ux * w / 2, hy + uy * w / 2, w, colour)
        half = head * 0.5
        self.fill(polygon([(bx, by), (hx - uy * half, hy + ux * half), (hx + uy * half, hy - ux * half)]), colour)

    def rgba(self):
        out = bytearray()
        for r, g, b, a in self.px:
            out += bytes(round(v * 255) for v in (r, g, b, a))
        return bytes(out)


def png(size, rgba):
    raw = b"".join(b"\0" + rgba[y * size * 4:(y + 1) * size * 4] for y in range(size))
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


# --- toolbar icons, designed on a 32 unit grid ---

INK = "#37474f"

def clear_all():
    c = Canvas(32, 32)
    page = [(6, 2.5), (19, 2.5), (25, 8.5), (25, 29.5), (6, 29.5)]
    c.fill(polygon(page), "#ffffff")
    c.fill(outline(polygon(page), 1.5), "#607d8b")
    c.fill(polygon([(19, 2.5), (19, 8.5), (25, 8.5)]), "#b0bec5")
    for y in (12, 16, 20):
        c.line(9.5, y, 20, y, 1.5, "#90a4ae")
    # White halo keeps the cross readable on top of the page lines.
    for (ax, ay, bx, by) in ((13, 14, 27, 28), (27, 14, 13, 28)):
        c.line(ax, ay, bx, by, 7, "#ffffff")
    for (ax, ay, bx, by) in ((13, 14, 27, 28), (27, 14, 13, 28)):
        c.line(ax, ay, bx, by, 4, "#d32f2f")
    return c

def remove_last():
    c = Canvas(32, 32)
    for y, x1 in ((6, 29), (13, 29), (20, 16)):
        c.fill(circle(5, y, 2.3), INK)
        c.line(10.5, y, x1, y, 3, INK)
    c.fill(circle(23, 24, 8.5), "#ffffff")
    c.fill(circle(23, 24, 7), "#d32f2f")
    c.line(18.5, 24, 27.5, 24, 3, "#ffffff")
    return c

def speaker():
    c = Canvas(32, 32)
    c.fill(round_rect(2.5, 11.5, 9, 20.5, 1), INK)
    c.fill(polygon([(8, 11.5), (16, 4.5), (16, 27.5), (8, 20.5)]), INK)
    # Two waves: medium volume.
    c.arc(16, 16, 6, -48, 48, 2.6, "#1e88e5")
    c.arc(16, 16, 11.5, -48, 48, 2.6, "#1e88e5")
    return c

def plain_face():
    c = Canvas(32, 32)
    c.fill(circle(16, 16, 14), "#fdd835")
    c.fill(outline(circle(16, 16, 14), 1.6), "#6d4c41")
    c.fill(ellipse(11, 12, 2, 3), "#4e342e")
    c.fill(ellipse(21, 12, 2, 3), "#4e342e")
    c.line(10, 22, 22, 22, 2.6, "#4e342e")
    return c


# --- program icon: three forces chained head to tail on a grid ---

def app_icon(size):
    c = Canvas(size, 256)
    px = 256 / size  # design units per pixel
    # Small sizes get fewer grid lines and strokes of at least a pixel or so.
    grid = (48, 88, 128, 168, 208) if size >= 32 else (88, 168)
    border = max(8, px)
    shaft, head, dot = max(18, 1.25 * px), max(54, 4 * px), max(13, px)
    c.fill(round_rect(8, 8, 248, 248, 40), "#fafafa")
    for v in grid:
        c.line(v, 14, v, 242, 5, "#bbdefb")
        c.line(14, v, 242, v, 5, "#bbdefb")
    c.fill(outline(round_rect(8, 8, 248, 248, 40), border), "#546e7a")
    # Drawn last to first so each head covers the tail of the force after it.
    c.arrow(204, 150, 184, 40, shaft, head, "#1e88e5")
    c.arrow(108, 122, 204, 150, shaft, head, "#43a047")
    c.arrow(48, 208, 108, 122, shaft, head, "#e53935")
    c.fill(circle(48, 208, dot), "#263238")
    return c


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)

for name, draw in (("edit_clear_clear_edit1.png", clear_all),
                   ("remove_list_remove_list1.png", remove_last),
                   ("medium_medium_volume_volume_audio_audio.png", speaker),
                   ("plain_face_plain_face.png", plain_face)):
    write(name, png(32, draw().rgba()))

images = {s: app_icon(s).rgba() for s in (16, 32, 48, 256)}
write("desktop/zorbanil.png", png(256, images[256]))


# --- ICO ---

def and_mask(size, rgba):
    # 1 bit per pixel, rows padded to 32 bits, bottom-up; set bit = transparent.
    stride = (size + 31) // 32 * 4
    out = bytearray()
    for y in reversed(range(size)):
        row = bytearray(stride)
        for x in range(size):
            if rgba[(y * size + x) * 4 + 3] < 128:
                row[x // 8] |= 0x80 >> (x % 8)
        out += row
    return bytes(out)

def bmp_header(size, bits, image_bytes):
    # Height counts the colour rows and the mask rows, as ICO entries require.
    return struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0, image_bytes, 0, 0,
                       256 if bits == 8 else 0, 0)

def bmp32(size, rgba):
    xor = bytearray()
    for y in reversed(range(size)):
        for x in range(size):
            r, g, b, a = rgba[(y * size + x) * 4:(y * size + x) * 4 + 4]
            xor += bytes((b, g, r, a))
    mask = and_mask(size, rgba)
    return bmp_header(size, 32, len(xor) + len(mask)) + bytes(xor) + mask

def bmp8(size, rgba):
    pixels = [tuple(rgba[i:i + 3]) for i in range(0, len(rgba), 4)]
    opaque = [p for p, a in zip(pixels, rgba[3::4]) if a >= 128]
    # A 6x6x6 colour cube for the anti-aliased edges plus the picture's own
    # most frequent colours, so the flat areas keep their exact shade.
    palette = [(r * 51, g * 51, b * 51) for r in range(6) for g in range(6) for b in range(6)]
    known = set(palette)
    for colour, _ in sorted(Counter(opaque).items(), key=lambda kv: (-kv[1], kv[0])):
        if len(palette) == 256:
            break
        if colour not in known:
            palette.append(colour)
            known.add(colour)
    palette += [(0, 0, 0)] * (256 - len(palette))
    cache = {}
    def index(p):
        if p not in cache:
            cache[p] = min(range(256), key=lambda i: sum((a - b) ** 2 for a, b in zip(p, palette[i])))
        return cache[p]
    stride = (size + 3) // 4 * 4
    xor = bytearray()
    for y in reversed(range(size)):
        row = bytearray(stride)
        for x in range(size):
            if rgba[(y * size + x) * 4 + 3] >= 128:
                row[x] = index(pixels[y * size + x])
        xor += row
    mask = and_mask(size, rgba)
    pal = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    return bmp_header(size, 8, len(xor) + len(mask)) + pal + bytes(xor) + mask

entries = [(16, 8, bmp8(16, images[16])), (32, 8, bmp8(32, images[32])), (48, 8, bmp8(48, images[48])),
           (16, 32, bmp32(16, images[16])), (32, 32, bmp32(32, images[32])), (48, 32, bmp32(48, images[48])),
           # Windows reads 256 px entries stored as PNG; as BMP it would be 260 KB.
           (256, 32, png(256, images[256]))]
ico = bytearray(struct.pack("<HHH", 0, 1, len(entries)))
offset = 6 + 16 * len(entries)
for size, bits, data in entries:
    ico += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, bits, len(data), offset)
    offset += len(data)
for _, _, data in entries:
    ico += data
write("windows/zorbanil.ico", bytes(ico))
PY

# ---------------------------------------------------------------------------
# Sounds: synthesised as 16 bit mono WAV, then encoded to MP3 by lame.
# The noise comes from a fixed-seed generator so the files never change.
# ---------------------------------------------------------------------------
python3 - "$tmp" <<'PY'
import math, random, struct, sys, wave

RATE = 44100
tmp = sys.argv[1]

def save(name, samples):
    with wave.open(f"{tmp}/{name}.wav", "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", round(max(-1.0, min(1.0, s)) * 32767)) for s in samples))

def drop(seconds=0.22):
    # Sine gliding quickly downwards with a fast attack and exponential decay: a soft plop.
    out, phase = [], 0.0
    for n in range(int(seconds * RATE)):
        t = n / RATE
        freq = 240 + 760 * math.exp(-t / 0.035)
        phase += 2 * math.pi * freq / RATE
        env = min(1.0, t / 0.004) * math.exp(-t / 0.05)
        out.append(0.7 * env * math.sin(phase))
    return out

def swish(seconds=0.2):
    # White noise through a band-pass whose centre sweeps upwards, swelling and fading.
    rng = random.Random(7)
    out, y1, y2, x1, x2 = [], 0.0, 0.0, 0.0, 0.0
    total = int(seconds * RATE)
    for n in range(total):
        t = n / total
        f0 = 1200 + 4000 * t
        w0 = 2 * math.pi * f0 / RATE
        alpha = math.sin(w0) / (2 * 1.2)
        b0, a0, a1, a2 = alpha, 1 + alpha, -2 * math.cos(w0), 1 - alpha
        x = rng.uniform(-1.0, 1.0)
        y = (b0 * x - b0 * x2 - a1 * y1 - a2 * y2) / a0
        x2, x1, y2, y1 = x1, x, y1, y
        env = math.sin(math.pi * t) ** 2
        out.append(0.8 * env * y)
    return out

save("drop", drop())
save("zeichne", swish())
PY

for name in drop zeichne; do
    # CBR 64 kbit/s mono keeps each file at a couple of KB; no ID3 tags so the output is reproducible.
    lame --quiet --noreplaygain -m m -b 64 --resample 44.1 "$tmp/$name.wav" "$name.mp3"
done

# ---------------------------------------------------------------------------
# Checks
# ---------------------------------------------------------------------------
python3 - <<'PY'
import struct

def png_size(path):
    with open(path, "rb") as f:
        head = f.read(33)
    assert head[:8] == b"\x89PNG\r\n\x1a\n" and head[12:16] == b"IHDR", path
    w, h, depth, ctype = struct.unpack(">IIBB", head[16:26])
    return w, h, depth, ctype

expected = {"edit_clear_clear_edit1.png": 32, "remove_list_remove_list1.png": 32,
            "medium_medium_volume_volume_audio_audio.png": 32, "plain_face_plain_face.png": 32,
            "desktop/zorbanil.png": 256}
for path, size in expected.items():
    w, h, depth, ctype = png_size(path)
    assert (w, h, depth, ctype) == (size, size, 8, 6), (path, w, h, depth, ctype)
    print(f"{path}: {w}x{h} RGBA")

with open("windows/zorbanil.ico", "rb") as f:
    ico = f.read()
reserved, kind, count = struct.unpack("<HHH", ico[:6])
assert (reserved, kind) == (0, 1)
found = []
for i in range(count):
    w, h, colours, _, planes, bits, length, offset = struct.unpack("<BBBBHHII", ico[6 + 16 * i:22 + 16 * i])
    size = w or 256
    data = ico[offset:offset + length]
    assert len(data) == length, "entry runs past the end of the file"
    if data[:8] == b"\x89PNG\r\n\x1a\n":
        pw, ph, depth, ctype = struct.unpack(">IIBB", data[16:26])
        assert (pw, ph, depth, ctype) == (size, size, 8, 6)
        form = "PNG"
    else:
        hsize, bw, bh, _, bbits = struct.unpack("<IiiHH", data[:16])
        assert (hsize, bw, bh, bbits) == (40, size, size * 2, bits)
        form = "BMP"
    found.append((size, bits))
    print(f"windows/zorbanil.ico #{i + 1}: {size}x{size} {bits} bpp {form}, {length} bytes")
assert sorted(found) == sorted([(16, 8), (32, 8), (48, 8), (16, 32), (32, 32), (48, 32), (256, 32)]), found
print(f"windows/zorbanil.ico: {count} images")
PY

for name in drop zeichne; do
    file "$name.mp3"
    # Decoding back proves the file is a usable MP3 (sox needs libsox-fmt-mp3).
    stats="$(sox "$name.mp3" -n stat 2>&1)"
    grep -E 'Length|Maximum amplitude' <<<"$stats"
done
