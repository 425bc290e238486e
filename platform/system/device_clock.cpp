/*
 * Answers the time of day, the tick count and the time zone bias from the host or from a set of
 * atomics, and converts between millisecond counts and calendar fields. Each of the three readers
 * checks the active flag first and turns to the host when it is off. UseVirtualClock fills the
 * atomics by way of FromSystemTime, and Advance moves the UTC and tick counts by the same amount.
 */
#include "platform/system/device_clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>

#include "platform/system/clock_control.h"

namespace platform::device_clock {
namespace {

// Milliseconds between 1601-01-01 and 1970-01-01.
constexpr uint64_t kUnixEpochMs = 11644473600000ull;
constexpr uint64_t kMsPerDay = 86400000ull;

struct VirtualState {
    std::atomic<bool> active{false};
    std::atomic<uint64_t> utcMs{0};
    std::atomic<uint64_t> tickMs{0};
    std::atomic<LONG> bias{0};
};

VirtualState& Virtual() {
    static VirtualState state;
    return state;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the last months of the year before, so the leap day ends the
    // counted year and one linear formula gives the day of the year. 2000-03-01 has era 5 and yoe,
    // doy and doe 0, hence 5 * 146097 - 719468 = 11017.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil. Day 0 becomes 719468, giving era 4, doe 135080, yoe 369, doy 306
// and mp 10: 1 January, with the year 1969 raised to 1970 because m <= 2.
void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
}

bool IsLeap(unsigned y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

unsigned DaysInMonth(unsigned y, unsigned m) {
    static constexpr unsigned kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

}  // namespace

bool IsVirtual() { return Virtual().active.load(); }

uint64_t UtcMilliseconds() {
    if (IsVirtual()) return Virtual().utcMs.load();
    using namespace std::chrono;
    auto since1970 = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return kUnixEpochMs + static_cast<uint64_t>(since1970);
}

uint64_t TickMilliseconds() {
    if (IsVirtual()) return Virtual().tickMs.load();
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

LONG BiasMinutes() {
    if (IsVirtual()) return Virtual().bias.load();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of UTC, so the sign turns: two hours east is 7200 and gives
    // -120.
    return static_cast<LONG>(-local.tm_gmtoff / 60);
}

void Advance(uint64_t milliseconds) {
    if (!IsVirtual()) return;
    Virtual().utcMs.fetch_add(milliseconds);
    Virtual().tickMs.fetch_add(milliseconds);
}

SYSTEMTIME ToSystemTime(uint64_t ms) {
    const int64_t days = static_cast<int64_t>(ms / kMsPerDay) - static_cast<int64_t>(kUnixEpochMs / kMsPerDay);
    uint64_t rest = ms % kMsPerDay;
    int64_t y;
    unsigned m, d;
    CivilFromDays(days, y, m, d);
    SYSTEMTIME t{};
    t.wYear = static_cast<WORD>(y);
    t.wMonth = static_cast<WORD>(m);
    t.wDay = static_cast<WORD>(d);
    // The remainder of a negative count is negative, hence the added 7: day -1 gives (-1 + 7 + 4)
    // % 7 = 3, a Wednesday.
    t.wDayOfWeek = static_cast<WORD>(((days % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
    t.wHour = static_cast<WORD>(rest / 3600000);
    t.wMinute = static_cast<WORD>(rest / 60000 % 60);
    t.wSecond = static_cast<WORD>(rest / 1000 % 60);
    t.wMilliseconds = static_cast<WORD>(rest % 1000);
    return t;
}

bool FromSystemTime(const SYSTEMTIME& t, uint64_t& ms) {
    // The month is checked before DaysInMonth uses it as an index, and the lower year limit keeps
    // the unsigned count from wrapping. `ms` is written only once all checks have passed.
    if (t.wYear < 1601 || t.wYear > 30827 || t.wMonth < 1 || t.wMonth > 12) return false;
    if (t.wDay < 1 || t.wDay > DaysInMonth(t.wYear, t.wMonth)) return false;
    if (t.wHour > 23 || t.wMinute > 59 || t.wSecond > 59 || t.wMilliseconds > 999) return false;
    const int64_t days = DaysFromCivil(t.wYear, t.wMonth, t.wDay) + static_cast<int64_t>(kUnixEpochMs / kMsPerDay);
    ms = static_cast<uint64_t>(days) * kMsPerDay + t.wHour * 3600000ull + t.wMinute * 60000ull +
         t.wSecond * 1000ull + t.wMilliseconds;
    return true;
}

}  // namespace platform::device_clock

namespace platform::clock_control {

void UseVirtualClock(const SYSTEMTIME& utc, LONG biasMinutes, DWORD tick) {
    using namespace device_clock;
    uint64_t ms = 0;
    // A date out of range starts the clock at 1601-01-01.
    if (!FromSystemTime(utc, ms)) ms = 0;
    auto& v = Virtual();
    v.utcMs = ms;
    v.tickMs = tick;
    v.bias = biasMinutes;
    // Set last, so a thread that sees the switch from the real clock also sees the values stored
    // before it.
    v.active = true;
}

void UseRealClock() { device_clock::Virtual().active = false; }

void AdvanceVirtualClock(DWORD milliseconds) { device_clock::Advance(milliseconds); }

}  // namespace platform::clock_control
