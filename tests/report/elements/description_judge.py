"""Writer and reader of compiled report descriptions (the report record,
its blocks through record_judge, the optional tail and the extension
records), framed as one stored block of the block codec.

  description_judge.py write CASE VERSION   the golden description, as hex
  description_judge.py check CASE VERSION   reads a plain version-61 report
                                            record (hex on stdin) and
                                            compares it with what CASE at
                                            VERSION must read as
"""
import json
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import record_judge as rj  # noqa: E402

LENGTHS = ["pageHeight", "pageWidth", "left", "right", "top", "bottom", "hspace", "vspace", "furtherX", "furtherY"]
TAIL_WORDS = ["T1", "viewParameter", "reserveHiddenFooter", "further", "limit"]


def count24(blocks):
    return sum(1 for b in blocks for c in b["controls"] if c["type"] == 24)


def report(name, kind, blocks, **more):
    r = {"version": 61, "name": name, "id": 0x1122334455667788, "second": "deux", "reportKind": 1,
         "sourceKind": kind, "H3": 3, "fit": 1, "fixed": 0, "selection": 0, "D1": "Aucune ligne",
         "sort": "Tri en cours", "groups": "g1,g2", "connection": ["SELECT 1", "base", "moi", "secret", "b"],
         "sourceName": "CLIENT", "source2": "s2", "sourceWord": 9, "browsed": "CLIENT.NOM",
         "textFile": "\\Donn\u00e9es\\c.txt", "textFileWord": 4,
         "items": [["ZONE", 2, "t\u00e9", [1, 2, 3, 0, 255]], ["Z2", 1, "", []]], "minBound": 1, "maxBound": 0,
         "H2": 2, "paper": 9, "lengths": [297.0, 210.0, 10.5, 11.25, 12.0, 13.0, 1.5, 2.5, 3.25, -4.0],
         "labels": 3, "labelCopies": 2, "portrait": 0, "code": 0x1234, "stick": 1, "H1": 7,
         "blocks": blocks, "blob": [0, 1, 2, 250], "tail": True, "databaseManager": 1, "D1flag": 0,
         "connectionKind": "OLEDB", "T1": 11, "viewParameter": 1, "reserveHiddenFooter": 0, "further": 6,
         "limit": 127, "extensions": [[1, 2, 0x0102030405060708, 65285]] * count24(blocks), "pageByPage": 1, "modifiable": 6,
         "saved": "\\Etats\\anciens\\f.etat", "resolution": 0}
    r.update(more)
    return r


def case(name):
    full, empty = rj.case("full"), rj.case("empty")
    if name == "kind1":
        return report("FACTURES", 1, [full, empty])
    if name == "kind3":
        return report("ZONES", 3, [empty], maxBound=1)
    if name == "kind5":
        return report("BORNES", 5, [full], extensions=[[9, 8, 7, 5]])
    if name == "kind6":
        return report("TEXTE", 6, [empty])
    if name == "kind7":
        return report("ODBC", 7, [empty, full])
    if name == "notail":
        return report("COURT", 1, [empty], tail=False, D1="x")
    if name == "partial":
        return report("DEMI", 0, [empty], tail="partial")
    raise SystemExit("no case " + name)


def write_items(w, r, v):
    w.u32(len(r["items"]))
    for name, word, text, data in r["items"]:
        w.text(name); w.u32(word); w.text(text)
        if v >= 58:
            w.u32(len(data)); w.raw(bytes(data))
    w.u32(r["minBound"]); w.u32(r["maxBound"])


def read_items(rd, r):
    items = []
    for _ in range(rd.u32()):
        name = rd.text(); word = rd.u32(); text = rd.text()
        items.append([name, word, text, list(rd.take(rd.u32()))])
    r["items"] = items
    r["minBound"] = rd.u32(); r["maxBound"] = rd.u32()


def write_report(w, r, v):
    k = r["sourceKind"]
    w.u16(v); w.text(r["name"]); w.u64(r["id"]); w.text(r["second"])
    for key in ["reportKind", "sourceKind", "H3", "fit", "fixed", "selection"]:
        w.u32(r[key])
    w.text(r["D1"]); w.text(r["sort"]); w.text(r["groups"])
    if k == 7:
        for t in r["connection"]:
            w.text(t)
    else:
        w.text(r["sourceName"]); w.text(r["source2"]); w.u32(r["sourceWord"]); w.text(r["browsed"])
        if k == 6 and v >= 59:
            w.text(r["textFile"]); w.u32(r["textFileWord"])
        if k in (3, 5):
            write_items(w, r, v)
    w.u32(r["H2"]); w.u32(r["paper"])
    for x in r["lengths"]:
        w.f64(x)
    w.u32(r["labels"]); w.u32(r["labelCopies"]); w.u32(r["portrait"]); w.u16(r["code"]); w.u32(r["stick"])
    w.u32(r["H1"])
    w.u32(len(r["blocks"]))
    for b in r["blocks"]:
        rj.write_block(w, b, v)
    w.u32(len(r["blob"])); w.raw(bytes(r["blob"]))
    if not r["tail"]:
        return
    if k == 6 and v < 59:
        w.text(r["textFile"]); w.u32(r["textFileWord"])
    w.u32(r["databaseManager"]); w.u32(r["D1flag"])
    if r["tail"] == "partial":
        return
    if k == 7:
        w.text(r["connectionKind"])
    for key in TAIL_WORDS:
        w.u32(r[key])
    for a, b, value, byte in r["extensions"]:
        w.u16(a); w.u16(b); w.u64(value); w.u32(byte); w.u32(0); w.u32(0)
    w.u32(r["pageByPage"]); w.u32(r["modifiable"]); w.text(r["saved"]); w.u32(r["resolution"])


