// Dates as the update check stores and compares them.
#include "hdi/core/date.h"

#include <gtest/gtest.h>

#include <ctime>
#include <limits>

namespace hdi::core {
namespace {

TEST(Date, TextsGiveTheirDateOrTheFirstDayOf1970) {
    const struct {
        std::string text;
        std::string date;
    } cases[] = {
        {"2019-03-01", "2019-03-01"},  {"2019/3/1", "2019-03-01"},
        {"2019.12.31", "2019-12-31"},  {"2019, 03, 01", "2019-03-01"},
        {"2020-02-29", "2020-02-29"},  {"2000-02-29", "2000-02-29"},
        {"0001-01-01", "0001-01-01"},  {"9999-12-31", "9999-12-31"},
        {"2100-03-01", "2100-03-01"},  // centuries within the 400-year cycle
        {"2200-03-01", "2200-03-01"},  {"2300-03-01", "2300-03-01"},
        {"1600-02-29", "1600-02-29"},  {"1900-02-29", "1970-01-01"},  // no leap year
        {"2020-02-30", "1970-01-01"},  {"2019-02-29", "1970-01-01"},
        {"2019-04-31", "1970-01-01"},  {"2019-13-01", "1970-01-01"},
        {"2019-00-10", "1970-01-01"},  {"2019-01-00", "1970-01-01"},
        {"0000-01-01", "1970-01-01"},  {"10000-01-01", "1970-01-01"},
        {"2019-03", "1970-01-01"},     {"2019-03-01-02", "1970-01-01"},
        {"2019-03-01x", "1970-01-01"}, {"2019:03:01", "1970-01-01"},
        {"soon", "1970-01-01"},        {"", "1970-01-01"},
    };
    // Parts may be joined by '-', '/', '.' or ", ", but not by ':'. Every invalid or partly
    // matching text yields 1970-01-01, and "Y-m-d" pads the year to four digits, as in 0001-01-01.
    for (const auto& c : cases) EXPECT_EQ(Date(c.text).format("Y-m-d"), c.date) << c.text;
}

TEST(Date, TodayIsTheCalendarDateInUtc) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // gmtime_r gives the calendar date in UTC, not in local time, which is what today() is
    // expected to match.
    gmtime_r(&now, &utc);
    char expected[16];
    std::strftime(expected, sizeof expected, "%Y-%m-%d", &utc);
    EXPECT_EQ(Date::today().format("Y-m-d"), expected);  // (fails only across midnight)
}

TEST(Date, DaysAddAcrossMonthsAndYearsAndCompare) {
    Date date("2019-12-25");
    date += Duration(7);
    // Worked numbers: 2019-12-25 plus 7 days is 2020-01-01. Adding 59 more runs 30 days to January
    // 31 and 29 more into leap February, ending on February 29.
    EXPECT_EQ(date.format("Y-m-d"), "2020-01-01");
    date += Duration(59);
    EXPECT_EQ(date.format("Y-m-d"), "2020-02-29");
    date += Duration(-60);
    // Going back 60 days takes 29 to January 31 and 31 more to December 31.
    EXPECT_EQ(date.format("d.m.Y"), "31.12.2019");
    // 2 * 86400 is 172800, so a Duration counts whole days.
    EXPECT_EQ(Duration(2).seconds(), 172800);

    const Date earlier("2019-03-01");
    const Date later("2019-03-02");
    EXPECT_TRUE(later >= earlier);
    EXPECT_TRUE(earlier >= Date("2019-03-01"));
    EXPECT_FALSE(earlier >= later);
    // A text that cannot be read falls back to 1970-01-01, so today is always at or after it.
    EXPECT_TRUE(Date::today() >= Date("nonsense"));
}

TEST(Date, HugeDurationsSaturate) {
    Date date("2019-03-01");
    date += Duration(std::numeric_limits<std::int64_t>::max());
    // Adding the largest 64-bit count must clamp rather than overflow, leaving the date at or
    // beyond the last representable day.
    EXPECT_TRUE(date >= Date("9999-12-31"));
    Date far = date;
    far += Duration(1);
    EXPECT_TRUE(date >= far);  // no wrap-around to the past
    Date past("2019-03-01");
    past += Duration(std::numeric_limits<std::int64_t>::min());
    // The most negative count clamps to a date earlier than a default-made Date.
    EXPECT_FALSE(past >= Date());
}

}  // namespace
}  // namespace hdi::core
