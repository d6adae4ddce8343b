#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "drill/problem.h"
#include "record/entries.h"
#include "window/game_entry.h"

namespace record {
class Recorder;
struct Delivery;
}  // namespace record

namespace window {

// The play of an assignment: its tasks for this pupil, and the hand-in that
// is written after every check, off the window's thread, into the folder the
// assignment names or, where that cannot take it, the pupil's documents. It
// tells the pupil where the work lies whenever that changes, and plainly when
// it is not handed in.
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

    // After the last task's check: Done comes once the hand-in holds every
    // check so far, or has failed, or has not answered within the stall limit.
    void Finish(int rightFirstTime);

signals:
    // Something the pupil must know about the hand-in: where it lies now, or
    // that it is not handed in and why.
    void HandInNews(const QString& message);
    // What the pupil is told after the last task: done, how many were right
    // at the first try, and where the work lies, or that it is not (fully)
    // handed in.
    void Done(const QString& message);

private:
    void Delivered(const record::Delivery& delivery);
    void Stopped();
    void TellDoneIfWritten();
    QString DoneMessage() const;

    AssignmentToPlay toPlay_;
    QStringList journalModules_;
    std::unique_ptr<record::Recorder> handIn_;
    QString placedAt_;                   // the file that held every check when last told
    int checksPlaced_ = 0;               // the checks it holds
    QString failure_;                    // why the last write went nowhere; empty: it went
    bool stopped_ = false;               // the writer gave up: no later check is written
    std::optional<int> rightFirstTime_;  // the last task is checked
    int checksAtEnd_ = 0;
    QTimer doneTimeout_;
};

}  // namespace window
