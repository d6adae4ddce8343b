/*
 * Follows one assignment from its tasks to the closing message. The recorder made in BeginHandIn
 * reports through two callbacks, which hop to this object's thread by queued calls, so that the
 * hand-in's state changes on one thread only. Delivered and Stopped note how the writing stands,
 * Finish notes how many checks the file has to hold, and all three then let TellDoneIfWritten
 * decide whether Done is due. The running timer doubles as the mark that Done is still owed, so
 * one Finish leads to one Done, from the writing or from the timeout.
 */
#include "window/assignment_session.h"

#include <QDir>

#include "drill/assignment.h"
#include "product/facts.h"
#include "record/hand_in.h"
#include "record/places.h"
#include "record/recorder.h"

namespace window {

AssignmentSession::AssignmentSession(AssignmentToPlay toPlay, QStringList journalModules)
    : toPlay_(std::move(toPlay)), journalModules_(std::move(journalModules)) {
    doneTimeout_.setSingleShot(true);
    doneTimeout_.setInterval(record::Recorder::StallLimit);
    connect(&doneTimeout_, &QTimer::timeout, this, [this] { emit Done(DoneMessage()); });
}

// Defined here because the header only declares Recorder, and the unique_ptr needs the complete
// type to delete it.
AssignmentSession::~AssignmentSession() = default;

std::vector<drill::Problem> AssignmentSession::Tasks() const {
    std::vector<drill::Problem> tasks;
    // The login is looked up only for assignments that differ per pupil; otherwise an empty string
    // goes to AssignmentTasks.
    const std::string login = toPlay_.Assignment.PerPupil ? record::LoginName() : std::string();
    for (drill::SheetTask& task : drill::AssignmentTasks(toPlay_.Assignment, login))
        tasks.push_back(std::move(task.Task));
    return tasks;
}

record::AssignmentRef AssignmentSession::Ref() const {
    const drill::Assignment& assignment = toPlay_.Assignment;
    return {assignment.Id, assignment.Title, drill::WriteAssignment(assignment),
            assignment.Request.Count};
}

QString AssignmentSession::WindowTitle() const {
    return QStringLiteral(PRODUCT_NAME " – ") + QString::fromStdString(toPlay_.Assignment.Title);
}

record::Recorder& AssignmentSession::BeginHandIn() {
    // A relative hand-in path is resolved against the assignment's folder, an absolute one is
    // kept: "/a/b" with "../c" gives "/a/c".
    const QString folder = QDir::cleanPath(
        QDir(toPlay_.Folder).filePath(QString::fromStdString(toPlay_.Assignment.HandIn)));
    // Both are told on the writer's thread.
    record::HandInPlace place{folder, {}, {}, Ref(), [this](const record::Delivery& delivery) {
                                  // The delivery is captured by value, since the queued call runs
                                  // after the callback, and its reference, may be gone.
                                  QMetaObject::invokeMethod(
                                      this, [this, delivery] { Delivered(delivery); },
                                      Qt::QueuedConnection);
                              }};
    handIn_ = record::Recorder::ForHandIn(place, journalModules_, [this] {
        QMetaObject::invokeMethod(
            this, [this] { Stopped(); }, Qt::QueuedConnection);
    });
    return *handIn_;
}

// The pupil hears of a change only, not of every check that goes as before.
void AssignmentSession::Delivered(const record::Delivery& delivery) {
    const QString why = QString::fromStdString(delivery.Failure);
    // An empty path means that the write went nowhere.
    if (delivery.Path.isEmpty()) {
        if (failure_.isEmpty())
            emit HandInNews(tr("Deine Arbeit ist NICHT abgegeben: %1. Bei jeder weiteren Prüfung "
                               "wird es wieder versucht. Sag bitte deiner Lehrerin oder deinem "
                               "Lehrer Bescheid.")
                                .arg(why));
        // Never left empty here, because an empty failure_ stands for a write that succeeded.
        failure_ = why.isEmpty() ? tr("kein Ordner nimmt sie auf") : why;
    } else {
        // The first delivery counts as moved too, but stays silent unless it lies in the fallback
        // or ends a failure.
        const bool moved = delivery.Path != placedAt_;
        if (moved && delivery.InFallback)
            emit HandInNews(
                tr("Der Abgabeordner der Übung nimmt deine Arbeit nicht an. Deine ganze Arbeit "
                   "bis jetzt liegt stattdessen hier: %1")
                    .arg(QDir::toNativeSeparators(delivery.Path)));
        else if (!failure_.isEmpty())
            emit HandInNews(tr("Deine Arbeit ist jetzt abgegeben: %1")
                                .arg(QDir::toNativeSeparators(delivery.Path)));
        // A later failure leaves these two as they are, so they go on describing the last file
        // that was written.
        placedAt_ = delivery.Path;
        checksPlaced_ = delivery.Checks;
        failure_.clear();
    }
    TellDoneIfWritten();
}

void AssignmentSession::Stopped() {
    stopped_ = true;
    emit HandInNews(
        tr("Deine Arbeit ist NICHT abgegeben: das Schreiben der Abgabe ist stehen "
           "geblieben. Sag bitte deiner Lehrerin oder deinem Lehrer Bescheid."));
    TellDoneIfWritten();
}

void AssignmentSession::Finish(int rightFirstTime) {
    rightFirstTime_ = rightFirstTime;
    // Without a recorder there is nothing to wait for: 0 checks are due, and Done follows at once.
    checksAtEnd_ = handIn_ ? handIn_->Checks() : 0;
    // Must run before TellDoneIfWritten, which does nothing while the timer is inactive.
    doneTimeout_.start();
    TellDoneIfWritten();
}

void AssignmentSession::TellDoneIfWritten() {
    if (!rightFirstTime_ || !doneTimeout_.isActive()) return;
    // With 12 checks at the end and 11 placed it goes on waiting; the twelfth, a failure or a
    // stopped writer ends the wait.
    if (checksPlaced_ < checksAtEnd_ && failure_.isEmpty() && !stopped_) return;
    doneTimeout_.stop();
    emit Done(DoneMessage());
}

// Names a file only when it holds every check.
QString AssignmentSession::DoneMessage() const {
    const QString done =
        tr("Die Übung „%1“ ist fertig: %2 von %n Aufgaben beim ersten Mal richtig.", nullptr,
           TaskCount())
            // One arg() for all, so that a title with "%2" in it stays as it is.
            .arg(QString::fromStdString(toPlay_.Assignment.Title),
                 QString::number(rightFirstTime_.value_or(0)));
    if (!stopped_ && !placedAt_.isEmpty() && checksPlaced_ >= checksAtEnd_)
        return done +
               tr(" Deine Arbeit ist abgegeben: %1").arg(QDir::toNativeSeparators(placedAt_));
    // A recorded failure is the more exact reason and goes before the stop; with neither, the
    // timeout came first or no file was ever placed.
    const QString why = !failure_.isEmpty() ? failure_
                        : stopped_          ? tr("das Schreiben ist stehen geblieben")
                                            : tr("das Schreiben ist noch nicht fertig");
    return done + tr(" Deine Arbeit ist NICHT (vollständig) abgegeben: %1. Sag bitte deiner "
                     "Lehrerin oder deinem Lehrer Bescheid.")
                      .arg(why);
}

}  // namespace window
