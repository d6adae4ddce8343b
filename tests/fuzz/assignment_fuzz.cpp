// Any bytes as an assignment file, as a pupil might pass one on. Besides
// crashes and hangs, it checks that an assignment the reader takes is one the
// game can play, and that writing it gives a file that reads back the same.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "drill/assignment.h"
#include "tests/fuzz/require.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = drill::ReadAssignment(text);
    if (const auto* why = std::get_if<std::string>(&read)) {
        fuzz::Require(!why->empty(), "a refusal says why");
        return 0;
    }
    const drill::Assignment& assignment = std::get<drill::Assignment>(read);
    fuzz::Require(drill::AssignmentFault(assignment).empty(), "what is read has no fault");
    const auto again = drill::ReadAssignment(drill::WriteAssignment(assignment));
    fuzz::Require(std::holds_alternative<drill::Assignment>(again), "what is written reads back");
    const drill::Assignment& reread = std::get<drill::Assignment>(again);
    fuzz::Require(reread.Id == assignment.Id && reread.Title == assignment.Title &&
                      reread.HandIn == assignment.HandIn && reread.Seed == assignment.Seed &&
                      reread.PerPupil == assignment.PerPupil &&
                      reread.Request.Level == assignment.Request.Level &&
                      reread.Request.Count == assignment.Request.Count &&
                      reread.Request.Kinds == assignment.Request.Kinds,
                  "what is written reads back the same");
    const auto tasks = drill::AssignmentTasks(assignment, "pupil");
    fuzz::Require(tasks.size() == static_cast<std::size_t>(assignment.Request.Count),
                  "every task is drawn");
    return 0;
}
