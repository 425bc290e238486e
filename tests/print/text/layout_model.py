"""A model of the text block and text run layout, fed with the advances PIL
measures from the Liberation Sans file. Reads cases on standard input, one a
line, and prints for each what the layout answers and the pieces it draws.

B px left top right bottom format tab left right text     (tab -1: no parameters)
R px left top right bottom mode wrap halign valign charmode keepspaces strict start end rects text

Texts are code points in hex, joined by '.', or '-' for an empty text.
"""
import struct
import sys

from PIL import ImageFont

FONT = '/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf'

CENTER, RIGHT, VCENTER, BOTTOM = 0x1, 0x2, 0x4, 0x8
WORDBREAK, SINGLELINE, EXPANDTABS, TABSTOP = 0x10, 0x20, 0x40, 0x80
NOCLIP, EXTERNALLEADING, CALCRECT, NOPREFIX, EDITCONTROL = 0x100, 0x200, 0x400, 0x800, 0x2000


def rnd(v):
    return int(v + 0.5) if v >= 0 else -int(-v + 0.5)


def cdiv(a, b):
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q


def tables(path):
    data = open(path, 'rb').read()
    count = struct.unpack('>H', data[4:6])[0]
    found = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack('>4sIII', data[12 + 16 * i:28 + 16 * i])
        found[tag.decode()] = data[offset:offset + length]
    return found


TABLES = tables(FONT)


class Metrics:
    def __init__(self, px):
        upem = struct.unpack('>H', TABLES['head'][18:20])[0]
        avg = struct.unpack('>h', TABLES['OS/2'][2:4])[0]
        win_ascent, win_descent = struct.unpack('>HH', TABLES['OS/2'][74:78])
        ascent, descent, gap = struct.unpack('>hhh', TABLES['hhea'][4:10])
        s = px / upem
        self.height = rnd(win_ascent * s) + rnd(win_descent * s)
        self.ave = rnd(avg * s)
        self.external = max(0, rnd((ascent + abs(descent) + gap - win_ascent - win_descent) * s))
        self.font = ImageFont.truetype(FONT, px)
        self.cache = {}

    def advance(self, c):
        if c not in self.cache:
            self.cache[c] = int(self.font.getlength(c) + 0.5)
        return self.cache[c]

    def width(self, s):
        return sum(self.advance(c) for c in s)

    def fit(self, s, room):
        total = 0
        for i, c in enumerate(s):
            total += self.advance(c)
            if total > room:
                return i
        return len(s)

    def extents(self, s):
        out, total = [], 0
        for c in s:
            total += self.advance(c)
            out.append(total)
        return out


# The text block.

def word_break(seg, fit, line_empty, fmt):
    if fit == 0 or seg[fit] == ' ':
        keep = fit
        if keep == 0 and line_empty and seg[0] != ' ':
            keep = 1
        used = keep
        if used < len(seg) and seg[used] == ' ':
            used += 1
        return keep, used
    space = seg.rfind(' ', 0, fit)
    if space >= 0:
        return (space if fmt & (CENTER | RIGHT) else space + 1), space + 1
    if fmt & EDITCONTROL:
        return fit, fit
    end = seg.find(' ', fit)
    if end < 0:
        return len(seg), len(seg)
    return end, end + 1


