#include "results/pupil_detail.h"

#include "drill/numbers.h"

namespace results {
namespace {

std::string WithUnit(const std::string& number, const std::string& unit) {
    return unit.empty() ? number : number + " " + unit;
}

std::string RateText(const TaskNumbers& task) { return drill::FormatMixed(task.P6, 6) + " %"; }
std::string ValueText(const TaskNumbers& task) {
    return WithUnit(drill::FormatMixed(task.W600, 600), task.Unit);
}
std::string BaseText(const TaskNumbers& task) {
    return WithUnit(std::to_string(task.G), task.Unit);
}

}  // namespace

std::string QuestionText(const TaskNumbers& task) {
    switch (task.Kind) {
        case drill::ProblemKind::Prozentsatz:
            return "Wie viel Prozent sind " + ValueText(task) + " von " + BaseText(task) + "?";
        case drill::ProblemKind::Prozentwert:
            return "Wie viel sind " + RateText(task) + " von " + BaseText(task) + "?";
        case drill::ProblemKind::Grundwert:
            return RateText(task) + " sind " + ValueText(task) + ". Wie viel sind 100 %?";
    }
    return {};
}

std::string RightAnswerText(const TaskNumbers& task) {
    switch (task.Kind) {
        case drill::ProblemKind::Prozentsatz: return RateText(task);
        case drill::ProblemKind::Prozentwert: return ValueText(task);
        case drill::ProblemKind::Grundwert: return BaseText(task);
    }
    return {};
}

}  // namespace results
