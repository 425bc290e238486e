/*
 * Writes a date text of year, month and day (4, 2 and 2 characters) through a letter mask, and
 * reads masked text back into that form. A or Y marks the year, M the month, J or D the day, in
 * either case, and HasRun recognises them for both directions. Writing appends date parts and
 * literal mask characters until the buffer is full. Reading steps through mask and text together,
 * notes where the parts lie, and joins them at the end.
 */
#include "values/datetime/date_letter_mask.h"

#include "frame/text/text_copy.h"
#include "platform/text/number_text.h"
#include "values/datetime/digit_fields.h"

namespace datetime {
namespace {

char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }

// True when the mask at `at` holds `count` times one of the two letters.
bool HasRun(const char16_t* mask, int at, int count, char16_t letter, char16_t other = 0) {
    char16_t first = Upper(mask[at]);
    if (first != letter && (other == 0 || first != other)) return false;
    // A run repeats its first letter, so "AY" is not one. The mask's terminator differs from that
    // letter and ends the scan before anything past it is read.
    for (int i = 1; i < count; ++i)
        if (Upper(mask[at + i]) != first) return false;
    return true;
}

// Keeps the buffer terminated after every character and always holds one place back for the
// terminator. Text that does not fit is cut, and Fits then stays false.
class MaskedOutput {
public:
    MaskedOutput(char16_t* out, int size) : out_(out), size_(size) {
        if (size_ > 0) out_[0] = 0;
    }
    void Append(const char16_t* from, int count) {
        for (int i = 0; i < count && from[i] != 0; ++i) {
            if (length_ + 1 >= size_) {
                fits_ = false;
                return;
            }
            out_[length_++] = from[i];
            out_[length_] = 0;
        }
    }
    bool Fits() const { return fits_; }

private:
    char16_t* out_;
    int size_;
    int length_ = 0;
    bool fits_ = true;
};

}  // namespace

int bDateTextToMasked(const char16_t* date, const char16_t* mask, char16_t* out, int size) {
    MaskedOutput output(out, size);
    if (size <= 0) return 0;
    if (date == nullptr) date = u"";
    if (mask == nullptr) mask = u"";
    int dateLength = frame::nTextLengthMax(date, 8);
    // Date characters [from, from + count) that the date text holds.
    auto part = [&](int from, int count) { output.Append(date + (from < dateLength ? from : dateLength), count); };
    for (int at = 0; mask[at] != 0 && output.Fits();) {
        // Four letters are tried before two; otherwise AAAA would print the short year twice. With
        // "JJ/MM/AAAA", 20240115 becomes 15/01/2024.
        if (HasRun(mask, at, 4, u'A', u'Y')) {
            part(0, 4);
            at += 4;
        } else if (HasRun(mask, at, 2, u'A', u'Y')) {
            part(2, 2);
            at += 2;
        } else if (HasRun(mask, at, 2, u'M')) {
            part(4, 2);
            at += 2;
        } else if (HasRun(mask, at, 2, u'J', u'D')) {
            part(6, 2);
            at += 2;
        } else {
            output.Append(mask + at, 1);
            at += 1;
        }
    }
    return output.Fits();
}

// The date buffer needs nine characters and is left empty on failure. A result of 1 says that all
// three parts were found, not that they form a valid date.
int bMaskedToDateText(const char16_t* text, const char16_t* mask, char16_t* date) {
    date[0] = 0;
    if (text == nullptr || mask == nullptr) return 0;
    int textLength = frame::TextLength(text);
    // The two-digit-year rule builds its year here, one buffer per call.
    char16_t shortYear[4];
    const char16_t *year = nullptr, *month = nullptr, *day = nullptr;
    auto hasText = [&](int at, int count) { return at + count <= textLength; };
    for (int m = 0, t = 0; mask[m] != 0;) {
        if (HasRun(mask, m, 4, u'A', u'Y') && hasText(t, 4)) {
            year = text + t;
            m += 4;
            t += 4;
            continue;
        }
        if (HasRun(mask, m, 2, u'A', u'Y') && hasText(t, 2)) {
            if (Upper(mask[m + 2]) == u'A') {
                ++m;
                ++t;
            } else {
                bool monthFollows = HasRun(mask, m + 2, 2, u'M');
                int32_t value = _wtol(text + t);
                // _wtol reads past the two digits when more follow, so 240115 under AAMMJJ gives
                // 240115, and the month test accepts it. Under JJ/MM/AA, a text ending in 2024 is
                // refused as a short year. The '0' test tells "00" from text that is no number.
                if (monthFollows || (value <= 99 && (value != 0 || text[t] == u'0'))) {
                    // 51 becomes 1951 and 50 becomes 2050.
                    bool lastCentury = nReadDigits(text, t, 2, 0) > 50;
                    shortYear[0] = lastCentury ? u'1' : u'2';
                    shortYear[1] = lastCentury ? u'9' : u'0';
                    shortYear[2] = text[t];
                    shortYear[3] = text[t + 1];
                    year = shortYear;
                    m += 2;
                    t += 2;
                    continue;
                }
            }
        }
        if (mask[m] == 0) break;
        if (HasRun(mask, m, 2, u'M') && hasText(t, 2)) {
            month = text + t;
            m += 2;
            t += 2;
        } else if (HasRun(mask, m, 2, u'J', u'D') && hasText(t, 2)) {
            day = text + t;
            m += 2;
            t += 2;
        } else {
            // Other mask characters are stepped over without comparison, so 15-01-2024 also reads
            // under JJ/MM/AAAA.
            ++m;
            ++t;
        }
    }
    if (year == nullptr || month == nullptr || day == nullptr) return 0;
    const char16_t* parts[3] = {year, month, day};
    const int counts[3] = {4, 2, 2};
    int length = 0;
    for (int p = 0; p < 3; ++p)
        for (int i = 0; i < counts[p]; ++i) date[length++] = parts[p][i];
    date[length] = 0;
    return 1;
}

}  // namespace datetime
