"""A PCL 5 reader: parses a printer stream, checks every escape sequence
against the PCL 5 command set, and rebuilds each page with PIL.

Usage: pcl_reader.py STREAM [PNG_PREFIX]
Prints one JSON object: {"pages": [...], "errors": [...]}; each page has
its texts (x, y of the cursor in mm from the paper's top left corner, the
typeface, height, weight, style, the text), its rules and its rasters. With
PNG_PREFIX, page N is drawn at 300 dpi into PNG_PREFIX-N.png.
"""
import json
import sys

DOTS = 300.0
MM_PER_INCH = 25.4

# Parameterised commands of PCL 5: (parameterised character, group character)
# -> terminators that are allowed, by the command set's reference.
KNOWN = {
    ('&', 'l'): set('AOEFLHCDPXUZSM'),   # page size, orientation, margins, source...
    ('&', 'u'): set('D'),                # unit of measure
    ('&', 'a'): set('HVRCLMP'),          # cursor in decipoints, columns, rows
    ('&', 'd'): set('D@'),               # underline
    ('&', 'k'): set('HGS'),
    ('&', 's'): set('C'),
    ('*', 'p'): set('XYRP'),             # cursor in units
    ('*', 't'): set('R'),                # raster resolution
    ('*', 'r'): set('ABCSTF'),           # raster graphics
    ('*', 'b'): set('WMY'),              # raster rows
    ('*', 'c'): set('ABHVPGQDEFKLRST'),  # rectangles, patterns, fonts
    ('*', 'v'): set('NOTS'),
    ('(', 's'): set('PHVSBTWQ'),         # primary font characteristics
    (')', 's'): set('PHVSBTWQ'),
}
SYMBOL_SET_TERMINATORS = set('ABCDEFGHIJKLMNOPQRSTUVWXYZ')
TWO_CHARACTER = set('E9=YZ')             # ESC E reset, ESC 9, ESC = half line feed...


class Page:
    def __init__(self, number):
        self.number = number
        self.texts = []
        self.rules = []
        self.rasters = []

    def empty(self):
        return not (self.texts or self.rules or self.rasters)

    def data(self):
        return {"number": self.number, "texts": self.texts, "rules": self.rules,
                "rasters": [{k: v for k, v in r.items() if k != "rows"} for r in self.rasters]}


class Reader:
    def __init__(self, data):
        self.data = data
        self.i = 0
        self.errors = []
        self.pages = []
        self.page = Page(1)
        self.units = 300.0
        self.x = 0.0          # in dots from the logical page's origin
        self.y = 0.0
        self.left_offset = 75  # the logical page's left edge, in dots
        self.font = {"typeface": 0, "height": 12.0, "style": 0, "weight": 0, "spacing": 1, "symbols": ""}
        self.rect_w = 0
        self.rect_h = 0
        self.raster = None
        self.underline = False
        self.page_size = None
        self.orientation = 0
        self.resets = 0
        self.text = ""

    def error(self, text):
        self.errors.append("offset %d: %s" % (self.i, text))

    def mm(self, dots_x, dots_y):
        return ((dots_x + self.left_offset) * MM_PER_INCH / DOTS, dots_y * MM_PER_INCH / DOTS)

    def flush_text(self):
        if not self.text:
            return
        x, y = self.mm(self.text_x, self.y)
        self.page.texts.append(dict(self.font, x=round(x, 3), y=round(y, 3), text=self.text,
                                    underline=self.underline))
        self.text = ""

    def end_page(self):
        self.flush_text()
        self.pages.append(self.page)
        self.page = Page(len(self.pages) + 1)
        self.x = 0.0

    def run(self):
        d = self.data
        while self.i < len(d):
            c = d[self.i]
            if c == 0x1B:
                self.flush_text()
                self.escape()
            elif c == 0x0C:
                self.i += 1
                self.end_page()
            elif c in (0x0D, 0x0A):
                self.flush_text()
                self.i += 1
            elif c < 0x20 or c == 0x7F:
                self.error("control character 0x%02x in text" % c)
                self.i += 1
            else:
                if not self.text:
                    self.text_x = self.x
                self.text += chr(c)
                self.i += 1
        self.flush_text()
        if not self.page.empty():
            self.error("page %d has no form feed" % self.page.number)
            self.pages.append(self.page)

    def escape(self):
        d = self.data
        if self.i + 1 >= len(d):
            self.error("escape at the end")
            self.i = len(d)
            return
        p = chr(d[self.i + 1])
        if p in TWO_CHARACTER:
            self.i += 2
            if p == 'E':
                self.resets += 1
            return
        if not (0x21 <= d[self.i + 1] <= 0x2F):
            self.error("unknown escape ESC %r" % p)
            self.i += 2
            return
        if self.i + 2 >= len(d):
            self.error("escape cut short")
            self.i = len(d)
            return
        g = chr(d[self.i + 2])
        self.i += 3
        if p in '()' and g not in 's':
            # symbol set: ESC ( value letter, the group character is the value's first digit
            self.i -= 1
            value, term = self.parameter()
            if term is None or term.upper() not in SYMBOL_SET_TERMINATORS:
                self.error("bad symbol set")
            else:
                self.font["symbols"] = value + term.upper()
            return
        while True:
            value, term = self.parameter()
            if term is None:
                self.error("escape ESC %s%s not terminated" % (p, g))
                return
            final = term.isupper() or term == '@'
            letter = term.upper()
            if (p, g) not in KNOWN or letter not in KNOWN[(p, g)]:
                self.error("unknown command ESC %s%s%s%s" % (p, g, value, letter))
            else:
                self.command(p, g, value, letter)
            if final:
                return

    def parameter(self):
        d = self.data
        start = self.i
        while self.i < len(d) and (chr(d[self.i]).isdigit() or chr(d[self.i]) in '+-.'):
            self.i += 1
        value = d[start:self.i].decode('ascii')
        if self.i >= len(d):
            return value, None
        term = chr(d[self.i])
        self.i += 1
        if not (('a' <= term <= 'z') or ('A' <= term <= 'Z') or term == '@'):
            return value, None
        return value, term

    def number(self, value):
        try:
            return float(value) if value else 0.0
        except ValueError:
            self.error("bad number %r" % value)
            return 0.0

    def command(self, p, g, value, letter):
        v = self.number(value)
        key = (p, g, letter)
        if key == ('&', 'u', 'D'):
            self.units = v
        elif key == ('&', 'l', 'A'):
            self.page_size = int(v)
        elif key == ('&', 'l', 'O'):
            self.orientation = int(v)
        elif key == ('*', 'p', 'X'):
            self.x = v * DOTS / self.units
        elif key == ('*', 'p', 'Y'):
            self.y = v * DOTS / self.units
        elif key == ('(', 's', 'P'):
            self.font["spacing"] = int(v)
        elif key == ('(', 's', 'V'):
            self.font["height"] = v
        elif key == ('(', 's', 'H'):
            self.font["pitch"] = v
        elif key == ('(', 's', 'S'):
            self.font["style"] = int(v)
        elif key == ('(', 's', 'B'):
            self.font["weight"] = int(v)
        elif key == ('(', 's', 'T'):
            self.font["typeface"] = int(v)
        elif key == ('&', 'd', 'D'):
            self.underline = True
        elif key == ('&', 'd', '@'):
            self.underline = False
        elif key == ('*', 'c', 'A'):
            self.rect_w = v * DOTS / self.units
        elif key == ('*', 'c', 'B'):
            self.rect_h = v * DOTS / self.units
        elif key == ('*', 'c', 'P'):
            x, y = self.mm(self.x, self.y)
            self.page.rules.append({"x": round(x, 3), "y": round(y, 3), "pattern": int(v),
                                    "w": round(self.rect_w * MM_PER_INCH / DOTS, 3),
                                    "h": round(self.rect_h * MM_PER_INCH / DOTS, 3)})
        elif key == ('*', 'r', 'A'):
            x, y = self.mm(self.x, self.y)
            self.raster = {"x": round(x, 3), "y": round(y, 3), "dx": self.x, "dy": self.y, "rows": []}
        elif key == ('*', 'b', 'W'):
            n = int(v)
            row = self.data[self.i:self.i + n]
            if len(row) < n:
                self.error("raster row cut short")
            self.i += n
            if self.raster is None:
                self.error("raster row outside a raster")
            else:
                self.raster["rows"].append(row)
        elif key in (('*', 'r', 'C'), ('*', 'r', 'B')):
            if self.raster is not None:
                self.raster["height"] = len(self.raster["rows"])
                self.raster["width"] = max((len(r) * 8 for r in self.raster["rows"]), default=0)
                self.page.rasters.append(self.raster)
            self.raster = None


