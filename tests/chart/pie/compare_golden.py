"""Compares PNG files with their golden images: same size, and at most
0.2 % of the pixels differing by more than 48 in a channel (a glyph's
anti-aliasing may move, a slice may not). Arguments: pairs of drawn and
golden files."""
import sys

from PIL import Image, ImageChops

problems = []
for drawn, golden in zip(sys.argv[1::2], sys.argv[2::2]):
    a, b = Image.open(drawn).convert('RGB'), Image.open(golden).convert('RGB')
    if a.size != b.size:
        problems.append('%s: size %r, golden %r' % (drawn, a.size, b.size))
        continue
    difference = ImageChops.difference(a, b)
    far = sum(1 for pixel in difference.getdata() if max(pixel) > 48)
    if far > a.size[0] * a.size[1] * 0.002:
        problems.append('%s: %d pixels differ from %s' % (drawn, far, golden))
print('\n'.join(problems) if problems else 'ok')
