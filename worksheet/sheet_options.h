#pragma once

#include <optional>
#include <variant>

#include <QCommandLineOption>
#include <QString>

#include "worksheet/assignment_file.h"
#include "worksheet/sheet.h"

class QCommandLineParser;

namespace worksheet {

// The worksheet's options on the program's command line:
// --worksheet [FILE.pdf|FILE.xml|FILE.gift|FILE.<program>] [--level N] [--count N] [--kinds p,W,G]
// [--seed S] [--no-solutions] [--hand-in FOLDER] [--title TEXT] [--per-pupil]
// [--for RECORD|HAND-IN|FOLDER].
// The file is the one positional argument.
class SheetOptions {
public:
    SheetOptions();

    void AddTo(QCommandLineParser& parser) const;

    // The first of the sheet's options given, when --worksheet was not: they
    // mean nothing without it.
    QString StrayOption(const QCommandLineParser& parser) const;

    // --seed was given: every sheet made from these options is the same.
    bool SeedGiven(const QCommandLineParser& parser) const;

    // The order the options make, or why they make none. Without --seed the
    // seed is a fresh one.
    std::variant<SheetOrder, QString> Order(const QCommandLineParser& parser) const;

    // The record, hand-in or folder a practice sheet is for; nothing for an
    // ordinary sheet.
    std::optional<QString> PracticeFor(const QCommandLineParser& parser) const;

    // What the options add for an assignment file.
    HandOut HandOutOf(const QCommandLineParser& parser) const;
    // The first option given that only an assignment file takes.
    QString HandOutOption(const QCommandLineParser& parser) const;

private:
    QCommandLineOption worksheet_;
    QCommandLineOption level_;
    QCommandLineOption count_;
    QCommandLineOption kinds_;
    QCommandLineOption seed_;
    QCommandLineOption noSolutions_;
    QCommandLineOption handIn_;
    QCommandLineOption title_;
    QCommandLineOption perPupil_;
    QCommandLineOption for_;
};

}  // namespace worksheet
