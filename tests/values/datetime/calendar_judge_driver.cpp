// Writes, for every date from 1 January of year 1 to 31 December 9999 in
// calendar order, what the calendar answers, for the outside judge
// (calendar_judge.py). Each record is 14 bytes, little-endian: year (16),
// month, day, day number (32), weekday, leap flag, and the date that the day
// number converts back to: year (16), month, day.
#include <cstdio>
#include <vector>

#include "values/datetime/calendar.h"
#include "values/datetime/date_time_record.h"

using namespace datetime;

int main() {
    std::vector<unsigned char> out;
    out.reserve(3700000 * 14);
    auto put16 = [&](int v) {
        out.push_back(static_cast<unsigned char>(v));
        out.push_back(static_cast<unsigned char>(v >> 8));
    };
    for (int year = 1; year <= 9999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= nMonthLength(month, year); ++day) {
                if (IsSkippedByReform(day, month, year)) continue;
                int32_t number = 0;
                int backDay = 0, backMonth = 0, backYear = 0;
                bDayNumber(day, month, year, &number);
                bDateFromDayNumber(number, &backDay, &backMonth, &backYear);
                uint8_t record[8] = {};
                SetDateTimeFields(record, year, month, day, 0, 0, 0, 0);
                put16(year);
                out.push_back(static_cast<unsigned char>(month));
                out.push_back(static_cast<unsigned char>(day));
                put16(number);
                put16(number >> 16);
                out.push_back(static_cast<unsigned char>(nDayOfWeek(record)));
                out.push_back(static_cast<unsigned char>(bIsLeapYear(year)));
                put16(backYear);
                out.push_back(static_cast<unsigned char>(backMonth));
                out.push_back(static_cast<unsigned char>(backDay));
            }
        }
    }
    fwrite(out.data(), 1, out.size(), stdout);
}
