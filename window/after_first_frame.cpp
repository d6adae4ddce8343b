#include "window/after_first_frame.h"

#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace window {
namespace {

class FirstFrameWatch final : public QObject {
public:
    FirstFrameWatch(QObject& owner, std::function<void()> work)
        : QObject(&owner), work_(std::move(work)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    // A frame is painted and flushed in one pass of the event loop, so a call
    // queued at the first paint event runs once the frame is out.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !queued_) {
            queued_ = true;
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    work_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> work_;
    bool queued_ = false;
};

}  // namespace

void AfterFirstFrame(QObject& owner, std::function<void()> work) {
    new FirstFrameWatch(owner, std::move(work));  // owned by `owner`
}

}  // namespace window
