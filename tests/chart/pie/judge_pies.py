"""Judges pies drawn by the chart component (PNG files) against a model of
the pie's geometry: the centre and radius of a 639 by 479 drawing without
title, legend or labels (depth taken from the top and right, the radius
fitted to empty labels and pull-outs), and for every pie the slice
colours at 0.8 radius on each middle angle, 2 degrees either side of each
boundary, and white past the radius plus the pull-out; a legend's
rectangle holds ink. A legend at the side is laid out with PIL's advances
of Liberation Sans at the legend font's pixel height: the legend's size,
and in each item's text rectangle ink that ends where the text's advance
does. Standard input: one pie per line (see pie_test.cpp)."""
import math
import sys

from PIL import Image, ImageFont

FONT = '/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf'
ITEM_GAP, ROW_GAP = 12, 4

TURN = 6.28318530718


def rgb(colour):
    return (colour & 255, (colour >> 8) & 255, (colour >> 16) & 255)


def c_div(a, b):
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q


def model(depth, values, pulls):
    left, top, right, bottom = 0, depth, 639 - depth, 479
    cx, cy = c_div(left + right, 2), c_div(top + bottom, 2)
    radius = min(c_div(right - left, 2), c_div(bottom - top, 2))
    half_w, half_h = c_div(right - left, 2) - 3, c_div(bottom - top, 2) - 3
    total, s = sum(abs(v) for v in values), 0.0
    for v, pull in zip(values, pulls):
        a = (s + abs(v) / 2) / total * TURN
        s += abs(v)
        if abs(math.sin(a)) > 0.01:
            radius = min(radius, int((half_w - 0 - 4) / abs(math.sin(a)) - pull))
        if abs(math.cos(a)) > 0.01:
            radius = min(radius, int((half_h - 0 - 4) / abs(math.cos(a)) - pull))
    return cx, cy, radius


def probe(image, cx, cy, angle, distance):
    x = cx + math.sin(angle) * distance
    y = cy - math.cos(angle) * distance
    return image.getpixel((int(round(x)), int(round(y))))


def dark(pixel):
    return sum(pixel) < 3 * 100


def judge_legend(image, path, legend, position, height, texts):
    """A side legend (positions 1 and 2): one column of items."""
    if position not in (1, 2) or not texts:
        return []
    if height >= 0:
        return ['%s: the legend font has a cell height %d' % (path, height)]
    font = ImageFont.truetype(FONT, -height)
    widths = [int(round(font.getlength(t))) for t in texts]
    ascent, descent = font.getmetrics()
    item = max(4, ascent + descent)
    problems = []
    left, top, right, bottom = legend
    if abs((right - left) - (max(widths) + ITEM_GAP + 4)) > 2:
        problems.append('%s: legend width %d, model %d' % (path, right - left, max(widths) + ITEM_GAP + 4))
    model_height = 4 + (item + ROW_GAP) * len(texts)
    if abs((bottom - top) - model_height) > len(texts):
        problems.append('%s: legend height %d, model %d' % (path, bottom - top, model_height))
    for row, (text, width) in enumerate(zip(texts, widths)):
        y0 = top + (item + ROW_GAP) * row + ROW_GAP
        x0 = left + ITEM_GAP
        inked = [x for x in range(x0, min(x0 + max(widths) + 4, right - 1)) for y in range(y0, y0 + item)
                 if dark(image.getpixel((x, y)))]
        if not inked:
            problems.append('%s: no ink for %r' % (path, text))
        elif abs(max(inked) + 1 - (x0 + width)) > 3 or min(inked) - x0 > 3:
            problems.append('%s: %r inked from %d to %d, advance %d' % (path, text, min(inked), max(inked), x0 + width))
    return problems


def judge(line):
    line, legend_part = line.split(' legend ')
    legend_fields = legend_part.split()
    v = line.split()
    path, use_model = v[0], v[1] == '1'
    depth, cx, cy, radius = map(int, v[2:6])
    legend = list(map(int, v[6:10]))
    rest = v[10:]
    values = [float(rest[i]) for i in range(0, len(rest), 3)]
    pulls = [int(rest[i + 1]) for i in range(0, len(rest), 3)]
    colours = [rgb(int(rest[i + 2])) for i in range(0, len(rest), 3)]
    problems = []
    if use_model and (cx, cy, radius) != model(depth, values, pulls):
        problems.append('%s: geometry %r, model %r' % (path, (cx, cy, radius), model(depth, values, pulls)))
    image = Image.open(path).convert('RGB')
    if image.size != (639, 479):
        problems.append('%s: size %r' % (path, image.size))
    total, s = sum(abs(x) for x in values), 0.0
    bounds = []
    for value in values:
        bounds.append((s / total * TURN, (s + abs(value)) / total * TURN))
        s += abs(value)
    for i, ((start, end), pull, colour) in enumerate(zip(bounds, pulls, colours)):
        middle = (start + end) / 2
        ox, oy = int(pull * math.sin(middle)), int(pull * math.cos(middle))
        centre = (cx + ox, cy - oy)
        got = probe(image, centre[0], centre[1], middle, 0.8 * radius)
        if got != colour:
            problems.append('%s: slice %d middle %r, expected %r' % (path, i, got, colour))
        if end - start > math.radians(6):
            for angle in (start + math.radians(2), end - math.radians(2)):
                got = probe(image, centre[0], centre[1], angle, 0.8 * radius)
                if got != colour:
                    problems.append('%s: slice %d near a boundary %r, expected %r' % (path, i, got, colour))
        if use_model:
            got = probe(image, centre[0], centre[1], middle, radius + 3)
            if got != (255, 255, 255):
                problems.append('%s: slice %d past its radius %r' % (path, i, got))
    if legend[2] > legend[0]:
        box = image.crop((legend[0] + 1, legend[1] + 1, legend[2] - 1, legend[3] - 1))
        if len(set(box.getdata())) < 3:
            problems.append('%s: the legend holds no ink' % path)
        problems += judge_legend(image, path, legend, int(legend_fields[0]), int(legend_fields[1]),
                                 legend_fields[2:])
    return problems


problems = []
for line in sys.stdin:
    if line.strip():
        problems += judge(line)
print('\n'.join(problems) if problems else 'ok')
