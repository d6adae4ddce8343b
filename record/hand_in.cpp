#include "record/hand_in.h"

#include <chrono>
#include <utility>
#include <variant>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include "drill/assignment.h"
#include "record/hand_in_snapshot.h"
#include "record/places.h"
#include "record/words.h"

namespace record {
namespace {

QString Portable(const std::string& text) {
    return QString::fromStdString(drill::PortableName(text));
}

// 64 bits nobody can guess: a classmate who knows the login, the assignment
// and the minute still cannot find the file in a folder that cannot be listed.
QString RandomPart() {
    return QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16,
                                    QLatin1Char('0'));
}

}  // namespace

QString HandInStem(const std::string& login, const std::string& assignmentId, Time time) {
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch());
    const QString stamp = QDateTime::fromMSecsSinceEpoch(sinceEpoch.count(), Qt::UTC)
                              .toString(QStringLiteral("yyyy-MM-ddTHHmmssZ"));
    return Portable(login) + QLatin1Char('_') + Portable(assignmentId) + QLatin1Char('_') + stamp;
}

HandIn::HandIn(HandInPlace place)
    : place_(std::move(place)), snapshot_(std::make_unique<HandInSnapshot>()) {}

HandIn::~HandIn() = default;

std::optional<std::string> HandIn::Open() {
    if (place_.Login.empty()) place_.Login = LoginName();
    if (place_.Fallback.isEmpty()) place_.Fallback = HandInFallbackFolder();
    return snapshot_->Open(place_.Login);
}

// Nothing is written before the first check: an attempt opened and closed at
// once leaves no empty hand-in that would hide the work before it.
std::optional<std::string> HandIn::Write(const Entry& entry) {
    if (auto failure = snapshot_->Write(entry)) return failure;
    if (snapshot_->Checks() == 0 || std::holds_alternative<GameStart>(entry)) return std::nullopt;
    const Delivery delivery = Deliver();
    if (place_.Delivered) place_.Delivered(delivery);
    return std::nullopt;
}

std::optional<std::string> HandIn::Close() { return std::nullopt; }

// The file placed so far takes the new state; where it cannot, a new file in
// the assignment's folder, else in the fallback, takes all of it.
Delivery HandIn::Deliver() {
    QStringList reasons;
    const QString lastFolder = file_ ? QFileInfo(file_->Path).absolutePath() : QString();
    if (file_) {
        const auto failure =
            ReplaceOwnFile(*file_, [this](const QString& part) { return snapshot_->CopyTo(part); });
        if (!failure) return {file_->Path, inFallback_, snapshot_->Checks()};
        reasons << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file_->Path),
                                                QString::fromStdString(*failure));
    }
    for (const QString& folder : {place_.Folder, place_.Fallback}) {
        // The folder that failed a moment ago is not asked again at once.
        if (file_ && QFileInfo(folder).absoluteFilePath() == lastFolder) continue;
        auto claimed = Claim(folder);
        if (auto* placed = std::get_if<OwnFile>(&claimed)) {
            file_ = *placed;
            inFallback_ = folder != place_.Folder;
            return {file_->Path, inFallback_, snapshot_->Checks(),
                    reasons.join(QStringLiteral("; ")).toStdString()};
        }
        reasons << QStringLiteral("%1: %2").arg(
            QDir::toNativeSeparators(folder),
            QString::fromStdString(std::get<std::string>(claimed)));
    }
    return {{}, false, snapshot_->Checks(), reasons.join(QStringLiteral("; ")).toStdString()};
}

// A new name in `folder`, created exclusively, with the whole work in it.
std::variant<OwnFile, std::string> HandIn::Claim(const QString& folder) const {
    // The pupil's documents are made if need be; the teacher's folder never.
    if (folder == place_.Fallback && !QDir().mkpath(folder))
        return Words::tr("der Ordner lässt sich nicht anlegen").toStdString();
    if (!QFileInfo(folder).isDir()) return Words::tr("der Ordner fehlt").toStdString();
    const QString name =
        HandInStem(place_.Login, place_.Assignment.Id, std::chrono::system_clock::now()) +
        QLatin1Char('_') + RandomPart() + QStringLiteral(".sqlite");
    return ClaimOwnFile(QDir(folder).filePath(name),
                        [this](const QString& part) { return snapshot_->CopyTo(part); });
}

}  // namespace record
