// Zero padding of number texts and folding of values by an upper bound.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/runtime.h"
#include "state/game.h"
#include "state/number_helpers.h"

namespace zolp {
namespace {

struct PaddingCase {
    Number numero;
    Number cifre;
    const char* text;
};

TEST(NumeroCIFRE, PadsTheWholeTextWithLeadingZeros) {
    const PaddingCase cases[] = {
        {7, 2, "07"},      {0, 3, "000"},     {123, 2, "123"}, {5, 0, "5"},
        {-5, 4, "00-5"},   {-12, 3, "-12"},   {2.5f, 4, "02.5"}, {5, 2.5f, "05"},
        {5, -3, "5"},      {9999, 4, "9999"}, {42, 4, "0042"},
    };
    HeadlessBackend backend;
    Runtime rt(backend, 1);
    Game g(rt);
    for (const PaddingCase& c : cases) {
        EXPECT_EQ(NumeroCIFRE(g, c.numero, c.cifre), c.text)
            << "NumeroCIFRE(" << c.numero << ", " << c.cifre << ")";
    }
}

TEST(NumeroCIFRE, LeavesTheBareTextAndTheResultInTheScratchStrings) {
    HeadlessBackend backend;
    Runtime rt(backend, 1);
    Game g(rt);
    NumeroCIFRE(g, 7, 2);
    EXPECT_EQ(g.s.n_Str, "7");
    EXPECT_EQ(g.s.m_Str, "07");
}

struct FoldCase {
    Number value, mi, ma, folded;
};

TEST(GiroLIMITI, FoldsOnceEachWayByTheUpperBoundPlusOne) {
    const FoldCase cases[] = {
        // Directions: -4..7 come back modulo 4; one step only beyond that.
        {-4, 0, 3, 0}, {-1, 0, 3, 3}, {0, 0, 3, 0}, {3, 0, 3, 3}, {4, 0, 3, 0},
        {7, 0, 3, 3},  {8, 0, 3, 4},  {-5, 0, 3, -1}, {3.5f, 0, 3, 3.5f},
        // Map choice with steps of ten.
        {10, 0, 0, 9}, {13, 0, 3, 9}, {-10, 0, 3, -6},
        // The editor's piece strip: the step is 86, not the width 94.
        {86, -8, 85, 0}, {91, -8, 85, 5}, {121, -8, 85, 35}, {-9, -8, 85, 77},
        {-14, -8, 85, 72}, {-8, -8, 85, -8}, {85, -8, 85, 85},
        // Frame rate: multiples of ten cycle 10..100, others can pass 99.
        {100, 10, 99, 100}, {110, 10, 99, 10}, {0, 10, 99, 100}, {105, 10, 99, 105},
    };
    for (const FoldCase& c : cases) {
        EXPECT_EQ(GiroLIMITI(c.value, c.mi, c.ma), c.folded)
            << "GiroLIMITI(" << c.value << ", " << c.mi << ", " << c.ma << ")";
    }
}

}  // namespace
}  // namespace zolp
