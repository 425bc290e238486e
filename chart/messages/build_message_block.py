#!/usr/bin/env python3
"""Builds the chart component's plain message block from its readable table.

  build_message_block.py TABLE OUTPUT.cpp

Block: records back to back in ascending order of id: byte b0, byte b1, the
text in code page 1252, a zero byte; id = (255 * b0 + b1 - 256) mod 65536.
The first record is the START marker (bytes 1, 1: id 0), the last the STOP
marker (bytes 255, 255). Before it, a table of u16 lengths, one per record:
0, then the text length of each record but the last, so that record i
starts 3 bytes plus lengths[i] after record i - 1.
"""
import sys

START = b'DRAVIX RES BLOC ANSI START'
STOP = b'DRAVIX RES BLOC ANSI STOP'


def read_table(path):
    texts = {}
    for number, line in enumerate(open(path, encoding='utf-8'), 1):
        line = line.rstrip('\n')
        if not line or line.startswith('#'):
            continue
        ident, sep, text = line.partition('\t')
        if not sep or not ident.isdigit() or int(ident) in texts or not 0 < int(ident) < 65024:
            sys.exit('%s:%d: expected a new "number<TAB>text"' % (path, number))
        texts[int(ident)] = text.replace('\\n', '\n').encode('cp1252')
    return texts


def build(texts):
    records = [(bytes([1, 1]), START)]
    records += [(bytes(divmod(i + 256, 255)), texts[i]) for i in sorted(texts)]
    records.append((bytes([255, 255]), STOP))
    data = b''.join(ident + text + b'\0' for ident, text in records)
    if len(data) > 0xFFFF:
        sys.exit('message block above 64 KB: record offsets would wrap')
    return [0] + [len(text) for _, text in records[:-1]], data


def main(table, output):
    lengths, data = build(read_table(table))
    rows = [', '.join('0x%02X' % b for b in data[i:i + 16]) for i in range(0, len(data), 16)]
    with open(output, 'w', encoding='ascii') as out:
        out.write('// Generated from chart_messages.txt by build_message_block.py.\n')
        out.write('#include "chart/messages/message_block.h"\n\nnamespace chart {\n\n')
        out.write('const uint32_t kMessageRecordCount = %d;\n' % len(lengths))
        out.write('const uint16_t kMessageLengths[] = {%s};\n' % ', '.join(map(str, lengths)))
        out.write('const uint8_t kMessageRecords[] = {\n    %s,\n};\n' % ',\n    '.join(rows))
        out.write('const uint32_t kMessageRecordBytes = sizeof kMessageRecords;\n\n}  // namespace chart\n')


main(*sys.argv[1:3])
