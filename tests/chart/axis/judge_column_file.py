"""Judges the main job's column chart (a PNG file, argv[1]) against its
values (argv[2:]): the horizontal axis is the longest black row; the bars
are the runs of non-white pixels just above it; each bar's top is the
first black row above the axis at its middle. A straight line fitted to
value -> top by least squares must hold every bar within one pixel, and
value 0 must map onto the axis within one pixel. Each bar's value label
puts dark ink in the 14 rows above its top (bottom-aligned, 2 pixels up)."""
import sys

from PIL import Image

image = Image.open(sys.argv[1]).convert('RGB')
values = [float(v) for v in sys.argv[2:]]
width, height = image.size
px = image.load()
BLACK = (0, 0, 0)
problems = []


def run_length(y):
    best = run = 0
    for x in range(width):
        run = run + 1 if px[x, y] == BLACK else 0
        best = max(best, run)
    return best


axis = max(range(height), key=run_length)
row = axis - 2
bars, start = [], None
for x in range(width + 1):
    inked = x < width and px[x, row] != (255, 255, 255)
    if inked and start is None:
        start = x
    elif not inked and start is not None:
        if x - start >= 8:
            bars.append((start, x - 1))
        start = None
if len(bars) != len(values):
    problems.append('%d bars found, %d values' % (len(bars), len(values)))
else:
    tops = []
    for left, right in bars:
        middle = (left + right) // 2
        y = axis - 2
        while y > 0 and px[middle, y] != BLACK:
            y -= 1
        tops.append(y)
    n = len(values)
    mean_v, mean_t = sum(values) / n, sum(tops) / n
    slope = sum((v - mean_v) * (t - mean_t) for v, t in zip(values, tops)) / sum((v - mean_v) ** 2 for v in values)
    intercept = mean_t - slope * mean_v
    for v, t in zip(values, tops):
        if abs(slope * v + intercept - t) > 1:
            problems.append('bar of %g: top %d, fitted %.1f' % (v, t, slope * v + intercept))
    if abs(intercept - axis) > 1:
        problems.append('value 0 maps to %.1f, the axis is row %d' % (intercept, axis))
    for (left, right), t, v in zip(bars, tops, values):
        middle = (left + right) // 2
        ink = [px[x, y] for x in range(middle - 6, middle + 7) for y in range(max(t - 16, 0), t - 2)]
        if not any(sum(p) < 200 for p in ink):
            problems.append('no value label above the bar of %g' % v)
    if slope >= 0:
        problems.append('larger values do not stand higher')
print('\n'.join(problems) if problems else 'ok')
