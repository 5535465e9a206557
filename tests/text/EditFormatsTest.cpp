/*
 * Checks that EditFormats::ordinalDay gives a typed day of the month its English ordinal ending,
 * trimming blanks, and returns unchanged any text that is already ordinal, spelled out, outside 1
 * to 31, empty, a placeholder or signed.
 */
#include "text/EditFormats.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace scrivix;

TEST(EditFormats, DayFieldsTakeTheirOrdinalEnding)
{
    // 11, 12 and 13 take "th" even though they end in 1, 2 and 3; 21, 22, 23 and 31 do not.
    const struct
    {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"1", "1st"},     {"2", "2nd"},
        {"3", "3rd"},     {"4", "4th"},
        {"11", "11th"},   {"12", "12th"},
        {"13", "13th"},   {"21", "21st"},
        {"22", "22nd"},   {"23", "23rd"},
        {"31", "31st"},   {" 15 ", "15th"},
        {"15th", "15th"}, {"fifteenth", "fifteenth"},
        {"0", "0"},       {"32", "32"},
        {"", ""},         {"_____", "_____"},
        {"+5", "+5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditFormats::ordinalDay(QString::fromUtf8(c.typed)), QString::fromUtf8(c.shown)) << c.typed;
}
