#include "window/check_notice.h"

#include <QLabel>

namespace window {

namespace {

// Its text is for the accessible tree; the hint label shows what the pupil
// sees.
class UndrawnLabel final : public QLabel {
public:
    explicit UndrawnLabel(QWidget* parent) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {}
};

}  // namespace

CheckNotice::CheckNotice(QWidget& place) : QWidget(place.parentWidget()) {
    setObjectName(QStringLiteral("CheckNotice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(place.geometry());
    stackUnder(&place);
    label_ = new UndrawnLabel(this);
    label_->setTextFormat(Qt::PlainText);
    label_->setGeometry(rect());
    hide();
    showTimer_.setSingleShot(true);
    showTimer_.setInterval(ShowDelayMs);
    connect(&showTimer_, &QTimer::timeout, this, &QWidget::show);
}

void CheckNotice::Announce(const QString& text) {
    hide();
    label_->setText(text);
    showTimer_.start();
}

}  // namespace window
