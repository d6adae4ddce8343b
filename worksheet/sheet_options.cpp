#include "worksheet/sheet_options.h"

#include <optional>

#include <QCommandLineParser>
#include <QStringList>

#include "product/facts.h"

namespace worksheet {
namespace {

QCommandLineOption ValueOption(const char* name, const char* description, const char* value) {
    return QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(description),
                              QString::fromLatin1(value));
}

// A whole number as written, or nothing: no blanks, signs only before digits.
std::optional<int> WholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

SheetOptions::SheetOptions()
    : worksheet_(QStringLiteral("worksheet"),
                 QStringLiteral("Write a worksheet of the game's tasks, with a page of "
                                "solutions, to FILE.pdf; the same tasks as a Moodle quiz to "
                                "FILE.xml (Moodle XML) or FILE.gift (GIFT), or as an "
                                "assignment that pupils play on screen to FILE." PRODUCT_PROGRAM
                                "; without a file, open the worksheet dialog and its print "
                                "preview.")),
      level_(ValueOption("level", "The worksheet's level, 1 to 8 (default 1).", "N")),
      count_(ValueOption("count", "The number of tasks, 1 to 60 (default 10).", "K")),
      kinds_(ValueOption("kinds",
                         "The kinds of task, separated by commas: p (Prozentsatz), W "
                         "(Prozentwert), G (Grundwert), as letters or words in any case "
                         "(default p,W,G).",
                         "LIST")),
      seed_(ValueOption("seed",
                        "Draw the tasks from this number, 0 to 4294967295; the same number "
                        "gives the same sheet (default: a fresh one, printed on the sheet).",
                        "S")),
      noSolutions_(QStringLiteral("no-solutions"),
                   QStringLiteral("Leave the page of solutions out.")),
      handIn_(ValueOption("hand-in",
                          "For an assignment: the folder the pupils' work goes to, relative "
                          "to the assignment's folder or absolute (default: the assignment's "
                          "folder).",
                          "FOLDER")),
      title_(ValueOption("title", "For an assignment: its title (default: made from the settings).",
                         "TEXT")),
      perPupil_(QStringLiteral("per-pupil"),
                QStringLiteral("For an assignment: each pupil gets numbers of their own, drawn "
                               "from the seed and the login.")),
      for_(ValueOption("for",
                       "Make a practice sheet for the pupil of RECORD, a learning record or a "
                       "hand-in, or for the class of a folder of them: at the level last "
                       "reached, aimed at the kind of task missed most and the frequent "
                       "mistakes, with tips.",
                       "RECORD")) {}

void SheetOptions::AddTo(QCommandLineParser& parser) const {
    parser.addOptions({worksheet_, level_, count_, kinds_, seed_, noSolutions_, handIn_, title_,
                       perPupil_, for_});
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("With --worksheet: the file to write, a worksheet (.pdf), a quiz (.xml, "
                       ".gift) or an assignment (." PRODUCT_PROGRAM ")."),
        QStringLiteral("[FILE.pdf|FILE.xml|FILE.gift|FILE." PRODUCT_PROGRAM "]"));
}

bool SheetOptions::SeedGiven(const QCommandLineParser& parser) const { return parser.isSet(seed_); }

QString SheetOptions::StrayOption(const QCommandLineParser& parser) const {
    for (const QCommandLineOption* option :
         {&level_, &count_, &kinds_, &seed_, &noSolutions_, &handIn_, &title_, &perPupil_, &for_}) {
        if (parser.isSet(*option)) {
            return QStringLiteral("--") + option->names().constFirst();
        }
    }
    return {};
}

std::variant<SheetOrder, QString> SheetOptions::Order(const QCommandLineParser& parser) const {
    SheetOrder order;
    if (parser.isSet(for_))
        for (const QCommandLineOption* option : {&level_, &kinds_})
            if (parser.isSet(*option))
                return QStringLiteral(
                           "--%1 goes not with --for: a practice sheet takes its level "
                           "and its kinds from what the pupils did.")
                    .arg(option->names().constFirst());
    order.WithSolutions = !parser.isSet(noSolutions_);
    if (parser.isSet(level_)) {
        const auto level = WholeNumber(parser.value(level_));
        if (!level) {
            return QStringLiteral("the level must be a whole number, not '%1'.")
                .arg(parser.value(level_));
        }
        order.Request.Level = *level;
    }
    if (parser.isSet(count_)) {
        const auto count = WholeNumber(parser.value(count_));
        if (!count) {
            return QStringLiteral("the number of tasks must be a whole number, not '%1'.")
                .arg(parser.value(count_));
        }
        order.Request.Count = *count;
    }
    if (parser.isSet(kinds_)) {
        const auto kinds = drill::KindsNamed(parser.value(kinds_).toStdString());
        if (const auto* unknown = std::get_if<std::string>(&kinds)) {
            return QStringLiteral(
                       "unknown kind of task '%1'; the kinds are p, W and G, or "
                       "Prozentsatz, Prozentwert and Grundwert.")
                .arg(QString::fromStdString(*unknown));
        }
        order.Request.Kinds = std::get<std::vector<drill::ProblemKind>>(kinds);
    }
    if (const std::string fault = drill::RequestFault(order.Request); !fault.empty()) {
        return QString::fromStdString(fault);
    }
    if (parser.isSet(seed_)) {
        bool ok = false;
        order.Seed = parser.value(seed_).toUInt(&ok);
        if (!ok) {
            return QStringLiteral("the seed must be a whole number from 0 to 4294967295, not '%1'.")
                .arg(parser.value(seed_));
        }
    } else {
        order.Seed = FreshSeed();
    }
    return order;
}

std::optional<QString> SheetOptions::PracticeFor(const QCommandLineParser& parser) const {
    return parser.isSet(for_) ? std::optional<QString>(parser.value(for_)) : std::nullopt;
}

HandOut SheetOptions::HandOutOf(const QCommandLineParser& parser) const {
    HandOut handOut;
    handOut.Title = parser.value(title_);
    if (parser.isSet(handIn_)) handOut.HandIn = parser.value(handIn_);
    handOut.PerPupil = parser.isSet(perPupil_);
    return handOut;
}

QString SheetOptions::HandOutOption(const QCommandLineParser& parser) const {
    for (const QCommandLineOption* option : {&handIn_, &title_, &perPupil_})
        if (parser.isSet(*option)) return QStringLiteral("--") + option->names().constFirst();
    return {};
}

}  // namespace worksheet
