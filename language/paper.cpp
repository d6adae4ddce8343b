/*
 * Looks up the default locale's territory in a fixed list and gives Letter for a match, A4 for any
 * other.
 */
#include "language/paper.h"

#include <algorithm>
#include <array>

#include <QLocale>

namespace language {

QPageSize UsersPaper() {
    // The countries where Letter is the usual paper, as their printers ship.
    static constexpr std::array LetterCountries = {
        QLocale::UnitedStates, QLocale::Canada,     QLocale::Mexico,
        QLocale::Philippines,  QLocale::PuertoRico, QLocale::Chile,
        QLocale::Colombia,     QLocale::Venezuela,  QLocale::CostaRica,
        QLocale::Guatemala,    QLocale::Panama,     QLocale::ElSalvador,
        QLocale::Nicaragua,    QLocale::Honduras,   QLocale::DominicanRepublic,
    };
    // Follows QLocale::setDefault, so the language must be set first: English on a system of
    // another language counts as the United States and gets Letter.
    const QLocale::Territory territory = QLocale().territory();
    return std::find(LetterCountries.begin(), LetterCountries.end(), territory) !=
                   LetterCountries.end()
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}

}  // namespace language
