"""Judges axis charts drawn by the chart component (PNG files, 639 by 479,
no title, legend or gradient) against a model of the axes written from the
rules: the nice step for the value range over the plot height, the value
bounds on multiples of it, the scales from the plot and the bounds, the
axis lines black in the image, each y tick on the vertical axis line, and
per family each bar, stack segment, candle body, curve point or scatter
disc in its series colour at the pixels the mapping gives.
Standard input: one chart per line (see axis_test.cpp)."""
import math
import sys

from PIL import Image


def rgb(colour):
    return (colour & 255, (colour >> 8) & 255, (colour >> 16) & 255)


def nice(p, s, tenfold=False):
    base = 10 ** math.ceil(math.log10(s / (5 * p)))
    q = base * p
    if q > s:
        return base
    if 2 * q > s:
        return 2 * base
    if tenfold and 5 * q <= s:
        return 10 * base
    return 5 * base


def pixel(scale, offset, v):
    return math.floor(scale * v + offset + 0.5)


def near(a, b):
    return abs(a - b) <= 1e-9 * max(1.0, abs(a), abs(b))


def judge(line):
    fields = line.split(';')
    head = fields[0].split()
    path, kind = head[0], head[1]
    left, top, right, bottom, hline, vline = map(int, head[2:8])
    xs, xo, ys, yo, step, ymin, ymax, gap, width = map(float, head[8:17])
    first, last = int(head[17]), int(head[18])
    xh, depth, above, right_side = map(int, head[19:23])

    def screen(a, b):
        return (a, b) if xh else (b, a)
    points = [(int(s), int(c), float(v), rgb(int(col))) for s, c, v, col in (f.split() for f in fields[1:] if f.strip())]
    problems = []
    image = Image.open(path).convert('RGB')
    px = image.load()

    def want(x, y, colour, what):
        if not (0 <= x < image.size[0] and 0 <= y < image.size[1]):
            return
        got = px[x, y]
        if got != colour:
            problems.append('%s: %s at (%d, %d) is %r, not %r' % (path, what, x, y, got, colour))

    # The y range and step, as the model chooses them.
    values = [v for _, _, v, _ in points]
    if kind == 'stack':
        sums = {}
        for _, c, v, _ in points:
            sums[c] = sums.get(c, 0) + abs(v)
        low, high = min(list(sums.values()) + [0]), max(list(sums.values()) + [0])
    elif kind == 'stock':
        low, high = min(values), max(values)
    elif kind == 'scatter':
        ys_only = [v for s, _, v, _ in points if s % 2 == 0]
        low, high = min(ys_only + [0]), max(ys_only + [0])
    else:
        low, high = min(values + [0]), max(values + [0])
    pixels = 479 if (xh or kind == 'scatter') else 639
    model_step = nice(pixels / (high - low), 25) if high > low else 1.0
    if not near(step, model_step):
        problems.append('%s: step %r, model %r' % (path, step, model_step))
    if not (near(ymin, math.floor(low / model_step) * model_step) and near(ymax, math.ceil(high / model_step) * model_step)):
        problems.append('%s: bounds %r..%r from %r..%r' % (path, ymin, ymax, low, high))
    span = (bottom - top) if (xh or kind == 'scatter' and xh) else (right - left)
    if not near(abs(ys), span / (ymax - ymin)):
        problems.append('%s: y scale %r' % (path, ys))
    # Axes and y ticks.
    want(vline, (top + bottom) // 2, (0, 0, 0), 'vertical axis')
    want((left + right) // 2, hline, (0, 0, 0), 'horizontal axis')
    if xh and not right_side and not depth:
        for i in range(round(ymin / step), round(ymax / step) + 1):
            want(vline + 2, pixel(ys, yo, i * step), (0, 0, 0), 'y tick %d' % i)
    if kind == 'columns':
        count = max(s for s, _, _, _ in points)
        base = pixel(ys, yo, max(ymin, min(0, ymax)))
        start = math.floor(xs * (first - 0.5) + xo + 0.5) + gap
        for s, c, v, colour in points:
            x = start + (c - first) * (2 * gap + count * width) + width * (s - 1)
            mid = math.floor(x + width / 2 + 0.5)
            end = pixel(ys, yo, v)
            inside = (end + base) // 2
            if abs(end - base) > 4:
                want(*screen(mid, inside), colour, 'bar %d/%d' % (s, c))
                beyond = end - depth - 3 if end < base else end + depth + 3
                want(*screen(mid, beyond), (255, 255, 255), 'beyond bar %d/%d' % (s, c))
    elif kind == 'stack':
        totals = {}
        for s, c, v, colour in sorted(points, key=lambda p: (p[1], p[0])):
            t = totals.get(c, 0)
            totals[c] = t + abs(v)
            a, b = pixel(ys, yo, t), pixel(ys, yo, t + abs(v))
            if abs(a - b) > 4:
                x = math.floor(xs * c + xo + 0.5)
                want(*screen(x, (a + b) // 2), colour, 'segment %d/%d' % (s, c))
    elif kind == 'stock':
        items = {}
        for s, c, v, colour in points:
            items.setdefault(c, {})[s] = (v, colour)
        for c, item in items.items():
            lo, hi, op, cl = (item[k][0] for k in (1, 2, 3, 4))
            if cl < op and lo <= cl and op <= hi:
                a, b = pixel(ys, yo, cl), pixel(ys, yo, op)
                if abs(a - b) > 4:
                    want(*screen(pixel(xs, xo, c - 0.15), (a + b) // 2), item[1][1], 'falling body %d' % c)
    elif kind == 'curve':
        ends = {}
        for s, c, _, _ in points:
            ends[s] = max(ends.get(s, c), c)
        for s, c, v, colour in points:
            if c != ends[s]:  # a polyline leaves out its last pixel
                want(*screen(pixel(xs, xo, c), pixel(ys, yo, v)), colour, 'curve point %d/%d' % (s, c))
    elif kind == 'scatter':
        pairs = {}
        for s, c, v, colour in points:
            pairs.setdefault((s - 1) // 2 * 2 + 1, {}).setdefault(c, {})[s] = (v, colour)
        for s, cats in pairs.items():
            for c, pair in cats.items():
                if s in pair and s + 1 in pair:
                    x, y = pixel(xs, xo, pair[s][0]), pixel(ys, yo, pair[s + 1][0])
                    want(*screen(x, y), pair[s][1], 'disc %d/%d' % (s, c))
    return problems


problems = []
for line in sys.stdin:
    if line.strip():
        problems += judge(line.strip())
print('\n'.join(problems) if problems else 'ok')
