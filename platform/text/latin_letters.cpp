#include "platform/text/latin_letters.h"

namespace {

// U+00C0-U+017F; null base: not a letter (multiplication and division signs).
constexpr LatinLetter kLatinLetters[] = {
    {"A", Accent::Grave},  // 00C0 À
    {"A", Accent::Acute},  // 00C1 Á
    {"A", Accent::Circumflex},  // 00C2 Â
    {"A", Accent::Tilde},  // 00C3 Ã
    {"A", Accent::Diaeresis},  // 00C4 Ä
    {"A", Accent::Ring},  // 00C5 Å
    {"AE", Accent::Ligature},  // 00C6 Æ
    {"C", Accent::Cedilla},  // 00C7 Ç
    {"E", Accent::Grave},  // 00C8 È
    {"E", Accent::Acute},  // 00C9 É
    {"E", Accent::Circumflex},  // 00CA Ê
    {"E", Accent::Diaeresis},  // 00CB Ë
    {"I", Accent::Grave},  // 00CC Ì
    {"I", Accent::Acute},  // 00CD Í
    {"I", Accent::Circumflex},  // 00CE Î
    {"I", Accent::Diaeresis},  // 00CF Ï
    {"D", Accent::Stroke},  // 00D0 Ð
    {"N", Accent::Tilde},  // 00D1 Ñ
    {"O", Accent::Grave},  // 00D2 Ò
    {"O", Accent::Acute},  // 00D3 Ó
    {"O", Accent::Circumflex},  // 00D4 Ô
    {"O", Accent::Tilde},  // 00D5 Õ
    {"O", Accent::Diaeresis},  // 00D6 Ö
    {nullptr, Accent::None},  // 00D7
    {"O", Accent::Stroke},  // 00D8 Ø
    {"U", Accent::Grave},  // 00D9 Ù
    {"U", Accent::Acute},  // 00DA Ú
    {"U", Accent::Circumflex},  // 00DB Û
    {"U", Accent::Diaeresis},  // 00DC Ü
    {"Y", Accent::Acute},  // 00DD Ý
    {"", Accent::None},  // 00DE Þ
    {"ss", Accent::Ligature},  // 00DF ß
    {"a", Accent::Grave},  // 00E0 à
    {"a", Accent::Acute},  // 00E1 á
    {"a", Accent::Circumflex},  // 00E2 â
    {"a", Accent::Tilde},  // 00E3 ã
    {"a", Accent::Diaeresis},  // 00E4 ä
    {"a", Accent::Ring},  // 00E5 å
    {"ae", Accent::Ligature},  // 00E6 æ
    {"c", Accent::Cedilla},  // 00E7 ç
    {"e", Accent::Grave},  // 00E8 è
    {"e", Accent::Acute},  // 00E9 é
    {"e", Accent::Circumflex},  // 00EA ê
    {"e", Accent::Diaeresis},  // 00EB ë
    {"i", Accent::Grave},  // 00EC ì
    {"i", Accent::Acute},  // 00ED í
    {"i", Accent::Circumflex},  // 00EE î
    {"i", Accent::Diaeresis},  // 00EF ï
    {"d", Accent::Stroke},  // 00F0 ð
    {"n", Accent::Tilde},  // 00F1 ñ
    {"o", Accent::Grave},  // 00F2 ò
    {"o", Accent::Acute},  // 00F3 ó
    {"o", Accent::Circumflex},  // 00F4 ô
    {"o", Accent::Tilde},  // 00F5 õ
    {"o", Accent::Diaeresis},  // 00F6 ö
    {nullptr, Accent::None},  // 00F7
    {"o", Accent::Stroke},  // 00F8 ø
    {"u", Accent::Grave},  // 00F9 ù
    {"u", Accent::Acute},  // 00FA ú
    {"u", Accent::Circumflex},  // 00FB û
    {"u", Accent::Diaeresis},  // 00FC ü
    {"y", Accent::Acute},  // 00FD ý
    {"", Accent::None},  // 00FE þ
    {"y", Accent::Diaeresis},  // 00FF ÿ
    {"A", Accent::Macron},  // 0100 Ā
    {"a", Accent::Macron},  // 0101 ā
    {"A", Accent::Breve},  // 0102 Ă
    {"a", Accent::Breve},  // 0103 ă
    {"A", Accent::Ogonek},  // 0104 Ą
    {"a", Accent::Ogonek},  // 0105 ą
    {"C", Accent::Acute},  // 0106 Ć
    {"c", Accent::Acute},  // 0107 ć
    {"C", Accent::Circumflex},  // 0108 Ĉ
    {"c", Accent::Circumflex},  // 0109 ĉ
    {"C", Accent::Dot},  // 010A Ċ
    {"c", Accent::Dot},  // 010B ċ
    {"C", Accent::Caron},  // 010C Č
    {"c", Accent::Caron},  // 010D č
    {"D", Accent::Caron},  // 010E Ď
    {"d", Accent::Caron},  // 010F ď
    {"D", Accent::Stroke},  // 0110 Đ
    {"d", Accent::Stroke},  // 0111 đ
    {"E", Accent::Macron},  // 0112 Ē
    {"e", Accent::Macron},  // 0113 ē
    {"E", Accent::Breve},  // 0114 Ĕ
    {"e", Accent::Breve},  // 0115 ĕ
    {"E", Accent::Dot},  // 0116 Ė
    {"e", Accent::Dot},  // 0117 ė
    {"E", Accent::Ogonek},  // 0118 Ę
    {"e", Accent::Ogonek},  // 0119 ę
    {"E", Accent::Caron},  // 011A Ě
    {"e", Accent::Caron},  // 011B ě
    {"G", Accent::Circumflex},  // 011C Ĝ
    {"g", Accent::Circumflex},  // 011D ĝ
    {"G", Accent::Breve},  // 011E Ğ
    {"g", Accent::Breve},  // 011F ğ
    {"G", Accent::Dot},  // 0120 Ġ
    {"g", Accent::Dot},  // 0121 ġ
    {"G", Accent::Cedilla},  // 0122 Ģ
    {"g", Accent::Cedilla},  // 0123 ģ
    {"H", Accent::Circumflex},  // 0124 Ĥ
    {"h", Accent::Circumflex},  // 0125 ĥ
    {"H", Accent::Stroke},  // 0126 Ħ
    {"h", Accent::Stroke},  // 0127 ħ
    {"I", Accent::Tilde},  // 0128 Ĩ
    {"i", Accent::Tilde},  // 0129 ĩ
    {"I", Accent::Macron},  // 012A Ī
    {"i", Accent::Macron},  // 012B ī
    {"I", Accent::Breve},  // 012C Ĭ
    {"i", Accent::Breve},  // 012D ĭ
    {"I", Accent::Ogonek},  // 012E Į
    {"i", Accent::Ogonek},  // 012F į
    {"I", Accent::Dot},  // 0130 İ
    {"i", Accent::Other},  // 0131 ı
    {"IJ", Accent::Ligature},  // 0132 Ĳ
    {"ij", Accent::Ligature},  // 0133 ĳ
    {"J", Accent::Circumflex},  // 0134 Ĵ
    {"j", Accent::Circumflex},  // 0135 ĵ
    {"K", Accent::Cedilla},  // 0136 Ķ
    {"k", Accent::Cedilla},  // 0137 ķ
    {"k", Accent::Other},  // 0138 ĸ
    {"L", Accent::Acute},  // 0139 Ĺ
    {"l", Accent::Acute},  // 013A ĺ
    {"L", Accent::Cedilla},  // 013B Ļ
    {"l", Accent::Cedilla},  // 013C ļ
    {"L", Accent::Caron},  // 013D Ľ
    {"l", Accent::Caron},  // 013E ľ
    {"L", Accent::Other},  // 013F Ŀ
    {"l", Accent::Other},  // 0140 ŀ
    {"L", Accent::Stroke},  // 0141 Ł
    {"l", Accent::Stroke},  // 0142 ł
    {"N", Accent::Acute},  // 0143 Ń
    {"n", Accent::Acute},  // 0144 ń
    {"N", Accent::Cedilla},  // 0145 Ņ
    {"n", Accent::Cedilla},  // 0146 ņ
    {"N", Accent::Caron},  // 0147 Ň
    {"n", Accent::Caron},  // 0148 ň
    {"n", Accent::Other},  // 0149 ŉ
    {"N", Accent::Other},  // 014A Ŋ
    {"n", Accent::Other},  // 014B ŋ
    {"O", Accent::Macron},  // 014C Ō
    {"o", Accent::Macron},  // 014D ō
    {"O", Accent::Breve},  // 014E Ŏ
    {"o", Accent::Breve},  // 014F ŏ
    {"O", Accent::DoubleAcute},  // 0150 Ő
    {"o", Accent::DoubleAcute},  // 0151 ő
    {"OE", Accent::Ligature},  // 0152 Œ
    {"oe", Accent::Ligature},  // 0153 œ
    {"R", Accent::Acute},  // 0154 Ŕ
    {"r", Accent::Acute},  // 0155 ŕ
    {"R", Accent::Cedilla},  // 0156 Ŗ
    {"r", Accent::Cedilla},  // 0157 ŗ
    {"R", Accent::Caron},  // 0158 Ř
    {"r", Accent::Caron},  // 0159 ř
    {"S", Accent::Acute},  // 015A Ś
    {"s", Accent::Acute},  // 015B ś
    {"S", Accent::Circumflex},  // 015C Ŝ
    {"s", Accent::Circumflex},  // 015D ŝ
    {"S", Accent::Cedilla},  // 015E Ş
    {"s", Accent::Cedilla},  // 015F ş
    {"S", Accent::Caron},  // 0160 Š
    {"s", Accent::Caron},  // 0161 š
    {"T", Accent::Cedilla},  // 0162 Ţ
    {"t", Accent::Cedilla},  // 0163 ţ
    {"T", Accent::Caron},  // 0164 Ť
    {"t", Accent::Caron},  // 0165 ť
    {"T", Accent::Stroke},  // 0166 Ŧ
    {"t", Accent::Stroke},  // 0167 ŧ
    {"U", Accent::Tilde},  // 0168 Ũ
    {"u", Accent::Tilde},  // 0169 ũ
    {"U", Accent::Macron},  // 016A Ū
    {"u", Accent::Macron},  // 016B ū
    {"U", Accent::Breve},  // 016C Ŭ
    {"u", Accent::Breve},  // 016D ŭ
    {"U", Accent::Ring},  // 016E Ů
    {"u", Accent::Ring},  // 016F ů
    {"U", Accent::DoubleAcute},  // 0170 Ű
    {"u", Accent::DoubleAcute},  // 0171 ű
    {"U", Accent::Ogonek},  // 0172 Ų
    {"u", Accent::Ogonek},  // 0173 ų
    {"W", Accent::Circumflex},  // 0174 Ŵ
    {"w", Accent::Circumflex},  // 0175 ŵ
    {"Y", Accent::Circumflex},  // 0176 Ŷ
    {"y", Accent::Circumflex},  // 0177 ŷ
    {"Y", Accent::Diaeresis},  // 0178 Ÿ
    {"Z", Accent::Acute},  // 0179 Ź
    {"z", Accent::Acute},  // 017A ź
    {"Z", Accent::Dot},  // 017B Ż
    {"z", Accent::Dot},  // 017C ż
    {"Z", Accent::Caron},  // 017D Ž
    {"z", Accent::Caron},  // 017E ž
    {"s", Accent::Other},  // 017F ſ
};
static_assert(sizeof kLatinLetters / sizeof kLatinLetters[0] == 0x180 - 0xC0);

constexpr LatinLetter kFeminineOrdinal{"a", Accent::Other};
constexpr LatinLetter kMasculineOrdinal{"o", Accent::Other};
constexpr LatinLetter kFHook{"f", Accent::Other};
constexpr LatinLetter kCapitalFHook{"F", Accent::Other};

struct MarkAccent {
    char16_t mark;
    Accent accent;
};

constexpr MarkAccent kMarkAccents[] = {
    {0x0300, Accent::Grave},   {0x0301, Accent::Acute},      {0x0302, Accent::Circumflex},
    {0x0303, Accent::Tilde},   {0x0304, Accent::Macron},     {0x0306, Accent::Breve},
    {0x0307, Accent::Dot},     {0x0308, Accent::Diaeresis},  {0x030A, Accent::Ring},
    {0x030B, Accent::DoubleAcute}, {0x030C, Accent::Caron},  {0x0327, Accent::Cedilla},
    {0x0328, Accent::Ogonek},
};

}  // namespace

const LatinLetter* FindLatinLetter(char16_t unit) {
    if (unit >= 0xC0 && unit < 0x180) {
        const LatinLetter& letter = kLatinLetters[unit - 0xC0];
        return letter.base ? &letter : nullptr;
    }
    switch (unit) {
    case 0xAA: return &kFeminineOrdinal;
    case 0xBA: return &kMasculineOrdinal;
    case 0x191: return &kCapitalFHook;
    case 0x192: return &kFHook;
    default: return nullptr;
    }
}

bool IsCombiningAccent(Accent accent) {
    return accent >= Accent::Acute && accent <= Accent::DoubleAcute;
}

Accent AccentOfMark(char16_t mark) {
    for (const MarkAccent& entry : kMarkAccents)
        if (entry.mark == mark) return entry.accent;
    return Accent::Other;
}
