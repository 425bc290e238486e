"""Writer and reader of report description records (positioned head,
block, control with its type parts, embedded item description), written
from the record tables alone.

  record_judge.py write CASE VERSION      the golden block record, as hex
  record_judge.py check CASE VERSION      reads a version-61 block record
                                          (hex on stdin) and compares it with
                                          what CASE at VERSION must read as
  record_judge.py cuts CASE VERSION       offsets of every field boundary
"""
import json
import struct
import sys

CP = "cp1252"


class Writer:
    def __init__(self):
        self.out = bytearray()
        self.marks = []

    def mark(self):
        self.marks.append(len(self.out))

    def u16(self, v):
        self.mark()
        self.out += struct.pack("<H", v & 0xFFFF)

    def u32(self, v):
        self.mark()
        self.out += struct.pack("<I", v & 0xFFFFFFFF)

    def u64(self, v):
        self.mark()
        self.out += struct.pack("<Q", v)

    def f64(self, v):
        self.mark()
        self.out += struct.pack("<d", v)

    def text(self, s):
        self.mark()
        self.out += s.encode(CP) + b"\0"

    def raw(self, b):
        self.mark()
        self.out += b


class Reader:
    def __init__(self, data):
        self.data = data
        self.at = 0

    def take(self, n):
        if self.at + n > len(self.data):
            raise ValueError("record cut at %d" % self.at)
        b = self.data[self.at:self.at + n]
        self.at += n
        return b

    def u16(self):
        return struct.unpack("<H", self.take(2))[0]

    def u32(self):
        return struct.unpack("<I", self.take(4))[0]

    def i32(self):
        return struct.unpack("<i", self.take(4))[0]

    def u64(self):
        return struct.unpack("<Q", self.take(8))[0]

    def f64(self):
        return struct.unpack("<d", self.take(8))[0]

    def text(self):
        end = self.data.index(b"\0", self.at)
        s = self.data[self.at:end].decode(CP)
        self.at = end + 1
        return s


HEAD = ["name", "id", "top", "bottom", "left", "right", "type", "item", "wordA", "visible", "extensible",
        "pair", "half", "wordC", "wordD", "transparent", "colour", "image", "G", "H", "J", "K", "E", "F"]


def write_head(w, e, v):
    w.text(e["name"]); w.u64(e["id"])
    for k in ("top", "bottom", "left", "right"):
        w.f64(e[k])
    w.u16(e["type"]); w.text(e["item"]); w.u32(e["wordA"]); w.u32(e["visible"]); w.u32(e["extensible"])
    w.f64(e["pair"]); w.u16(e["half"]); w.u32(e["wordC"]); w.u32(e["wordD"]); w.u32(e["transparent"])
    w.u32(e["colour"]); w.text(e["image"]); w.u16(e["G"]); w.u16(e["H"])
    for word in e["J"] + e["K"]:
        w.u32(word)
    if v >= 60:
        w.f64(e["E"]); w.f64(e["F"])
        for _ in range(5):
            w.u32(0)


def read_head(r, v):
    e = {"name": r.text(), "id": r.u64(), "top": r.f64(), "bottom": r.f64(), "left": r.f64(), "right": r.f64(),
         "type": r.u16(), "item": r.text(), "wordA": r.u32(), "visible": r.u32(), "extensible": r.u32(),
         "pair": r.f64(), "half": r.u16(), "wordC": r.u32(), "wordD": r.u32(), "transparent": r.u32(),
         "colour": r.u32(), "image": r.text(), "G": r.u16(), "H": r.u16(),
         "J": [r.u32() for _ in range(8)], "K": [r.u32() for _ in range(8)], "E": 0.0, "F": 0.0}
    if v >= 60:
        e["E"] = r.f64(); e["F"] = r.f64()
        for _ in range(5):
            r.u32()
    return e


def font_head(w, f):
    for k in ("height", "width", "escapement", "orientation", "weight"):
        w.u32(f[k])
    w.raw(bytes(f["bytes"]))


