"""Text files for the text-file source, and what it must read from them.

make ROOT   writes every fixture (UTF-16LE through codecs) and prints, one a
            line: file name, TAB, the report's separator setting.
judge ROOT  reads from standard input what the source read, one record a
            line: file name, TAB, the columns 1 to 6 in UTF-16LE hex joined
            by ','; prints each record that differs, then "checked N"."""
import codecs
import os
import sys

FIXTURES = [
    ("tab.txt", "TAB", "nom\tville\tcode\r\nDurand\tLyon\t69\r\nMartin\tNice\t06\r\n"),
    ("mixed.txt", ";TAB;", "a;\t;b;\t;c\r\n;\t;x\r\n"),
    ("semicolon.txt", ";", "a;b;;c\nd;e\n"),
    ("no_end.txt", ";", "one;1\r\ntwo;2\r\nthree;3"),
    ("empty.txt", ";", ""),
    ("long.txt", ";", "x" * 3000 + ";" + "\u00e9" * 2500 + "\r\nshort;line\r\n"),
    # CR at the last unit of the first 2048-byte chunk, its LF in the next.
    ("crlf_cut.txt", ";", "a" * 1023 + "\r\n" + "b;c\r\n"),
    # An LF is looked for before a CR: the first line ends at the LF.
    ("lf_first.txt", ";", "p\rq\nr;s\n"),
    ("lone_cr.txt", ";", "u;v\rw;x\r"),
    ("units.txt", ";", "\u0100;\u00ff;\U0001f600\r\n"),
]
ODD = ("odd.txt", ";", "k;l\r\nm")


def lines(text):
    out = []
    while True:
        for end in ("\r\n", "\n", "\r"):
            at = text.find(end)
            if at >= 0:
                out.append(text[:at])
                text = text[at + len(end):]
                break
        else:
            if text:
                out.append(text)
            return out


def separator(setting):
    return setting.replace("TAB", "\t")


def columns(line, sep):
    fields = line.split(sep)
    return [fields[i] if i < len(fields) else "" for i in range(6)]


def make(root):
    for name, setting, text in FIXTURES + [ODD]:
        data = codecs.encode(text, "utf-16-le")
        if name == ODD[0]:
            data += b"\x41"
        with open(os.path.join(root, name), "wb") as f:
            f.write(data)
        print(name + "\t" + setting)


def judge(root):
    expected = []
    for name, setting, text in FIXTURES + [ODD]:
        for line in lines(text):
            fields = columns(line, separator(setting))
            expected.append(name + "\t" + ",".join(codecs.encode(f, "utf-16-le").hex() for f in fields))
    got = [line.rstrip("\n") for line in sys.stdin if line.strip()]
    for i in range(max(len(got), len(expected))):
        want = expected[i] if i < len(expected) else "<none>"
        have = got[i] if i < len(got) else "<none>"
        if want != have:
            print("record %d: expected %s got %s" % (i, want, have))
    print("checked %d" % len(expected))


if __name__ == "__main__":
    {"make": make, "judge": judge}[sys.argv[1]](sys.argv[2])
