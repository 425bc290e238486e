#!/usr/bin/env python3
"""Decodes a compiled-code block and checks its frame.

  decode_code_block.py [--list] [BLOCK]   (standard input without a file)

Prints one line per fact (header, code, trailer, sections, names with the
offsets of their uses) and exits with status 1 and a message on the first
fault: a wrong marker, an offset that does not point at its section, bad
padding, a size that is not a multiple of 4, or a name chain that does not
walk back to 0 through name references. With --list the code is
disassembled (disassemble_code.py): its listing follows the facts, and a
name chain may pass only through the name references of the listing.

The trailer's variables are read as typed values {u32 index, u8 mode byte,
stored type} with the types' decoder (decode_types.py); a blob that does
not decode whole, or type sizes that do not sum to the trailer's totals,
is a fault. Each variable is printed with its name once the name table is
read: "global NAME parameter P index I mode M type T", "local NAME ...".
"""
import os
import struct
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
sys.path.insert(0, os.path.join(os.path.dirname(here), 'types'))
from disassemble_code import Fault, disassemble  # noqa: E402
import decode_types  # noqa: E402


def typed_value(blob, at):
    """(index, mode byte, type text, storage size) of a variable's blob."""
    r = decode_types.Reader(blob)
    try:
        index, mode = struct.unpack('<IB', r.take(5))
        text, size = decode_types.type_desc(r)
    except decode_types.Bad as bad:
        raise Fault('variable at %d: typed value %s: %s' % (at, blob.hex(), bad))
    if r.pos != len(blob):
        raise Fault('variable at %d: %d bytes after its typed value' % (at, len(blob) - r.pos))
    return index, mode, text, size


class Reader:
    def __init__(self, data):
        self.data, self.pos = data, 0

    def take(self, fmt):
        size = struct.calcsize('<' + fmt)
        if self.pos + size > len(self.data):
            raise Fault('block ends inside a field at %d' % self.pos)
        values = struct.unpack_from('<' + fmt, self.data, self.pos)
        self.pos += size
        return values if len(values) > 1 else values[0]

    def peek16(self):
        return struct.unpack_from('<H', self.data, self.pos)[0] if self.pos + 2 <= len(self.data) else None

    def expect(self, marker, what):
        got = self.take('H')
        if got != marker:
            raise Fault('%s: marker %04X expected at %d, found %04X' % (what, marker, self.pos - 2, got))

    def pad(self, remainder, what):
        while (self.pos + remainder) % 4:
            if self.take('B') != 0xAA:
                raise Fault('%s: padding byte is not AA at %d' % (what, self.pos - 1))


def main(*args):
    listing = '--list' in args
    args = [a for a in args if a != '--list']
    path = args[0] if args else None
    data = open(path, 'rb').read() if path else sys.stdin.buffer.read()
    print('\n'.join(decode(data, listing)))