def read_font_head(r):
    f = {k: r.i32() for k in ("height", "width", "escapement", "orientation", "weight")}
    f["bytes"] = list(r.take(8))
    return f


def write_type_part(w, c):
    t = c["type"]
    if t in (16, 20):
        w.u16(c["subKind"])
    elif t == 24:
        w.u32(c["t24"][0]); w.u32(c["t24"][1])
    elif t == 27:
        w.text(c["url"]); w.text(c["second"])
    elif t == 28:
        p = c["t28"]
        body = Writer()
        body.u32(p["word"]); body.text(p["text"]); font_head(body, p["font"])
        body.raw(p["font"]["face"].encode("utf-16-le").ljust(64, b"\0"))
        for k in ("word2", "background", "textColour"):
            body.u32(p[k])
        body.raw(struct.pack("<4i", *p["margins"]))
        body.u32(p["word3"]); body.u32(p["option"])
        declared = p.get("declared", 4 + len(body.out))
        w.u32(declared)
        base = len(w.out)
        w.marks += [base + m for m in body.marks]
        w.out += body.out
        w.out += bytes(max(0, declared - 4 - len(body.out)))


def read_type_part(r, c):
    t = c["type"]
    if t in (16, 20):
        c["subKind"] = r.u16()
    elif t == 24:
        c["t24"] = [r.u32(), r.u32()]
    elif t == 27:
        c["url"] = r.text(); c["second"] = r.text()
    elif t == 28:
        start = r.at
        declared = r.u32()
        p = {"word": r.u32(), "text": r.text(), "font": read_font_head(r)}
        p["font"]["face"] = r.take(64).decode("utf-16-le").split("\0")[0]
        for k in ("word2", "background", "textColour"):
            p[k] = r.u32()
        p["margins"] = list(struct.unpack("<4i", r.take(16)))
        p["word3"] = r.u32(); p["option"] = r.u32()
        if declared and r.at - start < declared:
            r.at = start + declared
        c["t28"] = p


def write_description(w, d, v):
    kind = d["kind"]
    if v < 57:
        if v >= 55:
            w.u32(v)
        w.u32(len(d["old"]))
        for word, text, value in d["old"]:
            w.u32(word); w.text(text); w.u32(value)
        w.text(d["textA"])
        if v >= 56:
            w.u32(d["wordA"])
        w.text(d["textB"]); w.u32(d["wordB"]); w.u32(d["oldKind"]); w.u32(d["wordC"])
        for k in ("textC", "textD", "textE", "block"):
            w.text(d[k])
        w.u32(d["wordD"]); w.u32(d["wordE"])
        for x in d["reals"]:
            w.f64(x)
        return
    w.u32(v); w.u32(len(d["entries"])); w.u32(kind)
    for word, pairs in d["entries"]:
        w.u32(2); w.u32(word)
        for text, value in pairs:
            w.text(text); w.u32(value)
    w.text(d["textA"]); w.u32(d["wordA"]); w.text(d["textB"]); w.u32(d["wordB"]); w.u32(d["wordC"])
    w.text(d["textC"]); w.text(d["textD"])
    text_e = d["textE"]
    if kind == 5 and v >= 59:
        text_e = ("%s \u00a4%d" % (text_e, d["number"])) if text_e else (" \u00a4%d" % d["number"])
    w.text(text_e); w.text(d["block"]); w.u32(d["wordD"]); w.u32(d["wordE"])
    for x in d["reals"]:
        w.f64(x)
    w.u32(d["wordF"]); w.u32(d["wordG"])
    if v == 58:
        w.u32(d["number"])


def pairs_of_kind(kind):
    return 2 if kind == 4 else 4 if kind in (6, 7, 8) else 1


