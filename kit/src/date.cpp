/*
 * Keeps a date as whole seconds since 1970-01-01, converting days to and from year, month and day
 * with day-count arithmetic. A date is parsed from year, month and day text, or taken from the
 * host or the system clock. It is formatted with a small letter pattern and moved by durations
 * that saturate at the 64-bit limits. Text that fails to parse leaves the date as
 * default-constructed.
 */
#include "hdi/core/date.h"

#include <chrono>
#include <cstdio>
#include <limits>
#include <string_view>
#include <vector>

#include "host_access.h"

namespace hdi::core {
namespace {

constexpr std::int64_t secondsPerDay = 86400;

struct Civil {
    std::int64_t year;
    int month;
    int day;
};

// Days since 1970-01-01 of a proleptic Gregorian date, and back (the well-known era algorithm,
// valid far beyond any year a date here can reach).
std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
    // The year is counted from March, so January and February belong to the previous year and a
    // leap day falls at the end of it.
    year -= month <= 2 ? 1 : 0;
    // Floor division for negative years, because C++ integer division truncates toward zero.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01 the steps give year 1969, era 4, yearOfEra 369, dayOfYear 306 and dayOfEra
    // 135080, and 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

Civil civilFromDays(std::int64_t days) {
    days += 719468;
    // The same floor division over 400-year eras of 146097 days each.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shifted = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    // Shifted months 0 to 9 are March to December, and 10 and 11 are January and February of the
    // following calendar year.
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

int daysInMonth(std::int64_t year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The Gregorian rule: 2000 is a leap year but 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

bool isSeparator(char c) {
    return c == ',' || c == '-' || c == '.' || c == ' ' || c == '/';
}

// The numbers of a text made of digit groups between separators; empty when anything else is in
// it or a group is too long to be a date's.
std::vector<int> numbersOf(std::string_view text) {
    std::vector<int> numbers;
    std::size_t at = 0;
    while (at < text.size()) {
        if (isSeparator(text[at])) {
            ++at;
            continue;
        }
        int value = 0;
        std::size_t digits = 0;
        for (; at < text.size() && !isSeparator(text[at]); ++at, ++digits) {
            // A fifth digit in a group rejects the whole text, which keeps every value below
            // 10000, so the int cannot overflow.
            if (text[at] < '0' || text[at] > '9' || digits == 4) return {};
            value = value * 10 + (text[at] - '0');
        }
        numbers.push_back(value);
    }
    return numbers;
}

Civil civilOf(std::int64_t seconds) {
    const std::int64_t days =
        seconds / secondsPerDay - (seconds % secondsPerDay < 0 ? 1 : 0);  // floor
    return civilFromDays(days);
}

}  // namespace

Date::Date(const std::string& text) {
    const std::vector<int> numbers = numbersOf(text);
    // The numbers are year, month and day in that order; "2024/02/30" is rejected because February
    // 2024 has 29 days.
    if (numbers.size() != 3) return;
    const int year = numbers[0];
    const int month = numbers[1];
    const int day = numbers[2];
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return;
    seconds_ = daysFromCivil(year, month, day) * secondsPerDay;
}

Date Date::today() {
    // The host may say which day it is; outside a host message the system clock tells.
    if (internal::hasHost()) {
        const std::string set = internal::application("Date::today").today();
        // A host answer that does not parse gives whatever Date(text) leaves, not the clock's day.
        if (!set.empty()) return Date(set);
    }
    const auto now = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    Date date;
    // system_clock counts from 1970-01-01, so whole days times 86400 are on the same scale as
    // parsed dates.
    date.seconds_ = static_cast<std::int64_t>(now.time_since_epoch().count()) * secondsPerDay;
    return date;
}

// Y gives the year in at least four digits, m and d give a two-digit month and day, and every
// other character is copied, so "Y-m-d" gives "2024-03-05".
std::string Date::format(const std::string& pattern) const {
    const Civil civil = civilOf(seconds_);
    std::string out;
    char field[32];
    for (const char c : pattern) {
        if (c == 'Y') {
            std::snprintf(field, sizeof field, "%04lld", static_cast<long long>(civil.year));
        } else if (c == 'm' || c == 'd') {
            std::snprintf(field, sizeof field, "%02d", c == 'm' ? civil.month : civil.day);
        } else {
            out += c;
            continue;
        }
        out += field;
    }
    return out;
}

Date& Date::operator+=(const Duration& duration) {
    const std::int64_t step = duration.seconds();
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
    // Each bound is checked before adding, so a step that would overflow pins the date at the
    // int64 limit instead.
    if (step > 0 && seconds_ > most - step) {
        seconds_ = most;
    } else if (step < 0 && seconds_ < least - step) {
        seconds_ = least;
    } else {
        seconds_ += step;
    }
    return *this;
}

}  // namespace hdi::core
