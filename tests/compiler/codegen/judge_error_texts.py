#!/usr/bin/env python3
"""Judges the compiler's formatted error texts.

  judge_error_texts.py [MESSAGES] < DUMP

MESSAGES is the readable message table (number, tab, text), by default
compiler/messages/compiler_messages.txt under RAZORA_SOURCE; DUMP has one
line per error code: code, severity, message id and the formatted text, tab
separated, made with the inserts "[1]", "[2]"... for %N and N * 111 for
%N!d!. Each text is formatted again here and compared; severities are
checked against the lists of information and warning codes.
"""
import os
import re
import sys

INFORMATION = {37, 64, 65, 138, 207, 208, 302, 411, 412, 413, 551, 837, 838, 2101, 2102, 2103, 2104, 2108}
WARNING = {12, 18, 36, 48, 49, 51, 52, 124, 125, 127, 129, 142, 307, 309, 415, 516, 542, 546, 550, 821, 826,
           834, 853, 855, 856, 1040, 1041, 1042, 1043, 2110}


def expected(text):
    text = re.sub(r'%(\d)!d!', lambda m: str(int(m.group(1)) * 111), text)
    return re.sub(r'%(\d)', lambda m: '[%s]' % m.group(1), text)


def main(messages=None):
    if messages is None:
        messages = os.path.join(os.environ.get('RAZORA_SOURCE', '.'), 'compiler/messages/compiler_messages.txt')
    texts = {}
    for line in open(messages, encoding='utf-8'):
        line = line.rstrip('\n')
        if line and not line.startswith('#'):
            number, _, text = line.partition('\t')
            texts[int(number)] = text
    faults, count = [], 0
    for line in sys.stdin.buffer.read().decode('utf-8').splitlines():
        code, severity, ident, text = line.split('\t', 3)
        code, severity, ident = int(code), int(severity), int(ident)
        count += 1
        want = 0 if code in INFORMATION else 1 if code in WARNING else 2
        if severity != want:
            faults.append('code %d: severity %d, expected %d' % (code, severity, want))
        if ident not in texts:
            faults.append('code %d: message %d has no text' % (code, ident))
        elif text != expected(texts[ident]):
            faults.append('code %d: %r, expected %r' % (code, text, expected(texts[ident])))
    print('\n'.join(faults) if faults else 'ok %d' % count)


if __name__ == '__main__':
    main(*sys.argv[1:2])
