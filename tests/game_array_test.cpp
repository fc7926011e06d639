/*
 * Checks GameArray, the game's indexed array. dim sets up to four dimensions and clears every
 * element. Each index is truncated toward zero, and only the first index may count back from the
 * end. Any other index out of range, NaN or infinite fails with kErrorIndex, which the tests read
 * through access_error. Empty arrays and element counts that overflow are covered, and a
 * four-dimensional fill shows that every index tuple has its own element.
 */
#include "platform/game_array.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace zolp {
namespace {

constexpr Number kNaN = std::numeric_limits<Number>::quiet_NaN();
constexpr Number kInf = std::numeric_limits<Number>::infinity();

// The error an access ends the program with, or -1 when it does not end it.
template <class T>
int access_error(const GameArray<T>& array, Number i0, Number i1 = 0, Number i2 = 0,
                 Number i3 = 0) {
    // A failing access throws ProgramExit instead of returning, so catching it lets the test read
    // the error code and go on to the next case.
    try {
        (void)array(i0, i1, i2, i3);
        return -1;
    } catch (const ProgramExit& exit) {
        return exit.error;
    }
}

TEST(GameArray, DimResetsEveryElement) {
    StringArray texts;
    texts.dim(16, 2);
    EXPECT_EQ(texts.size(0), 16u);
    EXPECT_EQ(texts.size(1), 2u);
    EXPECT_EQ(texts.elements().size(), 32u);
    texts(3, 1) = "menu";
    EXPECT_EQ(texts(3, 1), "menu");

    // Dimming again with the same shape still clears: the "menu" written above reads back empty.
    texts.dim(16, 2);
    EXPECT_EQ(texts(3, 1), "");

    NumberArray numbers;
    numbers.dim(5, 4);
    numbers(4, 3) = 7;
    // A new shape replaces the old one whole: the 7 at (4, 3) is not carried over, and all 3
    // elements are 0.
    numbers.dim(3);
    EXPECT_EQ(numbers.elements().size(), 3u);
    for (Number n : numbers.elements()) EXPECT_EQ(n, 0);
}

TEST(GameArray, FirstIndexCountsOnceFromTheEnd) {
    NumberArray pieces;
    pieces.dim(128);
    for (int i = 0; i < 128; ++i) pieces(i) = static_cast<Number>(i);

    struct Case {
        Number index;
        int element;  // -1: error 9
    };
    // Indexes are truncated toward zero before the range check. 1.9 reads element 1, -0.9 becomes
    // 0, and -1.9 becomes -1, which counts back to 127. Only -1 to -128 wrap, so -129 fails.
    const Case cases[] = {
        {0, 0},     {127, 127}, {-1, 127},  {-128, 0},  {1.9, 1},   {-0.9, 0},
        {-1.9, 127}, {128, -1}, {-129, -1}, {1e30, -1}, {-1e30, -1}, {kNaN, -1},
        {kInf, -1}, {-kInf, -1},
    };
    for (const Case& c : cases) {
        if (c.element < 0) {
            EXPECT_EQ(access_error(pieces, c.index), kErrorIndex) << "index " << c.index;
        } else {
            EXPECT_EQ(pieces(c.index), c.element) << "index " << c.index;
        }
    }
}

TEST(GameArray, LaterIndexesHaveNoWrapAround) {
    StringArray texts;
    texts.dim(16, 2);
    texts(15, 1) = "last";
    EXPECT_EQ(texts(-1, 1), "last");
    // The second index is truncated too: 1.5 reads column 1, while -0.5 truncates to 0 and reads
    // the empty (15, 0) instead of failing.
    EXPECT_EQ(texts(15, 1.5), "last");
    EXPECT_EQ(texts(15, -0.5), "");

    struct Case {
        Number i0, i1;
    };
    const Case failing[] = {{3, -1}, {3, 2}, {16, 0}, {-17, 0}, {3, kNaN}, {3, kInf}};
    for (const Case& c : failing) {
        EXPECT_EQ(access_error(texts, c.i0, c.i1), kErrorIndex) << c.i0 << ", " << c.i1;
    }
    // Indexes past the array's rank address a dimension of one element.
    EXPECT_EQ(access_error(texts, 3, 1, 1), kErrorIndex);
    EXPECT_EQ(access_error(texts, 3, 1, 0, -1), kErrorIndex);
}

TEST(GameArray, ArrayWithoutElementsAlwaysFails) {
    NumberArray never;
    NumberArray zero;
    zero.dim(0);
    NumberArray negative;
    negative.dim(-3);
    for (const NumberArray* array : {&never, &zero, &negative}) {
        EXPECT_TRUE(array->empty());
        // With no elements, even -1 has nothing to count back to, so both indexes fail.
        EXPECT_EQ(access_error(*array, 0), kErrorIndex);
        EXPECT_EQ(access_error(*array, -1), kErrorIndex);
    }
}

TEST(GameArray, DimensionsTooLargeGiveNoElements) {
    // 65536^3 * 65537 elements: the count wraps around to 2^48 in 64 bits.
    NumberArray huge;
    huge.dim(65536, 65536, 65536, 65537);
    // The overflowing count is refused instead of being taken modulo 2^64, so the array stays
    // empty and no access succeeds.
    EXPECT_TRUE(huge.empty());
    EXPECT_EQ(access_error(huge, 0), kErrorIndex);
    EXPECT_EQ(access_error(huge, 1, 1, 1, 1), kErrorIndex);
}

TEST(GameArray, FourDimensionsAddressDistinctElements) {
    NumberArray grid;
    grid.dim(2, 3, 4, 5);
    EXPECT_EQ(grid.elements().size(), 120u);
    auto code = [](int a, int b, int c, int d) { return static_cast<Number>(a * 1000 + b * 100 + c * 10 + d); };
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 3; ++b)
            for (int c = 0; c < 4; ++c)
                for (int d = 0; d < 5; ++d) grid(a, b, c, d) = code(a, b, c, d);
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 3; ++b)
            for (int c = 0; c < 4; ++c)
                for (int d = 0; d < 5; ++d) EXPECT_EQ(grid(a, b, c, d), code(a, b, c, d));
    // The 120 distinct codes read back unchanged, so no two index tuples share an element. Only
    // the first index wraps: -1 here reads a = 1.
    EXPECT_EQ(grid(-1, 2, 3, 4), code(1, 2, 3, 4));
    EXPECT_EQ(access_error(grid, 0, 0, 4, 0), kErrorIndex);
    EXPECT_EQ(access_error(grid, 0, 0, 0, 5), kErrorIndex);

    NumberArray cube;
    cube.dim(2, 2, 3);
    cube(1, 1, 2) = 9;
    // The highest index in every dimension maps to the last stored element.
    EXPECT_EQ(cube.elements().back(), 9);
    EXPECT_EQ(access_error(cube, 0, 0, 3), kErrorIndex);
}

}  // namespace
}  // namespace zolp
