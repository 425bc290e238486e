"""Disassembles the code of a code block: one line per instruction, from an
opcode table written from the byte-code description, with the operand
layout of every opcode. Faults on an unknown opcode, an instruction that
runs past the code, a jump that lands off an instruction start, an
opcode-80 index at or above the element-reference count, and (through the
caller) a name reference outside its chain.

Returns and GOTOs follow the procedure's rules when the caller gives the
end code's place (header offset 60, 0 read as none): without an end code
a return is the pending form, 05 then 14 with a displacement of 0, or 06
with a 32-bit 0; before the end code no 05 or 06 is left (FIN: rewrote
them into 55 14 and 14) and the end code starts an instruction. A GOTO's
second operand is counted from its first operand + 8 and lands on an
instruction, 78 with a first operand of 0, 79 with the number of loops it
leaves. Bare code (no block) is read without these rules.

Operand kinds: u8, u16, u32, rel (a signed 32-bit jump displacement counted
from its own end), name (an 8-byte name reference), typed (the 4B constant),
two (the sub-operation of opcode 7), table (7, 50: a count, then count + 1
slot offsets from the table's start), ref (u16 element-reference index),
type225 (a type word and what follows it).
"""
import struct


class Fault(Exception):
    pass


# opcode -> (name, operand kinds)
OPCODES = {
    0x07: ('op7', ('two',)),
    0x0B: ('empty', ()),
    0x14: ('jump', ('rel',)),
    0x15: ('jump-if-false', ('rel',)),
    0x16: ('is-null', ()),
    0x17: ('is-null-jump', ('rel',)),
    0x1B: ('op27', ('sel27',)),
    0x2A: ('and', ()), 0x2B: ('or', ()), 0x2C: ('negate', ()),
    0x2D: ('add', ()), 0x2E: ('subtract', ()), 0x2F: ('multiply', ()), 0x30: ('divide', ()),
    0x31: ('ne', ()), 0x32: ('lt', ()), 0x33: ('le', ()), 0x34: ('eq', ()), 0x35: ('ge', ()), 0x36: ('gt', ()),
    0x37: ('modulo', ()), 0x38: ('almost-eq', ()), 0x39: ('not', ()),
    0x41: ('not-null', ()),
    0x42: ('not-null-jump', ('rel',)),
    0x46: ('drop', ()),
    0x49: ('int-modulo', ()),
    0x4B: ('typed', ('typed',)),
    0x50: ('element', ('ref',)),
    0x62: ('to-type', ('u16',)),
    0x7F: ('starts-with', ()),
    0x85: ('flexible-eq', ()),
    0x86: ('int-add', ()), 0x87: ('int-subtract', ()), 0x88: ('int-multiply', ()), 0x89: ('int-divide', ()),
    0x8A: ('real-add', ()), 0x8B: ('real-subtract', ()), 0x8C: ('real-multiply', ()), 0x8D: ('real-divide', ()),
    0x8E: ('int-ne', ()), 0x8F: ('int-lt', ()), 0x90: ('int-le', ()), 0x91: ('int-eq', ()), 0x92: ('int-ge', ()),
    0x93: ('int-gt', ()),
    0x94: ('real-ne', ()), 0x95: ('real-lt', ()), 0x96: ('real-le', ()), 0x97: ('real-eq', ()), 0x98: ('real-ge', ()),
    0x99: ('real-gt', ()),
    0x9C: ('jump-if-boolean-false', ('rel',)),
    0xA1: ('jump-if-boolean-true', ('rel',)),
    0xA3: ('integer', ('u32',)),
    0xA4: ('bool-and', ()), 0xA5: ('bool-or', ()), 0xA6: ('bool-not', ()),
    0xA7: ('str-ne', ()), 0xA8: ('str-lt', ()), 0xA9: ('str-le', ()), 0xAA: ('str-eq', ()), 0xAB: ('str-ge', ()),
    0xAC: ('str-gt', ()), 0xAD: ('str-concat', ()), 0xAE: ('str-almost-eq', ()), 0xAF: ('str-flexible-eq', ()),
    0xCA: ('str-starts-with', ()),
    0xE0: ('text', ('name',)),
    0xE1: ('allocate', ('type225',)),
    0xF1: ('interval', ('u8', 'u8')),
    0xF6: ('duplicate', ('u8',)),
    0xF7: ('in-list', ('u32',)),
}

