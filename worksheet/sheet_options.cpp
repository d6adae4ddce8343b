/*
 * Declares the worksheet's command line options and reads them back from a parsed command line.
 * AddTo() registers them, and the other methods need a parser that has been through AddTo() and
 * has then parsed its arguments. Order() checks the sheet's own options and returns either a
 * SheetOrder or a sentence for the user, stopping at the first fault. The settings of an
 * assignment and the source of a practice sheet are read apart from that, by HandOutOf() and
 * PracticeFor(). StrayOption() and HandOutOption() name an option that was given, so that a caller
 * can object to it.
 */
#include "worksheet/sheet_options.h"

#include <optional>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include "language/translated.h"
#include "product/facts.h"
#include "worksheet/words.h"

namespace worksheet {
namespace {

// The options' descriptions are German in the code, in the user's language as
// the program's translations give them.
QString Described(const char* description) {
    // The name is put in after translating, so translations have to keep the %1. replace() leaves
    // a text without the mark as it is, where arg() would print a warning; most descriptions here
    // have none.
    return QCoreApplication::translate("SheetOptions", description)
        .replace(QStringLiteral("%1"), QStringLiteral(PRODUCT_PROGRAM));
}

// The value's placeholder in the help is a word of the user's language too.
QString Placeholder(const char* value) {
    // A word without a translation comes back unchanged, as QCoreApplication::translate() does for
    // unknown texts.
    return QCoreApplication::translate("SheetOptions", value);
}

QCommandLineOption ValueOption(const char* name, const char* description, const char* value) {
    // The placeholder does more than fill the help: a QCommandLineOption with a value name expects
    // a value, one without it is a plain switch.
    return QCommandLineOption(QString::fromLatin1(name), Described(description),
                              Placeholder(value));
}

// A whole number as written, or nothing: no blanks, signs only before digits.
std::optional<int> WholeNumber(const QString& text) {
    // toInt() refuses empty text, "2.5" and numbers too large for an int, such as 3000000000, and
    // all of these give nothing. Zero and negative numbers pass here and are left to the check of
    // the whole request.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

// The descriptions are translated while this constructor runs, so the translators must be
// installed before a SheetOptions is made, or the help stays German. QT_TRANSLATE_NOOP just marks
// the texts for the translation tools; its context has to match the one used in Described() and
// Placeholder(). The ranges and defaults named in the texts are plain words that nothing here
// enforces, so a changed limit has to be changed in them too.
SheetOptions::SheetOptions()
    : worksheet_(QStringLiteral("worksheet"),
                 Described(QT_TRANSLATE_NOOP(
                     "SheetOptions",
                     "Schreibt ein Arbeitsblatt mit Aufgaben des Spiels und einer Seite mit "
                     "Lösungen nach DATEI.pdf; dieselben Aufgaben als Moodle-Test nach DATEI.xml "
                     "(Moodle XML) oder DATEI.gift (GIFT) oder als Übung, die Schüler am "
                     "Bildschirm spielen, nach DATEI.%1; ohne Datei öffnet es den Dialog des "
                     "Arbeitsblatts mit seiner Druckvorschau."))),
      level_(ValueOption("level",
                         QT_TRANSLATE_NOOP("SheetOptions",
                                           "Die Stufe des Arbeitsblatts, 1 bis 8 (vorgegeben: 1)."),
                         "N")),
      count_(ValueOption(
          "count",
          QT_TRANSLATE_NOOP("SheetOptions", "Die Zahl der Aufgaben, 1 bis 60 (vorgegeben: 10)."),
          "N")),
      kinds_(ValueOption("kinds",
                         QT_TRANSLATE_NOOP("SheetOptions",
                                           "Die Aufgabenarten, durch Kommas getrennt: p "
                                           "(Prozentsatz), W (Prozentwert), G (Grundwert), als "
                                           "Buchstaben oder Wörter in beliebiger Schreibung "
                                           "(vorgegeben: p,W,G)."),
                         QT_TRANSLATE_NOOP("SheetOptions", "LISTE"))),
      seed_(ValueOption("seed",
                        QT_TRANSLATE_NOOP("SheetOptions",
                                          "Zieht die Aufgaben aus dieser Zahl, 0 bis 4294967295; "
                                          "dieselbe Zahl gibt dasselbe Blatt (vorgegeben: eine "
                                          "neue, die auf dem Blatt steht)."),
                        "S")),
      noSolutions_(
          QStringLiteral("no-solutions"),
          Described(QT_TRANSLATE_NOOP("SheetOptions", "Lässt die Seite mit den Lösungen weg."))),
      handIn_(ValueOption("hand-in",
                          QT_TRANSLATE_NOOP("SheetOptions",
                                            "Für eine Übung: der Ordner, in den die Arbeit der "
                                            "Schüler geht, relativ zum Ordner der Übung oder "
                                            "absolut (vorgegeben: der Ordner der Übung)."),
                          QT_TRANSLATE_NOOP("SheetOptions", "ORDNER"))),
      title_(ValueOption("title",
                         QT_TRANSLATE_NOOP("SheetOptions",
                                           "Für eine Übung: ihr Titel (vorgegeben: aus den "
                                           "Einstellungen gebildet)."),
                         "TEXT")),
      perPupil_(QStringLiteral("per-pupil"),
                Described(QT_TRANSLATE_NOOP("SheetOptions",
                                            "Für eine Übung: jeder Schüler bekommt eigene Zahlen, "
                                            "gezogen aus dem Startwert und dem Login."))),
      for_(ValueOption(
          "for",
          QT_TRANSLATE_NOOP("SheetOptions",
                            "Macht ein Übungsblatt für den Schüler von PROTOKOLL, einem "
                            "Lernprotokoll oder einer Abgabe, oder für die Klasse "
                            "eines Ordners davon: auf der zuletzt erreichten Stufe, "
                            "gezielt auf die am häufigsten verfehlte Aufgabenart und "
                            "die häufigen Fehler, mit Tipps."),
          QT_TRANSLATE_NOOP("SheetOptions", "PROTOKOLL"))) {}

void SheetOptions::AddTo(QCommandLineParser& parser) const {
    // A new option has to be added here to be recognised, and also in StrayOption() if it makes no
    // sense without --worksheet.
    parser.addOptions({worksheet_, level_, count_, kinds_, seed_, noSolutions_, handIn_, title_,
                       perPupil_, for_});
    // The translated word is used twice, as the argument's name and in the syntax below, where
    // arg() puts it in at all four places. The %1 in the description is a different one, which
    // Described() fills with the extension.
    const QString file = Placeholder(QT_TRANSLATE_NOOP("SheetOptions", "DATEI"));
    parser.addPositionalArgument(
        file,
        Described(QT_TRANSLATE_NOOP("SheetOptions",
                                    "Mit --worksheet: die zu schreibende Datei, ein Arbeitsblatt "
                                    "(.pdf), ein Test (.xml, .gift) oder eine Übung (.%1).")),
        QStringLiteral("[%1.pdf|%1.xml|%1.gift|%1." PRODUCT_PROGRAM "]").arg(file));
}

// Order() fills in a seed whether or not one was given, so the order alone cannot tell a chosen
// seed from a fresh one.
bool SheetOptions::SeedGiven(const QCommandLineParser& parser) const { return parser.isSet(seed_); }

QString SheetOptions::StrayOption(const QCommandLineParser& parser) const {
    // The list leaves out worksheet_, the option that the others belong to. The first match in
    // this list is reported, not the first on the command line: for "--seed 5 --level 2" the
    // answer is --level.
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
    // Checked before any value is read, so the conflict is reported even if the level or the kinds
    // are also malformed. The count, the seed and --no-solutions remain allowed with --for.
    if (parser.isSet(for_))
        for (const QCommandLineOption* option : {&level_, &kinds_})
            if (parser.isSet(*option))
                return Words::tr(
                           "--%1 geht nicht mit --for: Ein Übungsblatt nimmt seine Stufe "
                           "und seine Aufgabenarten aus dem, was die Schüler gemacht haben.")
                    .arg(option->names().constFirst());
    order.WithSolutions = !parser.isSet(noSolutions_);
    // An option that is not given leaves the value a default request has.
    if (parser.isSet(level_)) {
        const auto level = WholeNumber(parser.value(level_));
        if (!level) {
            return Words::tr("Die Stufe muss eine ganze Zahl sein, nicht '%1'.")
                .arg(parser.value(level_));
        }
        order.Request.Level = *level;
    }
    if (parser.isSet(count_)) {
        const auto count = WholeNumber(parser.value(count_));
        if (!count) {
            return Words::tr("Die Zahl der Aufgaben muss eine ganze Zahl sein, nicht '%1'.")
                .arg(parser.value(count_));
        }
        order.Request.Count = *count;
    }
    if (parser.isSet(kinds_)) {
        // The result holds either the list of kinds or the word that was not understood. The word
        // is looked for first, so the std::get below finds the list.
        const auto kinds =
            drill::KindsNamed(parser.value(kinds_).toStdString(), language::Translated());
        if (const auto* unknown = std::get_if<std::string>(&kinds)) {
            return Words::tr(
                       "Unbekannte Aufgabenart '%1'; die Arten sind p, W und G oder "
                       "Prozentsatz, Prozentwert und Grundwert.")
                .arg(QString::fromStdString(*unknown));
        }
        order.Request.Kinds = std::get<std::vector<drill::ProblemKind>>(kinds);
    }
    // Judged after level, count and kinds are all in place, so that given values and defaults are
    // checked together. This is where numbers out of range are meant to be caught, as the steps
    // above test just the form. The fault comes without a full stop, which is added here.
    if (const std::string fault = drill::RequestFault(order.Request, language::Translated());
        !fault.empty()) {
        return QString::fromStdString(fault) + QLatin1Char('.');
    }
    if (parser.isSet(seed_)) {
        bool ok = false;
        // Read as unsigned and not through WholeNumber(), because an int ends at 2147483647 and
        // seeds go up to 4294967295. With 4294967296, `ok` is false and the order is dropped for
        // the message.
        order.Seed = parser.value(seed_).toUInt(&ok);
        if (!ok) {
            return Words::tr(
                       "Der Startwert muss eine ganze Zahl von 0 bis 4294967295 sein, "
                       "nicht '%1'.")
                .arg(parser.value(seed_));
        }
    } else {
        // Drawn at each call, so two calls for the same command line without --seed can give
        // different sheets; keep the order instead of asking again.
        order.Seed = FreshSeed();
    }
    // Practice is not filled in here, even with --for; PracticeFor() hands over the path that was
    // given.
    return order;
}

std::optional<QString> SheetOptions::PracticeFor(const QCommandLineParser& parser) const {
    // No value means that --for is absent, which stays distinct from --for with an empty text.
    return parser.isSet(for_) ? std::optional<QString>(parser.value(for_)) : std::nullopt;
}

HandOut SheetOptions::HandOutOf(const QCommandLineParser& parser) const {
    HandOut handOut;
    // Without --title this is the empty string, because the option has no default value.
    handOut.Title = parser.value(title_);
    // Assigned only when given, so that otherwise the folder a new HandOut starts with stays in
    // force.
    if (parser.isSet(handIn_)) handOut.HandIn = parser.value(handIn_);
    handOut.PerPupil = parser.isSet(perPupil_);
    return handOut;
}

QString SheetOptions::HandOutOption(const QCommandLineParser& parser) const {
    // Covers the options that concern an assignment and no other kind of file. As in
    // StrayOption(), the order of this list decides which one is named if several are given.
    for (const QCommandLineOption* option : {&handIn_, &title_, &perPupil_})
        if (parser.isSet(*option)) return QStringLiteral("--") + option->names().constFirst();
    return {};
}

}  // namespace worksheet
