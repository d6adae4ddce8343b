#pragma once

#include <string>

#include <gtest/gtest.h>

namespace drill {

// Names each row of a parameterised test after the row's own `name` field, so
// a failure says which case broke rather than its position in the table.
struct RowName {
    template <typename Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};

}  // namespace drill