def read_description(r):
    v = r.u32()
    d = {}
    if v < 55:
        raise ValueError("the writer never writes old layouts")
    n = r.u32()
    d["kind"] = r.u32()
    d["entries"] = []
    for _ in range(n):
        r.u32()
        word = r.u32()
        d["entries"].append([word, [[r.text(), r.u32()] for _ in range(pairs_of_kind(d["kind"]))]])
    d["textA"] = r.text(); d["wordA"] = r.u32(); d["textB"] = r.text(); d["wordB"] = r.u32(); d["wordC"] = r.u32()
    d["textC"] = r.text(); d["textD"] = r.text(); d["textE"] = r.text(); d["block"] = r.text()
    d["wordD"] = r.u32(); d["wordE"] = r.u32(); d["reals"] = [r.f64() for _ in range(4)]
    d["wordF"] = r.u32(); d["wordG"] = r.u32()
    d["number"] = 0
    if d["kind"] == 5 and " \u00a4" in d["textE"]:
        text, _, digits = d["textE"].partition(" \u00a4")
        d["textE"] = text
        d["number"] = int(digits) if digits.isdigit() and int(digits) in (0, 1, 2) else 0
    d["version"] = v
    return d


CONTROL_KEYS = ["bg", "ctransparent", "store", "calc", "groups", "options", "multiline", "blank", "halign",
                "valign", "font", "textColour", "caption", "altitude", "mask", "valueKind", "displayMask", "P", "Q",
                "desc", "size", "currency", "memory", "display", "rounding", "linked"]


def write_control(w, c, v):
    write_head(w, c, v)
    w.u32(c["bg"]); w.u32(c["ctransparent"]); w.u32(len(c["store"])); w.raw(bytes(c["store"]))
    w.u32(c["calc"]); w.text(c["groups"])
    if v >= 57:
        w.u32(c["options"])
    write_type_part(w, c)
    for k in ("multiline", "blank", "halign", "valign"):
        w.u32(c[k])
    font_head(w, c["font"]); w.raw(c["font"]["face"].encode(CP).ljust(32, b"\0"))
    w.u32(c["textColour"]); w.text(c["caption"]); w.u32(c["altitude"])
    if isinstance(c["mask"], str):
        w.u32(1); w.text(c["mask"])
    else:
        w.u32(0); w.u32(c["mask"])
    w.u32(c["valueKind"]); w.text(c["displayMask"]); w.u32(c["P"])
    if v >= 61:
        w.u32(c["Q"])
    w.u32(1 if c["desc"] else 0)
    if c["desc"]:
        write_description(w, c["desc"], c["desc"].get("version", 59))
    w.u32(c["size"]); w.u32(c["currency"]); w.u16(c["memory"]); w.u16(c["display"]); w.u32(c["rounding"])
    w.text(c["linked"])


def read_control(r, v):
    c = read_head(r, v)
    c["bg"] = r.u32(); c["ctransparent"] = r.u32(); c["store"] = list(r.take(r.u32()))
    c["calc"] = r.u32(); c["groups"] = r.text()
    c["options"] = r.u32() if v >= 57 else 0
    read_type_part(r, c)
    for k in ("multiline", "blank", "halign", "valign"):
        c[k] = r.u32()
    c["font"] = read_font_head(r)
    c["font"]["face"] = r.take(32).split(b"\0")[0].decode(CP)
    c["textColour"] = r.u32(); c["caption"] = r.text(); c["altitude"] = r.i32()
    c["mask"] = r.text() if r.u32() == 1 else r.u32()
    c["valueKind"] = r.i32(); c["displayMask"] = r.text(); c["P"] = r.u32()
    c["Q"] = r.u32() if v >= 61 else 0
    c["desc"] = read_description(r) if r.u32() else None
    c["size"] = r.u32(); c["currency"] = r.u32(); c["memory"] = r.u16(); c["display"] = r.u16()
    c["rounding"] = r.u32(); c["linked"] = r.text()
    return c


def write_block(w, b, v):
    write_head(w, b, v)
    w.u32(b["blockA"]); w.u32(b["breakKey"]); w.u32(b["blockC"]); w.u32(b["blockD"]); w.u32(b["blockE"])
    if v >= 56:
        w.u32(b["blockF"])
    w.u32(b["blockG"]); w.u32(len(b["controls"]))
    for c in b["controls"]:
        write_control(w, c, v)


