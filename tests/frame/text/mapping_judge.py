"""Expected table mappings of the codes 0-255, built from Python's cp1252
codec and Unicode data. Prints one line per mode, case direction and code:
"mode upper code result", with result -1 for a dropped code."""
import unicodedata

UNDEFINED = {0x81, 0x8D, 0x8F, 0x90, 0x9D}


def char_of(code):
    return chr(code) if code in UNDEFINED else bytes([code]).decode("cp1252")


def code_of(ch):
    if len(ch) != 1:
        return None
    if ord(ch) in UNDEFINED:
        return ord(ch)
    try:
        return ch.encode("cp1252")[0]
    except UnicodeEncodeError:
        return None


def cased(code, upper):
    ch = char_of(code)
    mapped = code_of(ch.upper() if upper else ch.lower())
    return code if mapped is None else mapped


def accent_free(code):
    ch = char_of(code)
    if ch in "\u00d8\u00f8":  # the stroke does not decompose
        return code_of("O" if ch == "\u00d8" else "o")
    base = unicodedata.normalize("NFD", ch)
    if len(base) > 1 and all(unicodedata.combining(c) for c in base[1:]):
        mapped = code_of(base[0])
        if mapped is not None:
            return mapped
    return code


# Codes that are never dropped: digits, letters and the listed symbols.
KEPT = set(range(0x30, 0x3A)) | set(range(0x41, 0x5B)) | set(range(0x61, 0x7B))
KEPT |= {0x00, 0x83, 0x8A, 0x8C, 0x8E, 0x99, 0x9A, 0x9C, 0x9E, 0x9F, 0xAA, 0xB2, 0xB3, 0xB9, 0xBA}
KEPT |= set(range(0xBC, 0x100)) - {0xBF, 0xD7, 0xF7}


def main():
    for mode in range(8):
        for upper in (0, 1):
            for code in range(256):
                result = code
                if mode & 4 and code not in KEPT:
                    result = -1
                else:
                    if mode & 2:
                        result = accent_free(result)
                    if mode & 1:
                        result = cased(result, upper)
                print(mode, upper, code, result)


main()
