#pragma once

#include <memory>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

#include "drill/problem.h"
#include "record/entries.h"
#include "window/game_entry.h"

namespace record {
class Recorder;
}

namespace window {

// The play of an assignment: its tasks for this pupil, and the hand-in that
// is written after every check, off the window's thread, into the folder the
// assignment names or, where that cannot take it, the pupil's documents.
class AssignmentSession final : public QObject {
    Q_OBJECT
public:
    AssignmentSession(AssignmentToPlay toPlay, QStringList journalModules);
    ~AssignmentSession() override;

    // The tasks in order, with the pupil's own numbers where the assignment
    // gives each pupil theirs.
    std::vector<drill::Problem> Tasks() const;
    int TaskCount() const { return toPlay_.Assignment.Request.Count; }
    int Level() const { return toPlay_.Assignment.Request.Level; }
    record::AssignmentRef Ref() const;
    // "TalmiRon – Prozente für die 7b"
    QString WindowTitle() const;

    // Makes the hand-in's writer; Start opens it, off the window's thread.
    record::Recorder& BeginHandIn();
    record::Recorder* HandIn() const { return handIn_.get(); }

    // What the pupil is told after the last task: done, how many were right
    // at the first try, and where the work was handed in.
    QString DoneMessage(int rightFirstTime) const;

signals:
    // The hand-in could not go where the assignment asks: it lies in `path`.
    void HandedInElsewhere(const QString& path);
    // Neither folder takes the hand-in: the work is not handed in.
    void HandInFailed();

private:
    void Placed(const QString& path, bool inFallback);

    AssignmentToPlay toPlay_;
    QStringList journalModules_;
    std::unique_ptr<record::Recorder> handIn_;
    QString placedAt_;
};

}  // namespace window