# Access-path opcodes: reading, storing, updating and addressing what a path names.
OPCODES.update({
    0x01: ('special', ('u8',)),
    0x0C: ('add-to', ()), 0x0D: ('subtract-from', ()),
    0x0E: ('member', ('name',)),
    0x0F: ('sub-element', ('name',)),
    0x10: ('element-member', ('name',)),
    0x11: ('member-value', ('name',)),
    0x13: ('class-member', ('name', 'name')),
    0x18: ('indirection', ()),
    0x19: ('local-ref', ('u16',)),
    0x1A: ('global', ('u16',)),
    0x1C: ('control', ()),
    0x1D: ('global-7', ('u16',)),
    0x21: ('property', ('u16',)),
    0x22: ('index-ref', ('u8',)),
    0x23: ('substring-ref', ('u8',)),
    0x24: ('value', ()),
    0x25: ('store', ()),
    0x26: ('increment', ()), 0x27: ('decrement', ()),
    0x3A: ('control-child', ()),
    0x3B: ('this', ()),
    0x3C: ('program-text', ('u8', 'u32', 'u32', 'u32')),
    0x3D: ('global-76', ('u8', 'u16')),
    0x45: ('named', ('u8', 'name')),
    0x48: ('address', ()),
    0x4D: ('element-name', ('u8', 'name')),
    0x52: ('property-store', ('u16',)),
    0x58: ('counter', ('u32',)),
    0x5C: ('builtin-variable', ('u8', 'u16', 'u16')),
    0x5D: ('member-read', ('member',)),
    0x5E: ('member-store', ('member',)),
    0x5F: ('element-storage', ('u16',)),
    0x60: ('substring', ('u8',)), 0x61: ('substring-store', ('u8',)),
    0x75: ('parent', ()),
    0x80: ('class-value', ()),
    0x9D: ('local', ('u16',)), 0x9E: ('local-store', ('u16',)),
    0x9F: ('local-increment', ('u16',)), 0xA0: ('local-decrement', ('u16',)),
    0xA2: ('local-int', ('u16',)),
    0xD5: ('local-real', ('u16',)), 0xD6: ('local-currency', ('u16',)), 0xD7: ('local-string', ('u16',)),
    0xD8: ('int-increment', ('u16',)), 0xD9: ('real-increment', ('u16',)), 0xDA: ('currency-increment', ('u16',)),
    0xDB: ('int-decrement', ('u16',)), 0xDC: ('real-decrement', ('u16',)), 0xDD: ('currency-decrement', ('u16',)),
    0xDF: ('local-control', ('u16',)),
    0xEA: ('index-value', ('u8',)), 0xEB: ('index-store', ('u8',)), 0xEC: ('indices', ('u8',)),
    0xEF: ('object', ('sel239',)),
})

# Statement opcodes: variable creation, procedure exits, handlers, loops, GOTO and the simple statements.
OPCODES.update({
    0x03: ('store-parameter', ('u16',)),
    0x04: ('skip-if-passed', ('rel',)),
    0x05: ('return-value', ('pending5',)),
    0x06: ('return', ('early',)),
    0x28: ('int-add-to', ()), 0x29: ('real-add-to', ()),
    0x3F: ('release', ()),
    0x55: ('set-result', ()),
    0x59: ('loop', ('loop59',)),
    0x63: ('create-local', ('u16',)), 0x64: ('create-global', ('u16',)),
    0x65: ('create-object-local', ('u16',)), 0x66: ('create-object-global', ('u16',)),
    0x67: ('create-array-local', ('u16', 'u8')), 0x68: ('create-array-global', ('u16', 'u8')),
    0x70: ('step', ('rel',)), 0x76: ('leave-loop', ('rel',)), 0x77: ('real-step', ('rel',)),
    # The second operand of a GOTO counts from the end of both operands.
    0x78: ('goto', ('loops', 'rel')), 0x79: ('goto-leaving', ('loops', 'rel')),
    0x9A: ('local-copy', ('u16', 'u16')),
    0x1E: ('handler', ('sel30',)),
    0xF0: ('stop', ('sel240',)),
    0xF9: ('exchange', ()),
    0xFE: ('target', ('u32', 'rel')),
})

# Call opcodes: every call ends with its 32-bit access-flags word. An argument list is 0B (empty), the
# arguments, then 163 (integer) with their count.
OPCODES.update({
    0x12: ('method-by-name', ('name', 'u32', 'u32')),
    0x20: ('builtin-call', ('u8', 'u16', 'u8', 'u8', 'u32')),
    0x3E: ('class-name', ('name',)),
    0x44: ('class-method', ('name', 'name')),
    0x51: ('call', ('u32', 'u32')),
    0x5B: ('variable-ref', ('u32', 'u32', 'u32', 'name', 'u8', 'u32', 'u32', 'u32', 'u32', 'u32', 'u32', 'u32')),
    0x69: ('variable-by-name', ('name', 'u32', 'u32', 'u32', 'u32', 'u32', 'u32', 'u32', 'u32')),
    0xE7: ('external-member', ('u32', 'u32', 'u32', 'u32')),
})

