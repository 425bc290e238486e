#!/usr/bin/env python3
"""Independent decoder of the compiler's stored types and symbol tables.

  decode_types.py decode HEX...   one description per stored type
  decode_types.py build           lines "HEX<TAB>DESCRIPTION" of tables of
                                  its own, in older versions

A description names what a reader rebuilds:
  plain          CODE or CODE:WORD
  array          A CODE [D,...] <ELEMENT> (then fFLAGS when flags are stored)
  assoc array    H<ELEMENT,KEY,VALUE,OPTIONS>
  structure      S CODE {TABLE}
  by name        N CODE (NAME)
  self           self
  value          V CODE:HEX
  TABLE          name|w0,w1|kind|instance,base|B[name/access;...]|M[name@offset/access:TYPE;...]
                 |F[name:A,B,K/access;...]|C[name/access:VALUE;...]
"""
import struct
import sys

REFUSED = {15, 29, 30, 33} | set(range(38, 50))
PLAIN = set(range(0, 13)) | {14, 17, 18, 19, 20, 24, 25, 26, 27, 28, 31, 32, 50, 53, 54, 55, 65, 70, 4128, 16421}


FIXED = {19: 4, 28: 4, 0: 0, 1: 4, 2: 1, 3: 2, 4: 4, 5: 8, 6: 1, 7: 2, 8: 4, 9: 8, 10: 10, 11: 4, 12: 8, 14: 4, 17: 2, 18: 0,
         20: 4, 24: 18, 25: 20, 26: 8, 27: 8, 31: 32, 32: 4, 50: 32, 53: 4, 54: 4, 55: 4, 65: 4, 70: 4,
         4128: 4, 16421: 12}


def numeric_bytes(digits):
    """The fewest bytes whose signed range holds `digits` decimal digits; 18 for 0."""
    if digits == 0:
        return 18
    b = 1
    while 2 ** (8 * b - 1) <= 10 ** digits - 1:
        b += 1
    return b


def word_size(code, word):
    if code == 13:
        return numeric_bytes(word >> 8 & 0xFF) if word else 18
    if code == 19:
        return (word + 1) * 2 if word else 4
    if code == 21:
        return (word + 1) * 2
    if code in (22, 23):
        return word * 2
    if code == 28:
        return word if word else 4
    raise Bad('no size')


class Bad(Exception):
    pass


class Reader:
    def __init__(self, data):
        self.data = data
        self.pos = 0

    def take(self, n):
        if self.pos + n > len(self.data):
            raise Bad('past the end')
        out = self.data[self.pos:self.pos + n]
        self.pos += n
        return out

    def u8(self):
        return self.take(1)[0]

    def u16(self):
        return struct.unpack('<H', self.take(2))[0]

    def u32(self):
        return struct.unpack('<I', self.take(4))[0]

    def name(self):
        units = []
        while True:
            unit = self.u16()
            if unit == 0:
                return bytes(struct.pack('<%dH' % len(units), *units)).decode('utf-16-le')
            units.append(unit)

    def block(self):
        start = self.pos
        length = self.u32()
        if length < 4 or start + length > len(self.data):
            raise Bad('bad block')
        return start + length


def value(r):
    code = r.u16()
    if code == 0:
        return 'V0'
    length = r.u32()
    return 'V%d:%s' % (code, r.take(length).hex())


def array(r, code, prefixed):
    count = r.u8()
    if count > 10:
        raise Bad('dimensions')
    dims = [r.u32() for _ in range(count)]
    element, size = type_desc(r)
    out = 'A%d[%s]<%s>' % (code, ','.join(map(str, dims)), element)
    if prefixed:
        out += 'f%d' % r.u32()
    if code == 4130:
        return out, 4
    for d in dims:
        size *= d
    return out, size


def assoc(r):
    if r.u32() != 1:
        raise Bad('assoc version')
    end = r.block()
    element = type_desc(r)[0]
    key = r.u32()
    default = value(r)
    options = r.u32()
    r.pos = end
    return 'H<%s,%d,%s,%d>' % (element, key, default, options)


def entry(r, version):
    return r.block() if version >= 82 else None


def close(r, end):
    if end is not None:
        r.pos = end


def table(r):
    if r.u16() != 0xA1C1:
        raise Bad('table mark')
    version = r.u16()
    if version < 81:
        raise Bad('version')
    if version >= 82 and r.u16() > 86:
        raise Bad('oldest')
    r.take(8)
    if r.u16() != 0xA2C1:
        raise Bad('header mark')
    end = entry(r, version)
    name = r.name()
    w0, w1 = r.u32(), r.u32()
    kind = r.u16()
    r.u32()
    sizes = [r.u32() for _ in range(10 if version >= 86 else 8 if version >= 85 else 0)]
    close(r, end)
    if r.u16() != 0xA3C1:
        raise Bad('bases mark')
    bases = []
    for _ in range(r.u16()):
        end = entry(r, version)
        bases.append('%s/%d' % (r.name(), r.u8()))
        close(r, end)
    if r.u16() != 0xA4C1:
        raise Bad('members mark')
    members = []
    instance = static = 0
    for _ in range(r.u16()):
        end = entry(r, version)
        member, offset, access = r.name(), r.u32(), r.u8()
        kind_text, size = type_desc(r)
        if access & 0x40:
            static += size or 0
        else:
            instance += size or 0
        extra = {83: 1, 84: 3, 85: 3}.get(version, 4 if version >= 86 else 0)
        offsets = [r.u32() for _ in range(extra)]
        if offsets:
            offset = offsets[0]
        members.append('%s@%d/%d:%s' % (member, offset, access, kind_text))
        close(r, end)
    if r.u16() != 0xA6C1:
        raise Bad('methods mark')
    methods = []
    for _ in range(r.u16()):
        end = entry(r, version)
        method, a, b, k, access = r.name(), r.u32(), r.u32(), r.u32(), r.u8()
        methods.append('%s:%d,%d,%d/%d' % (method, a, b, k, access))
        close(r, end)
    if r.u16() != 0xA5C1:
        raise Bad('constants mark')
    constants = []
    for _ in range(r.u16()):
        end = entry(r, version)
        constant, access = r.name(), r.u8()
        constants.append('%s/%d:%s' % (constant, access, value(r)))
        close(r, end)
    if r.u16() != 0x1C1A:
        raise Bad('end mark')
    sizes_text = '%d,%d' % ((sizes[1], sizes[5]) if sizes else (instance, 0))
    return '%s|%d,%d|%d|%s|B[%s]|M[%s]|F[%s]|C[%s]' % (
        name, w0, w1, kind, sizes_text, ';'.join(bases), ';'.join(members), ';'.join(methods), ';'.join(constants)), (sizes[1] if sizes else instance)


