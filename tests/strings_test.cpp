/*
 * These tests cover the text and number helpers. They check substring cutting with fractional,
 * negative, infinite and NaN bounds, and upper case for ASCII letters only. They also check byte
 * codes taken modulo 256 and ordering of texts as unsigned bytes. Number formatting is checked for
 * both the float and double builds of Number. Parsing is checked as the longest valid prefix, with
 * saturation on overflow. The degree sine must be exact on quarter turns. Each test runs a table
 * of cases and prints the inputs of any case that fails.
 */
#include "platform/strings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace zolp {
namespace {

// NaN and the infinities probe how each helper treats values that are not finite. kLargest is what
// overflowing text parses to.
constexpr Number kNaN = std::numeric_limits<Number>::quiet_NaN();
constexpr Number kInf = std::numeric_limits<Number>::infinity();
constexpr Number kLargest = std::numeric_limits<Number>::max();

// On "abcdef", start and count are cut toward zero, so 1.9 and 2.9 give "bc" and -0.5 acts as 0. A
// negative count or -inf takes the rest of the text. A start past the end or at -1 gives empty
// text. A NaN start acts as 0 and a NaN count as 0.
TEST(StringMid, CutRules) {
    struct Case {
        Number start, count;
        const char* expected;
    };
    const Case cases[] = {
        {0, 3, "abc"},     {2, 2, "cd"},     {4, 10, "ef"},   {3, -1, "def"},
        {0, -5, "abcdef"}, {5, 1, "f"},      {6, 1, ""},      {-1, 2, ""},
        {2, 0, ""},        {1.9, 2.9, "bc"}, {-0.5, 1, "a"},  {1e12, 1, ""},
        {1, 1e12, "bcdef"}, {kNaN, 2, "ab"}, {1, kNaN, ""},   {1, -kInf, "bcdef"},
        {-kInf, 3, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(string_mid("abcdef", c.start, c.count), c.expected)
            << "start " << c.start << " count " << c.count;
    }
    EXPECT_EQ(string_mid("", 0, 1), "");
    // Without a count, string_mid takes the rest of the text.
    EXPECT_EQ(string_mid("abc", 1), "bc");
}

TEST(StringCase, UpperChangesOnlyAsciiLetters) {
    // Only a to z change. The characters just outside both letter ranges ({, `, @ and [) stay as
    // they are, and so do bytes above 127.
    EXPECT_EQ(string_upper("az AZ 09 {`@[ \xe0\xff"), "AZ AZ 09 {`@[ \xe0\xff");
}

TEST(StringCodes, FirstCodeIsUnsigned) {
    EXPECT_EQ(string_first_code(""), 0);
    EXPECT_EQ(string_first_code("A"), 65);
    // A byte of 0xff reads as 255, not -1, so the first character is taken as unsigned.
    EXPECT_EQ(string_first_code("\xff" "x"), 255);
}

// The code is cut to a whole number, then taken modulo 256. 321 = 256 + 65 and -191 = -256 + 65
// both give "A". Any multiple of 256, such as 1e9 = 3906250 * 256, gives empty text rather than a
// zero byte, and so do NaN and the infinities.
TEST(StringCodes, FromCodeTakesModulo256) {
    struct Case {
        Number code;
        const char* expected;
    };
    const Case cases[] = {
        {65, "A"},     {65.9, "A"},  {321, "A"},   {-191, "A"},    {0, ""},
        {256, ""},     {-256, ""},   {-1, "\xff"}, {255, "\xff"},  {1e9, ""},
        {kNaN, ""},    {kInf, ""},   {-kInf, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(string_from_code(c.code), c.expected) << "code " << c.code;
    }
}

// Bytes compare as unsigned, so 0x80 sorts after 0x7f and 0xff after "a". A prefix sorts first.
// 'Z' (90) sorts before 'a' (97). "00120" sorts after "00119" because the fourth character
// decides.
TEST(StringCompare, UnsignedByteOrderWithPrefixFirst) {
    struct Case {
        const char* a;
        const char* b;
        bool less;
        bool greater;
    };
    const Case cases[] = {
        {"abc", "abd", true, false},
        {"abc", "abc", false, false},
        {"ab", "abc", true, false},
        {"", "a", true, false},
        {"\x7f", "\x80", true, false},
        {"\xff", "a", false, true},
        {"a\xe9", "a\x01", false, true},
        {"00120", "00119", false, true},
        {"Z", "a", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(string_less(c.a, c.b), c.less) << c.a << " < " << c.b;
        EXPECT_EQ(string_greater(c.a, c.b), c.greater) << c.a << " > " << c.b;
    }
}

// -0.0 prints as "0". 0.1 + 0.2 prints as "0.3", so the sum's rounding error does not show.
TEST(NumberText, WholeAndFractionalValues) {
    struct Case {
        Number value;
        const char* expected;
    };
    const Case cases[] = {
        {3, "3"},
        {-12, "-12"},
        {0, "0"},
        {-0.0, "0"},
        {2.5, "2.5"},
        {-0.25, "-0.25"},
        {1234567, "1234567"},
        {static_cast<Number>(0.1) + static_cast<Number>(0.2), "0.3"},
        {kNaN, "nan"},
        {kInf, "inf"},
        {-kInf, "-inf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(number_text(c.value), c.expected) << "value " << c.value;
    }
}

TEST(NumberText, NumberBuildDigits) {
    struct Case {
        Number value;
        const char* expected;
    };
#ifdef ZOLP_FLOAT_NUMBERS
    // The shortest text that reads back as the same float.
    const Case cases[] = {
        {59.9f, "59.9"},
        {0.1f, "0.1"},
        {100.0f, "100"},
        {1e9f, "1000000000"},
        {16777216.0f, "16777216"},
        {123456.789f, "123456.79"},
        {1.0f / 3, "0.33333334"},
        {3e10f, "3e+10"},
        {1e-6f, "1e-06"},
    };
#else
    // The double build keeps 10 significant digits: 1/3 gives 0.3333333333 and 2/3 rounds to
    // ...667. -9999999999 fits in 10 digits and prints whole, while 12345678901 needs 11 and
    // switches to an exponent.
    const Case cases[] = {
        {1234567890, "1234567890"},
        {-9999999999.0, "-9999999999"},
        {1.0 / 3, "0.3333333333"},
        {2.0 / 3, "0.6666666667"},
        {123456.7891234, "123456.7891"},
        {12345678901.0, "1.23456789e+10"},
        {1e20, "1e+20"},
        {1e-6, "1e-06"},
    };
#endif
    for (const Case& c : cases) {
        EXPECT_EQ(number_text(c.value), c.expected) << "value " << c.value;
    }
}

// Assigning replaces the old text; concatenating appends with no separator, so "7" followed by
// -1.5 gives "7-1.5".
TEST(NumberText, AssignAndConcat) {
    std::string s = "old";
    string_assign_number(s, 7);
    EXPECT_EQ(s, "7");
    string_concat_number(s, -1.5);
    EXPECT_EQ(s, "7-1.5");
}

// Spaces and tabs are skipped but a leading newline is not. An exponent counts only when digits
// follow it, so "1e+" gives 1. inf, nan and hex give 0. Overflow saturates to ±kLargest and
// underflow gives 0, as the 400 nines show.
TEST(TextToNumber, LongestPrefix) {
    struct Case {
        const char* text;
        Number expected;
    };
    const Case cases[] = {
        {"42", 42},        {"  \t-7xyz", -7},  {"+3.5", 3.5},    {".5", 0.5},
        {"5.", 5},         {"-.25e1", -2.5},   {"1e3", 1000},    {"1E+2", 100},
        {"2e-1", 0.2},     {"1e", 1},          {"1e+", 1},       {"3.5.1", 3.5},
        {"12 34", 12},     {"", 0},            {"   ", 0},       {"abc", 0},
        {".", 0},          {"-", 0},           {"+.e5", 0},      {"inf", 0},
        {"-inf", 0},       {"nan", 0},         {"0x10", 0},      {"\n5", 0},
        {"1e999", kLargest}, {"-1e999", -kLargest}, {"1e-999", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(string_to_number(c.text), c.expected) << '"' << c.text << '"';
    }
    EXPECT_EQ(string_to_number(std::string(400, '9')), kLargest);
}

// Reading stops at '.' or 'e', so "3.9" gives 3 and "1e3" gives 1. The sign must touch the digits.
// Values beyond the int range clamp to its ends.
TEST(TextToNumber, IntegerPrefix) {
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"42", 42},
        {" \t-17abc", -17},
        {"+8", 8},
        {"3.9", 3},
        {"1e3", 1},
        {"", 0},
        {"x1", 0},
        {"- 1", 0},
        {"0x10", 0},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"99999999999999999999999", 2147483647},
        {"-99999999999999999999999", -2147483647 - 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(string_to_integer(c.text), c.expected) << '"' << c.text << '"';
    }
}

// Multiples of 90 give exactly 0, 1 or -1, even far from zero: 3600090 = 10000 * 360 + 90 gives 1.
// Other angles only come close, and infinity or NaN gives NaN.
TEST(SinDegrees, QuarterTurnsAreExact) {
    struct Case {
        Number degrees;
        Number expected;
    };
    const Case cases[] = {
        {0, 0},    {90, 1},    {180, 0},   {270, -1},  {360, 0},
        {-90, -1}, {450, 1},   {-270, 1},  {720, 0},   {3600090, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sin_degrees(c.degrees), c.expected) << c.degrees;
    }
    EXPECT_NEAR(sin_degrees(30), 0.5, 1e-6);
    EXPECT_NEAR(sin_degrees(-45), -std::sqrt(0.5), 1e-6);
    EXPECT_TRUE(std::isnan(sin_degrees(kInf)));
    EXPECT_TRUE(std::isnan(sin_degrees(kNaN)));
}

}  // namespace
}  // namespace zolp
