// Names for the cases of parameterised tests. CTest lists a case as
// Prefix/Suite.Test/<name> and `ctest -R` runs it by that name, so the name
// comes from the case table (never from the case's bytes, which differ on
// every build): letters, digits and underscores, unique within the suite.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// Names each case after a field of its table row that already says what
// the case is, e.g. CaseNamedBy<&SpeedCase::language>{}.
template <auto field>
struct CaseNamedBy {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return std::string(info.param.*field);
    }
};

// Names each case after the `name` field of its table row.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return std::string(info.param.name);
    }
};

}  // namespace testsupport