# Opcode 30's first byte: protected blocks and handler code.
SELECT_30 = {0: ('protect', ('codeoffset',)), 1: ('arm-handler', ('rel',)), 2: ('arm-handler-2', ('rel',)),
             3: ('end-protect', ()), 4: ('exception-code', ()), 5: ('end-exception-code', ()), 6: ('raise-again', ()),
             7: ('error-code', ()), 8: ('end-error-code', ())}
# Opcode 240's first byte: STOP and the conditional stop.
SELECT_240 = {0: ('now', ()), 1: ('if', ('rel',)), 2: ('if-end', ())}
# Opcode 89's kind bytes: a local counter by name, a local integer or real by index; end and step kind 2
# (an enclosing loop's counter) add a depth distance.
LOOP_COUNTERS = {1: (), 2: ('name',), 3: ('u16',), 4: ('u16',)}

# Opcode 244's first byte: the traversals' start operations (forward, then from the end), their next operations
# and the array form's CONTINUE.
SELECT_244 = {}
for name, codes, kinds in (
        ('file', (0x00, 0x08), ('rel',)),
        ('file-condition', (0x01, 0x1D), ('rel',)), ('file-key-condition', (0x02, 0x1E), ('rel',)),
        ('file-equal', (0x06, 0x09), ('rel',)), ('file-starts-with', (0x25, 0x26), ('rel',)),
        ('file-at-most', (0x04, 0x20), ('rel',)), ('file-at-least', (0x03, 0x1F), ('rel',)),
        ('file-between', (0x05, 0x21), ('rel',)),
        ('elements', (0x0A, 0x0E), ('rel', 'u16')), ('elements-filtered', (0x27, 0x28), ('rel', 'u16')),
        ('elements-keys', (0x18, 0x1C), ('rel', 'u16', 'u16')),
        ('elements-keys-filtered', (0x29, 0x2A), ('rel', 'u16', 'u16')),
        ('elements-store', (0x0B, 0x0C), ('rel',)), ('pieces', (0x15, 0x16), ('rel',)),
        ('positions', (0x19, 0x1A), ('rel',)), ('rows', (0x2C,), ('rel', 'u8', 'name', 'name'))):
    for code, direction in zip(codes, ('', '-from-end')):
        SELECT_244[code] = (name + direction, kinds)
for code, name in ((0x07, 'next-record'), (0x14, 'next-element'), (0x2B, 'continue-elements'),
                   (0x0D, 'next-stored'), (0x17, 'next-piece'), (0x1B, 'next-position'), (0x2D, 'next-row')):
    SELECT_244[code] = (name, ('rel',))
OPCODES[0xF4] = ('traverse', ('sel244',))

# Opcode 27's first byte: 2 an Automation object, 6 the current object, 7 and 8 a store and a read of n indices.
SELECT_27 = {2: ('automation', ()), 6: ('current', ()), 7: ('indexed-store', ('u8',)), 8: ('indexed', ('u8',))}
# Opcode 239's first byte: 1 a method object by name, 2 the caller, 3 the object itself.
SELECT_239 = {1: ('method', ('name',)), 2: ('caller', ()), 3: ('self', ())}
SELECT_27.update({0: ('create-automation-global', ('u16',)), 1: ('create-automation-local', ('u16',))})
# The Automation member of a call (4 or 5: the mode byte of its caller) and its store.
SELECT_27.update({4: ('member', ('name',)), 5: ('member-read', ('name',)), 9: ('member-store', ('name',))})