def next_line(m, text, pos, width, fmt, tab):
    expand, single = fmt & EXPANDTABS, fmt & SINGLELINE
    chars, plen, height, p, n = [], 0, 0, pos, len(text)
    while True:
        first = True
        while expand and p < n and text[p] == '\t':
            plen = (plen // tab + 1) * tab if first else plen + tab
            first = False
            chars.append('\t')
            p += 1
        end = p
        while end < n and not (expand and text[end] == '\t') and not (not single and text[end] in '\r\n'):
            end += 1
        seg = text[p:end]
        fit = m.fit(seg, max(0, width - plen))
        seg_width = m.width(seg)
        broken = fit < len(seg) and fmt & WORDBREAK
        keep = used = len(seg)
        if broken:
            keep, used = word_break(seg, fit, not chars, fmt)
            seg_width = m.width(seg[:keep])
        chars.extend(seg[:keep])
        plen += seg_width
        height = max(height, m.height)
        if broken:
            return ''.join(chars), plen, height, p + used
        p = end
        if p >= n:
            break
        if not single and text[p] in '\r\n':
            ending = text[p]
            p += 1
            if p < n and text[p] in '\r\n' and text[p] != ending:
                p += 1
            break
    return ''.join(chars), plen, height, p


def draw_text_block(m, text, rect, fmt, params, pieces):
    if not text:
        return 0
    if fmt & SINGLELINE:
        fmt &= ~WORDBREAK
    line_height = m.height + (m.external if fmt & EXTERNALLEADING else 0)
    left_margin = right_margin = 0
    if params is not None:
        left_margin, right_margin = params['left'] * m.ave, params['right'] * m.ave
        params['drawn'] = 0
    tab = 0
    if fmt & EXPANDTABS:
        tab = (params['tab'] if params is not None and fmt & TABSTOP else 8) * m.ave
    tab = max(tab, 1)
    if fmt & CALCRECT:
        fmt |= NOCLIP
    width = rect[2] - rect[0]
    y, widest, pos = rect[1], 0, 0
    while True:
        last = not fmt & NOCLIP and y + (2 * line_height - 1 if fmt & EDITCONTROL else line_height) > rect[3]
        line, line_width, height, after = next_line(m, text, pos, width, fmt, tab)
        x = rect[0] + left_margin
        if fmt & CENTER:
            x = cdiv(rect[0] + rect[2] - line_width, 2)
        elif fmt & RIGHT:
            x = rect[2] - line_width
        if fmt & SINGLELINE:
            if fmt & VCENTER:
                y = rect[1] + cdiv(rect[3] - rect[1], 2) - cdiv(height, 2)
            elif fmt & BOTTOM:
                y = rect[3] - height
        if params is not None:
            params['drawn'] += after - pos
        pos = after
        if fmt & CALCRECT:
            widest = max(widest, line_width)
        else:
            segments = line.split('\t') if fmt & EXPANDTABS else [line]
            for i, segment in enumerate(segments):
                if segment:
                    pieces.append((x, y, segment))
                if i < len(segments) - 1:
                    x += (m.width(segment) // tab + 1) * tab
        y += line_height
        if pos >= len(text) or last:
            break
    if fmt & CALCRECT:
        rect[3] = y
        rect[2] = rect[0] + widest + (left_margin + right_margin if params is not None else 0)
    return y - rect[1]


# The text run.

class TextRun:
    def __init__(self, m, text, rect, wrap, halign, valign, char_mode, keep_spaces, strict, start, end, rects):
        self.m, self.text, self.rect = m, text, rect
        self.wrap, self.halign, self.valign = wrap, halign, valign
        self.char_mode, self.tabs_only, self.strict = char_mode, keep_spaces or not char_mode, strict
        self.start, self.end = start, (max(len(text) - 1, 0) if end == -1 else end)
        self.rects = [] if rects else None
        self.pieces = []
        self.lines = []
        self.start_point = self.end_point = (-1, 0)

    def measure_block(self, counting):
        if not self.text:
            return 0, 0, 0
        fmt = NOPREFIX | TABSTOP | EXPANDTABS | WORDBREAK | (0 if self.wrap else SINGLELINE)
        fmt |= EDITCONTROL if self.strict else 0
        params = {'tab': 8, 'left': 0, 'right': 0}
        r = self.rect
        if not counting:
            copy = list(r)
            draw_text_block(self.m, self.text, copy, fmt | CALCRECT | EDITCONTROL, params, [])
            bottom = copy[3] & 0xFFFF if copy[3] < 0 else copy[3]
            return copy[2] - copy[0], bottom - copy[1], 0
        hidden = [-r[2], -r[3], -r[0], -r[1]]
        height = draw_text_block(self.m, self.text, hidden, fmt, params, [])
        return 0, height, params['drawn']

    def process(self, mode):
        tab_rect = [0, 0, 0, 0]
        draw_text_block(self.m, '\t', tab_rect, CALCRECT | EXPANDTABS | TABSTOP, {'tab': 8, 'left': 0, 'right': 0}, [])
        self.tab = max(1, tab_rect[2] - tab_rect[0])
        if mode == 0:
            saved = list(self.rect)
            self.text_height = self.measure_block(False)[1]
            result = self.layout_lines()
            self.drawn_height = self.draw_lines()
            self.rect[:] = saved
            return result
        if mode == 1:
            width, height, _ = self.measure_block(False)
            if self.rects is not None:
                self.text_height = height
                self.layout_lines()
                self.range_rects()
            self.rect[2] = self.rect[0] + width
            self.rect[3] = self.rect[1] + height
            return 0
        if mode == 2:
            return self.measure_block(True)[2]
        return 0

    def layout_lines(self):
        r = self.rect
        height = r[3] - r[1]
        if height > self.text_height:
            half = lambda v: (v + 1) // 2 if v >= 0 else -((-v + 1) // 2)
            if self.valign == 2:
                r[1] += half(height) - half(self.text_height)
            elif self.valign == 4:
                r[1] = r[3] - self.text_height
        fitting = self.measure_block(True)[2]
        if fitting < len(self.text):
            self.text = self.text[:max(fitting, 0)]
        self.build_lines()
        return fitting

    def build_lines(self):
        self.lines = []
        self.start_point = self.end_point = (-1, 0)
        if self.rect[2] < self.rect[0]:
            return
        text, start, end = [], self.start, self.end
        t = self.text
        for i, c in enumerate(t):
            if c == '\r' and i + 1 < len(t) and t[i + 1] == '\n':
                start -= i < self.start
                end -= i < self.end
                continue
            text.append(c)
        text = ''.join(text)
        self.space = self.m.width(' ')

        def mark(first, count, line_start):
            line = len(self.lines) - 1
            if first <= start < first + count:
                self.start_point = (line, start - line_start)
            if first <= end < first + count:
                self.end_point = (line, end - line_start)

        offset = 0
        while offset <= len(text):
            lf = text.find('\n', offset)
            paragraph_end = len(text) if lf < 0 else lf
            paragraph = text[offset:paragraph_end]
            if not paragraph:
                if lf < 0:
                    break
                self.lines.append('')
                mark(offset, 1, offset)
            position = 0
            while position < len(paragraph):
                line, consumed = self.break_line(paragraph, position)
                if line:
                    self.lines.append(line)
                mark(offset + position, consumed, offset + position)
                position += consumed
            if paragraph and lf >= 0:
                line = len(self.lines) - 1
                column = len(self.lines[-1]) if line >= 0 else 0
                if start == lf:
                    self.start_point = (line, column)
                if end == lf:
                    self.end_point = (line, column)
            if lf < 0:
                break
            offset = lf + 1

    def break_line(self, paragraph, start):
        width = self.rect[2] - self.rect[0]
        x, position = 0, start
        while position < len(paragraph):
            end = position
            while end < len(paragraph) and paragraph[end] not in ' \t':
                end += 1
            separator = paragraph[end] if end < len(paragraph) else ''
            word = paragraph[position:end]
            room = width - x
            fit = self.m.fit(word, room) if room >= 0 else 0
            if fit < len(word):
                if x > 0 and self.wrap:
                    break
                position += self.cut(word, room)
                break
            w = self.m.width(word)
            if separator == ' ':
                x += self.space + w
            elif separator == '\t':
                x = ((x + w) // self.tab + 1) * self.tab
            else:
                x += w
            position = end + (1 if separator else 0)
            if not separator:
                break
        consumed = position - start
        if consumed == 0 and x == 0:
            return '', 1
        line = paragraph[start:start + consumed]
        if line.strip(' '):
            line = line.rstrip(' ')
        return line, consumed

    def cut(self, word, room):
        # Upward from 256 characters, downward below.
        if len(word) >= 256:
            k = 0
            while k < len(word) and self.m.width(word[:k + 1]) <= room:
                k += 1
            return k
        for k in range(len(word) - 1, 0, -1):
            if self.m.width(word[:k]) <= room:
                return k
        return 0

    def line_start_x(self, width):
        r = self.rect
        if self.halign == 1:
            return r[2] - width
        if self.halign == 2:
            return r[0] + cdiv(r[2] - r[0], 2) - cdiv(width, 2)
        return r[0]

    def shows(self, y):
        overhang = y + self.m.height - self.rect[3]
        return overhang <= 0 if self.strict else 3 * overhang <= 2 * self.m.height

    def next_stop(self, x):
        left = self.rect[0]
        return left if x < left else left + ((x - left) // self.tab + 1) * self.tab

    def draw_lines(self):
        y = self.rect[1]
        for line in self.lines:
            drawn = self.draw_line(line, self.line_start_x(self.m.width(line)), y)
            if drawn < len(line):
                return y - self.rect[1]
            y += self.m.height
            if not self.wrap:
                break
        return y - self.rect[1]

    def pieces_of(self, line):
        separators = '\t' if self.tabs_only else ' \t'
        position, out = 0, []
        while position < len(line):
            end = position
            while end < len(line) and line[end] not in separators:
                end += 1
            separator = line[end] if end < len(line) else ''
            out.append((line[position:end] + (' ' if separator == ' ' else ''), separator))
            if not separator:
                break
            position = end + 1
        return out

    def draw_line(self, line, x, y):
        if not self.shows(y):
            return 0
        drawn = 0
        for piece, separator in self.pieces_of(line):
            processed, x = self.draw_word(piece, x, y)
            drawn += processed
            if processed < len(piece):
                return drawn
            if separator == '\t':
                drawn += 1
                x = self.next_stop(x)
        return drawn

    def draw_word(self, piece, x, y):
        if not piece:
            return 0, x
        r = self.rect
        if not self.char_mode and self.wrap:
            w = self.m.width(piece)
            if x + w <= r[2]:
                self.pieces.append((x, y, piece))
                return len(piece), x + w
        ext = self.m.extents(piece)
        start, first = x, ext[0]
        next_line_fits = y + 2 * self.m.height <= r[3]
        accepted, processed = 0, len(piece)
        for i in range(len(piece)):
            right = start + ext[i]
            fits = right <= r[2] or (not self.wrap and not self.strict and 2 * (right - r[2]) <= first)
            if not fits:
                if not next_line_fits:
                    processed = i
                    break
                continue
            if self.char_mode:
                self.pieces.append((start + (ext[i - 1] if i else 0), y, piece[i]))
            x = right
            accepted = i + 1
        if not self.char_mode and accepted > 0:
            self.pieces.append((start, y, piece[:accepted]))
        return processed, x

    def advance_along(self, line, x0, count):
        x, position, stop = x0, 0, max(0, min(count, len(line)))
        while position < stop:
            tab = line.find('\t', position)
            end = min(stop if tab < 0 else tab, stop)
            x += self.m.width(line[position:end])
            if end >= stop:
                break
            x = self.next_stop(x)
            position = end + 1
        return x

    def range_rects(self):
        (start_line, start_column), (end_line, end_column) = self.start_point, self.end_point
        if start_line < 0 or end_line < start_line:
            return
        y = self.rect[1]
        for index in range(min(end_line + 1, len(self.lines))):
            if not self.wrap and index > 0:
                break
            if not self.shows(y):
                break
            if index >= start_line:
                line = self.lines[index]
                x0 = self.line_start_x(self.m.width(line))
                first = start_column if index == start_line else 0
                last = end_column + 1 if index == end_line else len(line)
                self.rects.append((self.advance_along(line, x0, first), y, self.advance_along(line, x0, last),
                                   y + self.m.height))
            y += self.m.height


def decode(field):
    return '' if field == '-' else ''.join(chr(int(c, 16)) for c in field.split('.'))


def encode(text):
    return '.'.join('%x' % ord(c) for c in text) if text else '-'


def main():
    metrics = {}
    for line in sys.stdin:
        f = line.split()
        if not f:
            continue
        px = int(f[1])
        m = metrics.setdefault(px, Metrics(px))
        rect = [int(v) for v in f[2:6]]
        if f[0] == 'B':
            fmt, tab, left, right = (int(v) for v in f[6:10])
            params = None if tab < 0 else {'tab': tab, 'left': left, 'right': right, 'drawn': 0}
            pieces = []
            height = draw_text_block(m, decode(f[10]), rect, fmt, params, pieces)
            drawn = params['drawn'] if params is not None else -1
            print('B', height, *rect, drawn)
        else:
            mode, wrap, halign, valign, char_mode, keep, strict, start, end, rects = (int(v) for v in f[6:16])
            run = TextRun(m, decode(f[16]), rect, wrap, halign, valign, char_mode, keep, strict, start, end, rects)
            result = run.process(mode)
            print('R', result, *rect)
            pieces = run.pieces
            for q in run.rects or []:
                print('Q', *q)
        for x, y, text in pieces:
            print('P', x, y, encode(text))


main()