PAPERS = {26: (210.0, 297.0), 2: (215.9, 279.4), 3: (215.9, 355.6), 25: (148.0, 210.0), 27: (297.0, 420.0)}
FACES = {16602: "LiberationSans", 16901: "LiberationSerif", 4099: "LiberationMono"}


def draw(reader, prefix):
    from PIL import Image, ImageDraw, ImageFont
    width_mm, height_mm = PAPERS.get(reader.page_size, (210.0, 297.0))
    if reader.orientation == 1:
        width_mm, height_mm = height_mm, width_mm
    size = (int(width_mm / MM_PER_INCH * DOTS), int(height_mm / MM_PER_INCH * DOTS))
    for page in reader.pages:
        image = Image.new("1", size, 1)
        pen = ImageDraw.Draw(image)
        dot = DOTS / MM_PER_INCH
        for rule in page.rules:
            x, y = rule["x"] * dot, rule["y"] * dot
            pen.rectangle([x, y, x + max(rule["w"] * dot, 1) - 1, y + max(rule["h"] * dot, 1) - 1], fill=0)
        for raster in page.rasters:
            x0, y0 = int(raster["dx"] + reader.left_offset), int(raster["dy"])
            for r, row in enumerate(raster["rows"]):
                for b, byte in enumerate(row):
                    for bit in range(8):
                        if byte & (0x80 >> bit):
                            pen.point((x0 + b * 8 + bit, y0 + r), fill=0)
        for text in page.texts:
            style = ("-Bold" if text["weight"] >= 3 else "") + ("Italic" if text["style"] == 1 else "")
            name = FACES.get(text["typeface"], "LiberationSans") + (style if style.startswith("-") else
                                                                     ("-" + style if style else "-Regular"))
            try:
                font = ImageFont.truetype("/usr/share/fonts/truetype/liberation/%s.ttf" % name,
                                          int(text["height"] * DOTS / 72))
            except OSError:
                font = ImageFont.load_default()
            pen.text((text["x"] * dot, text["y"] * dot), text["text"], font=font, fill=0, anchor="ls")
        image.save("%s-%d.png" % (prefix, page.number))


def main():
    data = open(sys.argv[1], "rb").read()
    reader = Reader(data)
    reader.run()
    if len(sys.argv) > 2:
        draw(reader, sys.argv[2])
    print(json.dumps({"pages": [p.data() for p in reader.pages], "errors": reader.errors,
                      "resets": reader.resets, "pageSize": reader.page_size,
                      "orientation": reader.orientation, "startsWithReset": data[:2] == b"\x1bE",
                      "endsWithReset": data[-2:] == b"\x1bE"}))


if __name__ == "__main__":
    main()