def decode(data, listing=False):
    """The report lines of one block; Fault on the first fault."""
    r = Reader(data)
    out = []
    refs = []  # offsets of name references read from the frame

    def name_ref():
        at = r.pos
        link, zero = r.take('II')
        if zero != 0:
            raise Fault('name reference at %d: second word %d' % (at, zero))
        refs.append(at)
        return at

    magic, version = r.take('HH')
    if magic != 0x0CB1 or version != 400:
        raise Fault('header %04X %d' % (magic, version))
    h = {off: struct.unpack_from('<I', data, off)[0] for off in (4, 8, 12, 16, 20, 24, 56, 60, 64, 68, 72, 76, 80)}
    r.pos = 28
    name_ref()
    w3, w4, w5, m1, m2 = struct.unpack_from('<IIIII', data, 36)
    if (m1, m2) != (0xFFFFFFFF, 0xFFFFFFFF) or h[76] or h[80] or h[8] or h[72]:
        raise Fault('fixed header words')
    out.append('header words %d %d %d handlers %d %d %d' % (w3, w4, w5, h[60], h[64], h[68]))
    r.pos = 84
    if h[4] != 84:
        raise Fault('code section offset %d' % h[4])
    r.expect(0xDEC0, 'code')
    length = r.take('I')
    code_start, code_end = 84 + 6, 84 + length
    if code_end > len(data) or data[code_end - 1] != 0:
        raise Fault('code length %d' % length)
    out.append('code %s' % data[code_start:code_end - 1].hex())
    r.pos = code_end
    r.expect(0xFAFA, 'trailer')
    nglob, gsize, nloc, lsize, mandatory, params, options = r.take('HIHIBBB')
    r.expect(0xAEAE, 'trailer end')
    out.append('trailer globals %d %d locals %d %d parameters %d %d options %d' %
               (nglob, gsize, nloc, lsize, mandatory, params, options))
    variables = []  # (kind, name reference, parameter entry or None, typed value)

    def blob(at):
        count = r.take('I')
        if r.pos + count > len(data):
            raise Fault('variable at %d: blob of %d bytes past the block' % (at, count))
        r.pos += count
        return typed_value(r.data[r.pos - count:r.pos], at)

    for _ in range(nglob):
        at = name_ref()
        zero, index = r.take('IH')
        if zero:
            raise Fault('global at %d: word %d after its name' % (at, zero))
        variables.append(('global', at, index, blob(at)))
    r.expect(0xADAD, 'globals end')
    for _ in range(nloc):
        if r.take('H') != 0xFFFF:
            raise Fault('local without FFFF')
        at = name_ref()
        if r.take('H') != 0xFFFF:
            raise Fault('local without second FFFF')
        variables.append(('local', at, None, blob(at)))
    r.expect(0xAFAF, 'locals end')
    for kind, total in (('global', gsize), ('local', lsize)):
        summed = sum(v[3][3] for v in variables if v[0] == kind)
        if summed != total:
            raise Fault('%s sizes sum to %d, trailer says %d' % (kind, summed, total))
    r.expect(0x0CED, 'code section end')
    r.expect(0xABAB, 'auxiliary A')
    r.pad(0, 'elements')
    if r.pos != h[20]:
        raise Fault('element section offset %d, section at %d' % (h[20], r.pos))
    r.expect(0xD1CA, 'elements')
    element_count = 0
    if r.peek16() != 0xAC1D:
        element_count = r.take('H')
        for _ in range(element_count):
            kind = r.take('I')
            if kind in (8, 9, 10, 11, 13):
                value = r.take('q')
                out.append('element %d value %d name %d' % (kind, value, name_ref()))
            else:
                first = name_ref()
                out.append('element %d names %d %d' % (kind, first, name_ref()))
    r.expect(0xAC1D, 'elements end')
    r.pad(0, 'calls')
    if r.pos != h[56]:
        raise Fault('call section offset %d, section at %d' % (h[56], r.pos))
    r.expect(0xD1FF, 'calls')
    if r.peek16() != 0xFF1D:
        for _ in range(r.take('H')):
            first = r.take('I')
            if first & (1 << 30):
                at = name_ref()
                if r.take('I') != 0xFFFFFFFF:
                    raise Fault('call by name without FFFFFFFF')
                out.append('call %08X name %d' % (first, at))
            else:
                out.append('call %08X %d %d %d' % ((first,) + r.take('III')))
            if r.take('II') != (0, 0):
                raise Fault('call entry tail')
    r.expect(0xFF1D, 'calls end')
    section_b = r.peek16() == 0x0F10
    if section_b:
        r.pos += 2
    out.append('section B %s' % ('yes' if section_b else 'no'))
    if r.pos != h[16]:
        raise Fault('line table offset %d, section at %d' % (h[16], r.pos))
    r.expect(0xB0DE, 'lines')
    lines = []
    while True:
        line = r.take('I')
        if line == 0xFFFFFFFF:
            break
        lines.append('%d:%d' % (line, r.take('I')))
    out.append('lines %s' % ' '.join(lines))
    out.append('line words %d %d %d %d' % r.take('IIII'))
    name_ref()
    name_ref()
    r.expect(0xED0B, 'lines end')
    entries = []
    if h[12]:
        if r.pos != h[12]:
            raise Fault('name table offset %d, section at %d' % (h[12], r.pos))
        r.expect(0xDADA, 'names')
        while r.peek16() != 0xADAD:
            size, last = r.take('HI')
            text = r.data[r.pos:r.pos + size]
            r.pos += size
            if size == 0 or text[-1] != 0 or 0 in text[:-1]:
                raise Fault('name entry of %d bytes' % size)
            entries.append((text[:-1].decode('cp1252'), last))
    r.expect(0xADAD, 'names end')
    r.pad(2, 'end')
    if r.pos != h[24]:
        raise Fault('end offset %d, marker at %d' % (h[24], r.pos))
    r.expect(0x1BC0, 'end')
    if r.pos != len(data) or len(data) % 4:
        raise Fault('block size %d, end marker done at %d' % (len(data), r.pos))
    out.append('size %d' % len(data))
    code_names = None
    if listing:
        lines, code_names = disassemble(data, code_start, code_end - 1, element_count, h[60] or None, True)
        out.extend('code %s' % line for line in lines)
    framed = set(refs) | set(code_names or ())
    walked = set()
    names_at = {}
    for text, last in entries:
        uses, at = [], last
        while True:
            if at in walked or at + 8 > len(data):
                raise Fault('chain of "%s" reaches %d' % (text, at))
            in_code = code_names is None and code_start <= at <= code_end - 9
            if not (at in framed or in_code):
                raise Fault('chain of "%s" leaves the name references at %d' % (text, at))
            walked.add(at)
            names_at[at] = text
            uses.append(at)
            link, zero = struct.unpack_from('<II', data, at)
            if zero:
                raise Fault('reference at %d of "%s" is not a name reference' % (at, text))
            if link == 0:
                break
            if link >= at:
                raise Fault('chain of "%s" goes forward at %d' % (text, at))
            at = link
        out.append('name "%s" uses %s' % (text, ','.join(str(u) for u in reversed(uses))))
    unchained = [at for at in framed - walked if data[at:at + 8] != bytes(8)]
    if unchained:
        raise Fault('name references outside every chain: %s' % unchained)
    for kind, at, parameter, (index, mode, text, _) in variables:
        entry = '' if parameter is None else ' parameter %d' % parameter
        out.append('%s %s%s index %d mode %d type %s' % (kind, names_at.get(at, '?'), entry, index, mode, text))
    return out


if __name__ == '__main__':
    try:
        main(*sys.argv[1:])
    except Fault as fault:
        print('fault: %s' % fault)
        sys.exit(1)
