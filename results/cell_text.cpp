#include "results/cell_text.h"

#include <QDateTime>
#include <QLocale>

namespace results {
namespace {

const QLocale& German() {
    static const QLocale locale = [] {
        QLocale german(QLocale::German, QLocale::Germany);
        german.setNumberOptions(QLocale::OmitGroupSeparator);
        return german;
    }();
    return locale;
}

template <typename Format>
QString Text(const CellValue& value, CellKind kind, Format percent) {
    if (const auto* text = std::get_if<std::string>(&value))
        return kind == CellKind::Time ? LocalTimeText(*text) : QString::fromStdString(*text);
    if (const auto* count = std::get_if<int64_t>(&value)) return QString::number(*count);
    if (const auto* rate = std::get_if<double>(&value)) return percent(*rate);
    return {};
}

}  // namespace

QString PercentNumber(double percent) { return German().toString(percent, 'f', 1); }

QString LocalTimeText(const std::string& isoUtc) {
    const QString text = QString::fromStdString(isoUtc);
    QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    if (!time.isValid()) return text;
    return time.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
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
