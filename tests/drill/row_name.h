#pragma once

#include <ostream>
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

// The test tables live in each file's unnamed namespace, and argument-dependent
// lookup only searches there; without this GoogleTest prints a row as a dump of
// its bytes.
namespace {

template <typename Row>
requires requires(const Row& row) { std::string(row.name); }
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

}  // namespace
}  // namespace drill