# Condition-mode compare-and-jump opcodes: each takes the displacement its caller appends.
CONDITION_JUMPS = {
    0xB0: 'and-jump', 0xB1: 'or-jump', 0xB2: 'not-jump', 0xB3: 'bool-and-jump', 0xB4: 'bool-or-jump',
    0xB5: 'bool-not-jump', 0xB6: 'str-ne-jump', 0xB7: 'str-lt-jump', 0xB8: 'str-le-jump', 0xB9: 'str-eq-jump',
    0xBA: 'str-ge-jump', 0xBB: 'str-gt-jump', 0xBC: 'str-almost-eq-jump', 0xBD: 'str-flexible-eq-jump',
    0xBE: 'int-ne-jump', 0xBF: 'int-lt-jump', 0xC0: 'int-le-jump', 0xC1: 'int-eq-jump', 0xC2: 'int-ge-jump',
    0xC3: 'int-gt-jump', 0xC4: 'real-ne-jump', 0xC5: 'real-lt-jump', 0xC6: 'real-le-jump', 0xC7: 'real-eq-jump',
    0xC8: 'real-ge-jump', 0xC9: 'real-gt-jump', 0xCB: 'str-starts-with-jump', 0xCC: 'ne-jump', 0xCD: 'lt-jump',
    0xCE: 'le-jump', 0xCF: 'eq-jump', 0xD0: 'ge-jump', 0xD1: 'gt-jump', 0xD2: 'almost-eq-jump',
    0xD3: 'flexible-eq-jump', 0xD4: 'starts-with-jump',
}
for code, name in CONDITION_JUMPS.items():
    OPCODES[code] = (name, ('rel',))

# Sub-operations of opcode 7 -> (name, operand kinds).
TWO_BYTE = {
    0: ('vx-key', ()),
    1: ('vx-key-of', ()),
    4: ('make-array', ('u32',)),
    14: ('placeholder-14', ('u32',)),
    21: ('array-plus-string', ()),
    22: ('extract-three', ()),
    23: ('extract-two', ()),
    34: ('raise', ('name',)),
    35: ('raise-run-time', ('name',)),
    50: ('choice', ('table',)),
    16: ('procedure-address', ('name',)),
    24: ('parent-store', ()),
    40: ('parameter', ()), 41: ('parameter-ref', ()), 42: ('parameter-property', ('u16',)),
    43: ('parameters', ('u16',)), 44: ('parameters-from', ('u16',)), 45: ('parameters-to', ('u16',)),
    46: ('parameters-range', ('u16',)), 47: ('parameters-range-6', ('u16',)), 48: ('parameters-6', ('u16',)),
    49: ('parameter-store', ()),
    51: ('placeholder-51', ('u32',)),
    20: ('add-to-extra', ()), 28: ('combine-to', ()),
    31: ('counter-start', ('name',)), 32: ('counter-test', ('rel',)), 33: ('counter-test-step', ('rel',)),
    38: ('create-assoc-local', ('u16',)), 39: ('create-assoc-global', ('u16',)),
}

NUMERIC_TYPE, BYTE_STRING_TYPE, PLAIN_BYTES, NUMERIC_BYTES = 13, 28, 10, 18