def read_report(rd):
    r = {}
    r["version"] = rd.u16(); r["name"] = rd.text(); r["id"] = rd.u64(); r["second"] = rd.text()
    for key in ["reportKind", "sourceKind", "H3", "fit", "fixed", "selection"]:
        r[key] = rd.u32()
    r["D1"] = rd.text(); r["sort"] = rd.text(); r["groups"] = rd.text()
    k = r["sourceKind"]
    if k == 7:
        r["connection"] = [rd.text() for _ in range(5)]
    else:
        r["sourceName"] = rd.text(); r["source2"] = rd.text(); r["sourceWord"] = rd.u32(); r["browsed"] = rd.text()
        if k == 6:
            r["textFile"] = rd.text(); r["textFileWord"] = rd.u32()
        if k in (3, 5):
            read_items(rd, r)
    r["H2"] = rd.u32(); r["paper"] = rd.u32()
    r["lengths"] = [rd.f64() for _ in range(10)]
    r["labels"] = rd.u32(); r["labelCopies"] = rd.u32(); r["portrait"] = rd.u32(); r["code"] = rd.u16()
    r["stick"] = rd.u32(); r["H1"] = rd.u32()
    r["blocks"] = [rj.read_block(rd, 61) for _ in range(rd.u32())]
    r["blob"] = list(rd.take(rd.u32()))
    r["databaseManager"] = rd.u32(); r["D1flag"] = rd.u32()
    if k == 7:
        r["connectionKind"] = rd.text()
    for key in TAIL_WORDS:
        r[key] = rd.u32()
    ext = []
    for _ in range(count24(r["blocks"])):
        a = rd.u16(); b = rd.u16(); value = rd.u64(); byte = rd.u32(); rd.u32(); rd.u32()
        ext.append([a, b, value, byte])
    r["extensions"] = ext
    r["pageByPage"] = rd.u32(); r["modifiable"] = rd.u32(); r["saved"] = rd.text(); r["resolution"] = rd.u32()
    return r


def expected(r, v):
    """What a reader at version v keeps of case r, as the version-61 writer
    writes it back."""
    e = json.loads(json.dumps(r))
    k = e["sourceKind"]
    e["version"] = 61
    e["blocks"] = [rj.normalise(rj.expected(b, v)) for b in r["blocks"]]
    defaults = {"databaseManager": 0, "D1flag": 1 if e["D1"] else 0, "connectionKind": "ODBC", "T1": 0,
                "viewParameter": 0, "reserveHiddenFooter": 1, "further": 0, "limit": 2047, "pageByPage": 0,
                "modifiable": 0, "saved": "", "resolution": 0}
    if not e["tail"]:
        e.update(defaults)
        e["extensions"] = [[0, 0, 0, 0xFFFF]] * count24(r["blocks"])
        if k == 6:
            e["textFile"] = ""; e["textFileWord"] = 0
    elif e["tail"] == "partial":
        keep = {key: e[key] for key in ["databaseManager", "D1flag"]}
        e.update(defaults); e.update(keep)
        e["extensions"] = [[0, 0, 0, 0xFFFF]] * count24(r["blocks"])
    if v < 61 and e["limit"] == 127:
        e["limit"] = 255
    e["extensions"] = [[a, b, value, 0xFF00 | (byte & 0xFF if byte & 0xFF00 else 0xFF)]
                       for a, b, value, byte in e["extensions"]]
    if k == 7:
        for key in ["sourceName", "source2", "sourceWord", "browsed", "textFile", "textFileWord", "items",
                    "minBound", "maxBound"]:
            e.pop(key)
    else:
        e.pop("connection"); e.pop("connectionKind")
        if k != 6:
            e.pop("textFile"); e.pop("textFileWord")
        if k not in (3, 5):
            e.pop("items"); e.pop("minBound"); e.pop("maxBound")
    e.pop("tail")
    return e


def stored_block(data):
    return b"\x00" + struct.pack("<I", len(data)) + bytes(data)


def main():
    command, name, version = sys.argv[1], sys.argv[2], int(sys.argv[3])
    r = case(name)
    if command == "write":
        w = rj.Writer()
        write_report(w, r, version)
        print(stored_block(w.out).hex())
    elif command == "check":
        data = bytes.fromhex(sys.stdin.read().strip())
        rd = rj.Reader(data)
        got = read_report(rd)
        got["blocks"] = [rj.normalise(b) for b in got["blocks"]]
        if rd.at != len(data):
            print("trailing bytes: %d of %d read" % (rd.at, len(data)))
            return 1
        want = expected(r, version)
        got = json.loads(json.dumps(got))
        if got != want:
            for key in sorted(set(want) | set(got)):
                if got.get(key) != want.get(key):
                    print("field %s: got %r want %r" % (key, got.get(key), want.get(key)))
            return 1
        print("OK")
    return 0


if __name__ == "__main__":
    sys.exit(main())
