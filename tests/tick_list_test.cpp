// The headless driver's --capture list: items read into ranges in order,
// the ticks they hold, and the list's shortest text.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/tick_list.h"

namespace zolp {
namespace {

using Ranges = std::vector<TickList::Range>;

// One case: the text given to parse, the ranges it should yield (sorted, with overlapping or
// touching items merged), and the shortest text those ranges print back as.
struct ListCase {
    const char* text;
    Ranges ranges;
    const char* shortest;
};

class ReadLists : public ::testing::TestWithParam<ListCase> {};

// Besides checking ranges() and text(), the text is parsed a second time, so text() must lose
// nothing that parse() needs to rebuild the same ranges.
TEST_P(ReadLists, GiveTheRangesInOrderAndTheirShortestText) {
    const ListCase& c = GetParam();
    const auto list = TickList::parse(c.text);
    ASSERT_TRUE(list.has_value()) << c.text;
    EXPECT_EQ(list->ranges(), c.ranges) << c.text;
    EXPECT_EQ(list->text(), c.shortest) << c.text;
    const auto again = TickList::parse(list->text());
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->ranges(), c.ranges);
}

// The largest tick a range can hold; cases that reach it check that merging touching items still
// works at the very top of the number range.
constexpr std::uint64_t kLast = UINT64_MAX;

// "30-40,5,35-50,4" traces as follows: sorted, 4 and 5 touch and become 4-5, and 30-40 overlaps
// 35-50 and becomes 30-50; a trailing comma ("7,") is accepted, while an empty item elsewhere is
// not.
INSTANTIATE_TEST_SUITE_P(
    TickList, ReadLists,
    ::testing::Values(ListCase{"0,10,20-25", {{0, 0}, {10, 10}, {20, 25}}, "0,10,20-25"},
                      ListCase{"", {}, ""},
                      ListCase{"7,", {{7, 7}}, "7"},
                      ListCase{"30-40,5,35-50,4", {{4, 5}, {30, 50}}, "4-5,30-50"},
                      ListCase{"3-4,5-6,1", {{1, 1}, {3, 6}}, "1,3-6"},
                      ListCase{"9,9,9-9", {{9, 9}}, "9"},
                      // A range as wide as the ticks go: nothing is counted one by one.
                      ListCase{"0-18446744073709551615,5", {{0, kLast}}, "0-18446744073709551615"},
                      ListCase{"18446744073709551615,18446744073709551614", {{kLast - 1, kLast}},
                               "18446744073709551614-18446744073709551615"}));

// Each of these is refused: an empty item, a missing or reversed bound, a sign, a space, a wrong
// separator, or 18446744073709551616, which is one past the largest tick.
TEST(TickList, RefusesWhatIsNoList) {
    for (const char* text : {",", ",1", "1,,2", "a", "1-", "-1", "5-4", "1-2-3", " 1", "1 ", "+1",
                             "18446744073709551616", "1;2"})
        EXPECT_FALSE(TickList::parse(text).has_value()) << '"' << text << '"';
}

// Every tick from 0 to 40 is asked, so ticks just outside each range (9, 13, 19, 21, 29, 32) must
// test false; a default-built list holds no tick at all.
TEST(TickList, HoldsTheTicksOfItsRangesOnly) {
    const auto list = TickList::parse("10-12,20,30-31");
    ASSERT_TRUE(list.has_value());
    std::vector<std::uint64_t> held;
    for (std::uint64_t tick = 0; tick <= 40; ++tick)
        if (list->contains(tick)) held.push_back(tick);
    EXPECT_EQ(held, (std::vector<std::uint64_t>{10, 11, 12, 20, 30, 31}));
    EXPECT_FALSE(TickList().contains(0));
}

}  // namespace
}  // namespace zolp
