#include "bench/first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

#include <cstdio>
#include <ctime>

namespace bench {
namespace {

// Watches the whole application, since Qt leaves out the paint event of a
// widget its opaque children cover, as the game's scroll area covers its window;
// the probes show one window, so the first widget painted is in it.
class FirstFrameWatch final : public QObject {
public:
    FirstFrameWatch() : QObject(QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    // A frame is painted and flushed in one pass of the event loop, so a call
    // queued at its first paint event runs once the frame is out.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(this, &FirstFrameWatch::Report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Report() {
        QGuiApplication::sync();  // until the display server has the frame
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("frame-ns %lld\n",
                    static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::quit();
    }
};

}  // namespace

void QuitAtFirstFrame() {
    new FirstFrameWatch;  // owned by the application
}

}  // namespace bench
