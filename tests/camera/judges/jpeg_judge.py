"""Judges a JPEG the camera library wrote.

Arguments: the JPEG, the PPM the encoder was fed, the 1280 x 960 scene PPM
(or "-"), the quantisation tables as cjpeg's -qtables text, the least PSNR.
Prints one line per failed check, then "ok" when every check passed.

The header is read segment by segment: SOI, APP0 (JFIF 1.1), two DQT in
zigzag order, SOF0, four DHT, 0xFF fill to 2 modulo 4, SOS, the scan at
byte 624. The Huffman tables must equal those cjpeg writes (the standard's
typical tables); the scan, less the fill before the end marker, must equal
cjpeg's for the same image and tables; PIL must decode the file to the
scene within the PSNR.
"""
import io
import math
import subprocess
import sys
import tempfile

from PIL import Image

ZIGZAG = [0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,
          7, 14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51, 58, 59, 52, 45, 38, 31,
          39, 46, 53, 60, 61, 54, 47, 55, 62, 63]


def segments(data):
    """(marker, payload, offset) up to and including SOS; then the rest."""
    out = []
    at = 2
    while at < len(data):
        if data[at] != 0xFF:
            raise ValueError("no marker at %d" % at)
        if data[at + 1] == 0xFF:
            out.append((0xFF, b"", at))
            at += 1
            continue
        marker = data[at + 1]
        length = data[at + 2] << 8 | data[at + 3]
        out.append((marker, data[at + 4:at + 2 + length], at))
        at += 2 + length
        if marker == 0xDA:
            return out, at
    raise ValueError("no scan")


def scan_of(data, strip_fill):
    _, start = segments(data)
    if data[-2:] != b"\xff\xd9":
        raise ValueError("no end marker")
    scan = data[start:-2]
    if strip_fill:
        while scan.endswith(b"\xff"):
            scan = scan[:-1]
    return scan


def psnr(a, b):
    pa, pb = a.tobytes(), b.tobytes()
    mse = sum((x - y) ** 2 for x, y in zip(pa, pb)) / len(pa)
    return 99.0 if mse == 0 else 10 * math.log10(255 * 255 / mse)


def main():
    jpeg_path, input_path, scene_path, tables_path, least = sys.argv[1:6]
    data = open(jpeg_path, "rb").read()
    errors = []
    tables = [int(v) for v in open(tables_path).read().split()]
    luminance, chrominance = tables[:64], tables[64:]
    fed = Image.open(input_path)
    width, height = fed.size

    segs, scan_start = segments(data)
    names = [m for m, _, _ in segs]
    fill = names.count(0xFF)
    expected = [0xE0, 0xDB, 0xDB, 0xC0, 0xC4, 0xC4, 0xC4, 0xC4] + [0xFF] * fill + [0xDA]
    if data[:2] != b"\xff\xd8" or names != expected:
        errors.append("segments %s" % [hex(m) for m in names])
    if segs[0][1] != b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00":
        errors.append("APP0 %s" % segs[0][1].hex())
    for (marker, payload, _), ident, table in ((segs[1], 0, luminance), (segs[2], 1, chrominance)):
        want = bytes([ident] + [min(table[k], 255) & 0xFF for k in ZIGZAG])
        if payload != want:
            errors.append("DQT %d %s" % (ident, payload.hex()))
    sof = bytes([8, height >> 8, height & 255, width >> 8, width & 255, 3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1])
    if segs[3][1] != sof:
        errors.append("SOF0 %s" % segs[3][1].hex())
    if (segs[8 + fill][2]) % 4 != 2 or scan_start != 624:
        errors.append("scan starts at %d" % scan_start)

    with tempfile.TemporaryDirectory() as folder:
        reference = subprocess.run(
            ["cjpeg", "-quality", "50", "-qtables", tables_path, "-sample", "2x2,1x1,1x1", "-dct", "int",
             "-baseline", input_path], check=True, capture_output=True).stdout
    ref_segs, _ = segments(reference)
    ours_dht = [p for m, p, _ in segs if m == 0xC4]
    ref_dht = [p for m, p, _ in ref_segs if m == 0xC4]
    if ours_dht != ref_dht:
        errors.append("DHT differ from cjpeg's")
    if scan_of(data, True) != scan_of(reference, False):
        errors.append("scan differs from cjpeg's")

    decoded = Image.open(io.BytesIO(data)).convert("RGB")
    if decoded.size != (width, height):
        errors.append("decoded size %s" % (decoded.size,))
    elif scene_path != "-":
        scene = Image.open(scene_path).convert("RGB")
        factor = scene.size[0] // width
        expected_image = scene.reduce(factor) if factor > 1 else scene
        quality = psnr(decoded, expected_image)
        if quality < float(least):
            errors.append("PSNR %.2f below %s" % (quality, least))
    for line in errors:
        print(line)
    print("ok" if not errors else "failed")


main()