def read_block(r, v):
    b = read_head(r, v)
    b["blockA"] = r.u32(); b["breakKey"] = r.u32(); b["blockC"] = r.u32(); b["blockD"] = r.u32()
    b["blockE"] = r.u32()
    b["blockF"] = r.u32() if v >= 56 else 0
    b["blockG"] = r.u32()
    b["controls"] = [read_control(r, v) for _ in range(r.u32())]
    return b


def head(name, ident, typ, **more):
    e = {"name": name, "id": ident, "top": 10.0, "bottom": 25.5, "left": 5.0, "right": 45.25, "type": typ,
         "item": "CLIENT.NOM", "wordA": 1, "visible": 2, "extensible": 0, "pair": 1.5, "half": 0x0C, "wordC": 3,
         "wordD": 4, "transparent": 0, "colour": 0x00FF8040, "image": "", "G": 7, "H": 8,
         "J": list(range(1, 9)), "K": list(range(11, 19)), "E": 2.25, "F": -3.5}
    e.update(more)
    return e


def font(face="Arial", weight=700):
    return {"height": -13, "width": 0, "escapement": 0, "orientation": 0, "weight": weight,
            "bytes": [1, 0, 1, 0, 3, 2, 1, 34], "face": face}


def control(name, ident, typ, **more):
    c = head(name, ident, typ, item="", image="logo.bmp" if typ == 18 else "")
    c.update({"bg": 0xFFFFFF, "ctransparent": 1, "store": [], "calc": 0, "groups": "", "options": 5,
              "multiline": 1, "blank": 0, "halign": 2, "valign": 5, "font": font(), "textColour": 0x102030,
              "caption": "Libell\u00e9 \u00e9t\u00e9", "altitude": 3, "mask": 0, "valueKind": -1, "displayMask": "",
              "P": 9, "Q": 2, "desc": None, "size": 12, "currency": 0, "memory": 1, "display": 2,
              "rounding": 2, "linked": ""})
    c.update(more)
    return c


def t28(**more):
    p = {"word": 1, "text": "1234.5", "font": font("Courier New", 400), "word2": 6, "background": 0xC0C0C0,
         "textColour": 0xFF, "margins": [100, 200, -5, 300], "word3": 0, "option": 2}
    p.update(more)
    return p


def description(kind=5, **more):
    d = {"kind": kind, "entries": [[4, [["Nom", 1]] * pairs_of_kind(kind)]], "textA": "A", "wordA": 5,
         "textB": "B", "wordB": 6, "wordC": 7, "textC": "C", "textD": "D", "textE": "Total", "block": "PIED",
         "wordD": 8, "wordE": 9, "reals": [1.0, 2.5, -3.0, 4.75], "wordF": 1, "wordG": 0, "number": 2}
    d.update(more)
    return d


def store_text(text):
    out = bytearray()
    units = text.encode("utf-16-le")
    n = len(units) // 2
    at = 0
    while True:
        k = min(255, n - at)
        out += struct.pack("<I", k) + units[2 * at:2 * (at + k)]
        at += k
        if at >= n:
            break
    return list(out + b"\xff\xff\xff\xff")