def type_desc(r):
    code = r.u16()
    if code in REFUSED:
        raise Bad('refused code %d' % code)
    if code in PLAIN:
        return str(code), FIXED.get(code, 0)
    if code in (13, 21, 22, 23):
        word = r.u32()
        return '%d:%d' % (code, word), word_size(code, word)
    if code == 16:
        return '19', 4
    if code in (78, 79):
        word = r.u32()
        return '19:%d' % word, word_size(19, word)
    if code == 77:
        word = r.u32()
        return '28:%d' % word, word_size(28, word)
    if code == 110:
        return '18', 0
    if code in (34, 4130):
        return array(r, code, False)
    if code in (35, 36, 4132):
        text, size = table(r)
        return 'S%d{%s}' % (code, text), 4 if code == 4132 else size
    if code == 62:
        return assoc(r), 4
    if code in (37, 4133, 72, 4168):
        return 'N%d(%s)' % (code, r.name()), 12 if code in (37, 4133) else 4
    if code == 4388:
        return 'self', 4
    if code == 87:
        end = r.block()
        inner = r.u16()
        if inner in (34, 4130):
            out = array(r, inner, True)
        elif inner in (36, 4132):
            if r.u32() != 1:
                raise Bad('by-name mark')
            out = 'N%d(%s)' % (inner, r.name()), 4 if inner == 4132 else None
        else:
            raise Bad('inner code %d' % inner)
        r.pos = end
        return out
    raise Bad('unknown code %d' % code)


# Writers of older tables, from the layout alone.
def w16(v):
    return struct.pack('<H', v)


def w32(v):
    return struct.pack('<I', v)


def wname(text):
    return text.encode('utf-16-le') + b'\0\0'


def blocked(version, body):
    return w32(len(body) + 4) + body if version >= 82 else body


def build_table(version, name, members, methods, constants, sizes=None):
    out = w16(0xA1C1) + w16(version) + (w16(82) if version >= 82 else b'') + w32(0) * 2
    header = wname(name) + w32(7) + w32(9) + w16(3) + w32(0)
    if version >= 85:
        inst, base = sizes
        header += b''.join(w32(v) for v in [0, inst, 0, 0, 0, base, 0, 0])
        if version >= 86:
            header += w32(0) * 2
    out += w16(0xA2C1) + blocked(version, header)
    out += w16(0xA3C1) + w16(0)
    out += w16(0xA4C1) + w16(len(members))
    for member, offset, access, type_bytes in members:
        body = wname(member) + w32(999) + bytes([access]) + type_bytes
        extra = {83: 1, 84: 3, 85: 3}.get(version, 4 if version >= 86 else 0)
        body += w32(offset) * extra if extra else b''
        if not extra:
            body = wname(member) + w32(offset) + bytes([access]) + type_bytes
        out += blocked(version, body)
    out += w16(0xA6C1) + w16(len(methods))
    for method, a, b, k, access in methods:
        out += blocked(version, wname(method) + w32(a) + w32(b) + w32(k) + bytes([access]))
    out += w16(0xA5C1) + w16(len(constants))
    for constant, access, code, data in constants:
        out += blocked(version, wname(constant) + bytes([access]) + w16(code) + w32(len(data)) + data)
    return out + w16(0x1C1A)


def build():
    members = [('Nom', 0, 2, w16(78) + w32(10)), ('Age', 22, 2, w16(8)), ('Liste', 26, 2,
               w16(34) + bytes([2]) + w32(3) + w32(4) + w16(13) + w32(0x2606))]
    methods = [('Ouvre', 1, 2, 9 << 16, 2), ('Ferme', 3, 4, 5, 4)]
    constants = [('Max', 2, 8, w32(42)), ('Titre', 2, 18, 'Été'.encode('utf-16-le') + b'\0\0')]
    for version, sizes in [(81, None), (82, None), (83, None), (84, None), (85, (100, 0)), (86, (64, 0))]:
        data = w16(36) + build_table(version, 'Fiche%d' % version, members, methods, constants, sizes)
        print('%s\t%s' % (data.hex(), type_desc(Reader(data))[0]))


def main():
    if sys.argv[1] == 'build':
        build()
        return
    for text in sys.argv[2:]:
        r = Reader(bytes.fromhex(text))
        try:
            out = type_desc(r)[0]
            if r.pos != len(r.data):
                out += ' +%d' % (len(r.data) - r.pos)
        except Bad as e:
            out = 'bad: %s' % e
        print(out)


if __name__ == '__main__':
    main()
