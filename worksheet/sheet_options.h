#pragma once

#include <variant>

#include <QCommandLineOption>
#include <QString>

#include "worksheet/sheet.h"

class QCommandLineParser;

namespace worksheet {

// The worksheet's options on the program's command line:
// --worksheet [FILE.pdf] [--level N] [--count K] [--kinds p,W,G] [--seed S]
// [--no-solutions]. The file is the one positional argument.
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

private:
    QCommandLineOption worksheet_;
    QCommandLineOption level_;
    QCommandLineOption count_;
    QCommandLineOption kinds_;
    QCommandLineOption seed_;
    QCommandLineOption noSolutions_;
};

}  // namespace worksheet