def case(name):
    if name == "full":
        controls = [
            control("TEXTE", 101, 14, groups="a,b", store=store_text("{\\rtf1\\fs20 x}")),
            control("CALC", 102, 16, subKind=6, mask="999 999,99", valueKind=1, item="MONTANT"),
            control("T24", 103, 24, t24=[7, 0x12000000]),
            control("LIEN", 104, 27, url="http://x/\u00e9", second="deux"),
            control("T28", 105, 28, t28=t28()),
            control("T28NUL", 106, 28, t28=t28(declared=0)),
            control("INTERNE", 107, 25, desc=description()),
            control("IMAGE", 108, 18, caption="", font=font("Caf\u00e9 \u0152uvre")),
        ]
        return head("CORPS", 42, 4, blockA=1, breakKey=0xFFFFFFFF, blockC=2, blockD=3, blockE=4, blockF=5,
                    blockG=6, controls=controls)
    if name == "empty":
        return head("VIDE", 43, 2, blockA=0, breakKey=0xFFFFFFFF, blockC=0, blockD=0, blockE=0, blockF=7,
                    blockG=0, controls=[])
    if name == "kind5empty":
        c = control("INTERNE", 201, 25, desc=description(textE=""))
        return head("CORPS", 44, 4, blockA=0, breakKey=1, blockC=0, blockD=0, blockE=0, blockF=0, blockG=0,
                    controls=[c])
    if name == "olddesc":
        old = description(kind=1, version=56, old=[[10, "a", 1], [11, "b", 2]], oldKind=2, number=0)
        oldest = description(kind=4, version=3, old=[[10, "a", 1], [11, "b", 2]], oldKind=4, number=0)
        c = [control("ANCIEN", 401, 25, desc=old), control("PLUSANCIEN", 402, 25, desc=oldest)]
        return head("CORPS", 46, 4, blockA=0, breakKey=1, blockC=0, blockD=0, blockE=0, blockF=0, blockG=0,
                    controls=c)
    if name == "t28padded":
        c = control("T28", 301, 28, t28=t28(declared=200))
        return head("CORPS", 45, 4, blockA=0, breakKey=1, blockC=0, blockD=0, blockE=0, blockF=0, blockG=0,
                    controls=[c])
    raise SystemExit("no case " + name)


def expected(b, v):
    """What a reader at version v keeps of case b, as a version-61 writer
    writes it back."""
    e = json.loads(json.dumps(b))
    if v < 60:
        e["E"] = e["F"] = 0.0
    if v < 56:
        e["blockF"] = 0
    for c in e["controls"]:
        if v < 60:
            c["E"] = c["F"] = 0.0
        if v < 57:
            c["options"] = 0
        if v < 61:
            c["Q"] = 0
        if "t28" in c:
            c["t28"].pop("declared", None)
        d = c["desc"]
        if d and d.get("version", 59) < 57:
            old, k = d.pop("old"), d.pop("oldKind")
            kinds = {1: (1, 0), 2: (1, 1), 3: (3, 0), 4: (4, 0), 5: (5, 0), 6: (5, 1)}
            d["kind"], keeps_f = kinds.get(k, (1, 1))
            d["wordF"] = 1 if keeps_f else 0
            d["wordG"] = 1
            if d.get("version") < 56:
                d["wordA"] = 0
            if k == 4:
                d["entries"] = [[old[0][0], [[old[0][1], old[0][2]], [old[1][1], old[1][2]] if len(old) > 1 else ["", 0]]]]
            else:
                d["entries"] = [[w, [[t, v]]] for w, t, v in old]
            d["number"] = 0
        if d:
            d["version"] = 59
    return e


def normalise(b):
    for c in b["controls"]:
        if "t28" in c:
            c["t28"].pop("declared", None)
        if c["desc"]:
            c["desc"]["version"] = 59
            c["desc"].pop("old", None)
            c["desc"].pop("oldKind", None)
            c["desc"]["entries"] = [[w, [list(p) for p in pairs]] for w, pairs in c["desc"]["entries"]]
    return json.loads(json.dumps(b))


def main():
    command, name, version = sys.argv[1], sys.argv[2], int(sys.argv[3])
    block = case(name)
    if command == "write":
        w = Writer()
        write_block(w, block, version)
        print(w.out.hex())
    elif command == "cuts":
        w = Writer()
        write_block(w, block, version)
        print(" ".join(str(m) for m in sorted(set(w.marks + [len(w.out)]))))
    elif command == "check":
        data = bytes.fromhex(sys.stdin.read().strip())
        r = Reader(data)
        got = normalise(read_block(r, 61))
        if r.at != len(data):
            print("trailing bytes: %d of %d read" % (r.at, len(data)))
            return 1
        want = normalise(expected(block, version))
        if got != want:
            for key in want:
                if got.get(key) != want[key]:
                    print("field %s: got %r want %r" % (key, got.get(key), want[key]))
            return 1
        print("OK")
    return 0


if __name__ == "__main__":
    sys.exit(main())
