// Date texts to and from simple letter masks: "AAAA"/"YYYY" the year,
// "AA"/"YY" its last two digits, "MM" the month, "JJ"/"DD" the day (letters
// in either case), any other character a literal.
#pragma once

namespace datetime {

// Writes the masked text into `out` (`size` units with the terminator);
// 0 when it does not fit (the text is then cut and terminated).
int bDateTextToMasked(const char16_t* date, const char16_t* mask, char16_t* out, int size);

// Reads year, month and day from a masked text into `date` (9 units); two-digit
// years above 50 are 19xx, the others 20xx. 0 unless all three are found.
// The characters are copied as they are, not checked as a date.
int bMaskedToDateText(const char16_t* text, const char16_t* mask, char16_t* date);

}  // namespace datetime
