#!/usr/bin/env python3
"""Builds the compiler's plain message block from its readable table.

  build_message_block.py TABLE OUTPUT.cpp

Block: a table of u16 text lengths, one per record, then the records back to
back in ascending order of id: byte b0, byte b1, the text in code page 1252,
a zero byte; id = (255 * b0 + b1 - 256) mod 65536. The first record is the
START marker (id 0), the last the STOP marker (b0 = b1 = 255, length 0); the
record before it carries one more zero byte, counted in its length.
"""
import sys

START = 'DRAVIX RES BLOC ANSI START'
STOP = 'DRAVIX RES BLOC ANSI STOP'


def read_table(path):
    texts = {}
    for number, line in enumerate(open(path, encoding='utf-8'), 1):
        line = line.rstrip('\n')
        if not line or line.startswith('#'):
            continue
        ident, sep, text = line.partition('\t')
        if not sep or not ident.isdigit():
            sys.exit('%s:%d: expected "number<TAB>text"' % (path, number))
        ident = int(ident)
        if ident in texts or not 0 < ident < 65024:
            sys.exit('%s:%d: bad or repeated number %d' % (path, number, ident))
        texts[ident] = text.encode('cp1252')
    return texts


def id_bytes(ident):
    b0, b1 = divmod(ident + 256, 255)
    return b0, b1


def build(texts):
    records = [((1, 1), START.encode('cp1252'))]
    records += [(id_bytes(i), texts[i]) for i in sorted(texts)]
    records.append(((255, 255), STOP.encode('cp1252')))
    lengths, data = [], bytearray()
    for n, ((b0, b1), text) in enumerate(records):
        last = n == len(records) - 1
        before_last = n == len(records) - 2
        data += bytes([b0, b1]) + text + b'\0' + (b'\0' if before_last else b'')
        lengths.append(0 if last else len(text) + (1 if before_last else 0))
    if len(data) > 0xFFFF:
        sys.exit('message block above 64 KB: record offsets would wrap')
    return lengths, bytes(data)


def main(table, output):
    lengths, data = build(read_table(table))
    with open(output, 'w', encoding='ascii') as out:
        out.write('// Generated from compiler_messages.txt by build_message_block.py.\n')
        out.write('#include "compiler/messages/message_block.h"\n\nnamespace compiler {\n\n')
        out.write('const uint32_t kMessageRecordCount = %d;\n' % len(lengths))
        out.write('const uint16_t kMessageLengths[] = {\n')
        for i in range(0, len(lengths), 12):
            out.write('    ' + ', '.join(str(v) for v in lengths[i:i + 12]) + ',\n')
        out.write('};\nconst uint8_t kMessageRecords[] = {\n')
        for i in range(0, len(data), 16):
            out.write('    ' + ', '.join('0x%02x' % b for b in data[i:i + 16]) + ',\n')
        out.write('};\nconst uint32_t kMessageRecordBytes = sizeof(kMessageRecords);\n\n}  // namespace compiler\n')


if __name__ == '__main__':
    main(*sys.argv[1:])
