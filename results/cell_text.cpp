#include "results/cell_text.h"

#include <QDateTime>
#include <QLocale>

#include "results/words.h"

namespace results {
namespace {

template <typename Format>
QString Text(const CellValue& value, CellKind kind, Format percent) {
    if (const auto* text = std::get_if<std::string>(&value))
        return kind == CellKind::Time ? LocalTimeText(*text) : QString::fromStdString(*text);
    if (const auto* count = std::get_if<int64_t>(&value)) return QString::number(*count);
    if (const auto* rate = std::get_if<double>(&value)) return percent(*rate);
    return {};
}

}  // namespace

QString PercentNumber(double percent) {
    // The locale the user's language set: "83,3" in German, "83.3" in English.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(percent, 'f', 1);
}

QString DateFormat() {
    //: The day's form in the evaluation's tables and on its paper, as QDate::toString reads it
    return Words::tr("dd.MM.yyyy");
}

QString LocalTimeText(const std::string& isoUtc) {
    const QString text = QString::fromStdString(isoUtc);
    QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    if (!time.isValid()) return text;
    return time.toLocalTime().toString(DateFormat() + QStringLiteral(" HH:mm"));
}

QString DisplayText(const CellValue& value, CellKind kind) {
    return Text(value, kind,
                [](double rate) { return PercentNumber(rate) + QStringLiteral(" %"); });
}

QString SpreadsheetText(const CellValue& value, CellKind kind) {
    return Text(value, kind, PercentNumber);
}

QVariant SortKey(const CellValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return QString::fromStdString(*text);
    // As qlonglong: int64_t is long here, which QVariant does not compare
    // as a number.
    if (const auto* count = std::get_if<int64_t>(&value)) return qlonglong{*count};
    if (const auto* rate = std::get_if<double>(&value)) return *rate;
    // No figure sorts below every figure.
    return -1.0;
}

}  // namespace results
