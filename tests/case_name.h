// Names the instances of a parametrised test after their case's `what`, so
// that each reads as the case it checks and keeps that name from run to run.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace zolp::test {

struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.what;
    }
};

}  // namespace zolp::test
