#include "window/assignment_session.h"

#include <QDir>

#include "drill/assignment.h"
#include "product/facts.h"
#include "record/hand_in.h"
#include "record/places.h"
#include "record/recorder.h"

namespace window {

AssignmentSession::AssignmentSession(AssignmentToPlay toPlay, QStringList journalModules)
    : toPlay_(std::move(toPlay)), journalModules_(std::move(journalModules)) {}

AssignmentSession::~AssignmentSession() = default;

std::vector<drill::Problem> AssignmentSession::Tasks() const {
    std::vector<drill::Problem> tasks;
    const std::string login = toPlay_.Assignment.PerPupil ? record::LoginName() : std::string();
    for (drill::SheetTask& task : drill::AssignmentTasks(toPlay_.Assignment, login))
        tasks.push_back(std::move(task.Task));
    return tasks;
}

record::AssignmentRef AssignmentSession::Ref() const {
    return {toPlay_.Assignment.Id, toPlay_.Assignment.Title};
}

QString AssignmentSession::WindowTitle() const {
    return QStringLiteral(PRODUCT_NAME " – ") + QString::fromStdString(toPlay_.Assignment.Title);
}

record::Recorder& AssignmentSession::BeginHandIn() {
    const QString folder = QDir::cleanPath(
        QDir(toPlay_.Folder).filePath(QString::fromStdString(toPlay_.Assignment.HandIn)));
    record::HandInPlace place{folder, {}, {}, Ref(), [this](const QString& path, bool inFallback) {
                                  // Told on the writer's thread.
                                  QMetaObject::invokeMethod(
                                      this, [this, path, inFallback] { Placed(path, inFallback); },
                                      Qt::QueuedConnection);
                              }};
    handIn_ = record::Recorder::ForHandIn(place, journalModules_, [this] {
        QMetaObject::invokeMethod(
            this, [this] { emit HandInFailed(); }, Qt::QueuedConnection);
    });
    return *handIn_;
}

void AssignmentSession::Placed(const QString& path, bool inFallback) {
    placedAt_ = path;
    if (inFallback) emit HandedInElsewhere(path);
}

QString AssignmentSession::DoneMessage(int rightFirstTime) const {
    const QString done =
        tr("Die Übung „%1“ ist fertig: %2 von %n Aufgaben beim ersten Mal richtig.", nullptr,
           TaskCount())
            // One arg() for all, so that a title with "%2" in it stays as it is.
            .arg(QString::fromStdString(toPlay_.Assignment.Title), QString::number(rightFirstTime));
    if (placedAt_.isEmpty()) return done + tr(" Deine Arbeit wird gerade abgegeben.");
    return done + tr(" Deine Arbeit ist abgegeben: %1").arg(QDir::toNativeSeparators(placedAt_));
}

}  // namespace window