class Listing:
    def __init__(self, data, start, end, references, end_code=None, rules=False):
        self.data, self.start, self.end, self.references = data, start, end, references
        self.rules = rules
        self.end_code = None if end_code is None else start + end_code
        self.pos = start
        self.lines, self.starts, self.targets, self.names = [], set(), [], []

    def take(self, fmt):
        size = struct.calcsize('<' + fmt)
        if self.pos + size > self.end:
            raise Fault('instruction at %d runs past the code' % self.here)
        value = struct.unpack_from('<' + fmt, self.data, self.pos)
        self.pos += size
        return value if len(value) > 1 else value[0]

    def operand(self, kind):
        if kind == 'u8':
            return '%d' % self.take('B')
        if kind == 'u16':
            return '%d' % self.take('H')
        if kind == 'u32':
            return '%d' % self.take('I')
        if kind == 'rel':
            displacement = self.take('i')
            target = self.pos + displacement
            self.targets.append((self.here, target))
            return '-> %d' % (target - self.start)
        if kind == 'name':
            at = self.pos
            link, zero = self.take('II')
            if zero:
                raise Fault('name reference at %d: second word %d' % (at, zero))
            self.names.append(at)
            return 'name@%d' % (at - self.start)
        if kind == 'ref':
            index = self.take('H')
            if index >= self.references:
                raise Fault('element index %d at %d, %d references' % (index, self.here, self.references))
            return 'ref %d' % index
        if kind == 'typed':
            code, word = self.take('HH')
            if code & 0xFF == NUMERIC_TYPE and word == 0:
                payload = bytes(self.take('B' * NUMERIC_BYTES))
            elif code & 0xFF == BYTE_STRING_TYPE and word == 0:
                length = self.take('I')
                payload = bytes(self.take('B' * length)) if length else b''
            else:
                payload = bytes(self.take('B' * PLAIN_BYTES))
            return 'type %04X %d %s' % (code, word, payload.hex())
        if kind == 'two':
            second = self.take('B')
            if second not in TWO_BYTE:
                raise Fault('unknown opcode 7, %d at %d' % (second, self.here))
            name, kinds = TWO_BYTE[second]
            return ' '.join([name] + [self.operand(k) for k in kinds])
        if kind in ('sel27', 'sel239', 'sel30', 'sel240', 'sel244'):
            table = {'sel27': SELECT_27, 'sel239': SELECT_239, 'sel30': SELECT_30, 'sel240': SELECT_240,
                     'sel244': SELECT_244}[kind]
            first = self.take('B')
            if first not in table:
                raise Fault('unknown form %d at %d' % (first, self.here))
            name, kinds = table[first]
            return ' '.join([name] + [self.operand(k) for k in kinds])
        if kind == 'member':
            form = self.take('B')
            offsets = [self.take('I') for _ in range(5)]
            code, word, zero = self.take('HII')
            return 'form %d offset %d type %d %d %d' % (form, offsets[0], code, word, zero)
        if kind == 'table':
            count = self.take('I')
            table = self.pos
            slots = [self.take('I') for _ in range(count + 1)]
            for slot in slots:
                if slot:
                    self.targets.append((self.here, table + slot))
            return '%d [%s]' % (count, ' '.join('-> %d' % (table + s - self.start) if s else '0' for s in slots))
        if kind == 'early':
            self.check_return()
            # A return written before FIN: keeps a zero operand FIN: would have rewritten.
            zero = self.pos + 4 <= self.end and self.data[self.pos:self.pos + 4] == bytes(4)
            if self.rules and self.end_code is None and not zero:
                raise Fault('pending return at %d without its 32-bit 0' % self.here)
            if zero and (not self.rules or self.end_code is None):
                self.pos += 4
                return 'early'
            return ''
        if kind == 'pending5':
            self.check_return()
            if self.rules and self.end_code is None and self.data[self.pos:self.pos + 5] != b'\x14\0\0\0\0':
                raise Fault('pending return with value at %d is not followed by 14 and 0' % self.here)
            return ''
        if kind == 'loops':
            loops = self.take('I')
            if (self.data[self.here] == 0x78) != (loops == 0):
                raise Fault('GOTO at %d: opcode %02X leaves %d loops' % (self.here, self.data[self.here], loops))
            return '%d' % loops
        if kind == 'codeoffset':
            offset = self.take('I')
            self.targets.append((self.here, self.start + offset))
            return '-> %d' % offset
        if kind == 'loop59':
            counter, end, step = self.take('BBB')
            if counter not in LOOP_COUNTERS or end not in (1, 2, 3) or step not in (1, 2, 3):
                raise Fault('loop kinds %d %d %d at %d' % (counter, end, step, self.here))
            parts = ['%d %d %d' % (counter, end, step)] + [self.operand(k) for k in LOOP_COUNTERS[counter]]
            parts += ['depth %s' % self.operand('u32') for kind_byte in (end, step) if kind_byte == 2]
            return ' '.join(parts + [self.operand('rel')])
        if kind == 'type225':
            word = self.take('H')
            return 'type %d %s' % (word, self.operand('name'))
        raise Fault('operand kind %s' % kind)

    def check_return(self):
        if self.end_code is not None and self.here < self.end_code:
            raise Fault('return at %d before the end code was not rewritten' % self.here)

    def run(self):
        while self.pos < self.end:
            self.here = self.pos
            self.starts.add(self.pos)
            opcode = self.take('B')
            if opcode not in OPCODES:
                raise Fault('unknown opcode %d at %d' % (opcode, self.here))
            name, kinds = OPCODES[opcode]
            parts = [self.operand(k) for k in kinds]
            self.lines.append('%5d %s' % (self.here - self.start, ' '.join([name] + [p for p in parts if p])))
        ends = self.starts | {self.end}
        if self.end_code is not None and self.end_code not in ends:
            raise Fault('end code at %d is not an instruction' % (self.end_code - self.start))
        for at, target in self.targets:
            if target not in ends:
                raise Fault('jump at %d lands at %d, off an instruction' % (at, target))
        return self.lines


def disassemble(data, start, end, references, end_code=None, rules=False):
    """The listing lines and the offsets of the code's name references.
    With `rules` the returns follow the end code at `end_code` (from the
    first code byte; None when there is none)."""
    listing = Listing(data, start, end, references, end_code, rules)
    return listing.run(), listing.names


if __name__ == '__main__':
    # Bare code on standard input (no block around it, so no reference count): its listing, or the fault.
    import sys
    code = sys.stdin.buffer.read()
    try:
        lines, _ = disassemble(code, 0, len(code), 1 << 16)
    except Fault as fault:
        print('fault: %s' % fault)
        sys.exit(1)
    print('\n'.join(lines))
