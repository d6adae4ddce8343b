#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "drill/display.h"
#include "tests/support/random_sources.h"
#include "tests/window/test_doubles.h"
#include "window/layout.h"
#include "window/talm_form.h"

namespace window::test {

// How a scripted source fails the running Qt test; the test goes on.
inline void FailOnStrayDraw(const std::string& what) {
    QTest::qFail(what.c_str(), __FILE__, __LINE__);
}

// A window over a picture folder of the test's own (or the one given), with
// silent sounds, and draws either from a seed or exactly as scripted.
class FormFixture {
public:
    explicit FormFixture(const QString& folder = {}, unsigned seed = 7)
        : FormFixture(std::make_unique<drill::test::SeededRandom>(seed), Folders(folder)) {}

    explicit FormFixture(std::vector<drill::test::Draw> script, const QString& folder = {})
        : FormFixture(std::move(script), Folders(folder)) {}

    // The pictures looked for in `folders`, in this order.
    FormFixture(std::vector<drill::test::Draw> script, const QStringList& folders)
        : FormFixture(
              std::make_unique<drill::test::ScriptedRandom>(FailOnStrayDraw, std::move(script)),
              folders) {}

    // Shows the window and waits until it is the active one, as on a desktop.
    bool Show() {
        form_->show();
        form_->activateWindow();
        return QTest::qWaitForWindowActive(form_.get());
    }

    TTalmF& Form() { return *form_; }
    QString Folder() const { return dir_.path(); }
    RecordingSoundPlayer& Sound() { return sound_; }

    template <typename T = QWidget>
    T* Get(drill::Element element) const {
        const std::string_view name = ElementName(element);
        if (element == drill::Element::TalmF) return qobject_cast<T*>(form_.get());
        return form_->findChild<T*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
    }

    // A click that the window routes as it would a real one: to whatever
    // visible widget lies topmost at `point` of `element`.
    void ClickAt(drill::Element element, QPoint point) {
        const QPoint inWindow = Get(element)->mapTo(form_.get(), point);
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
    }

    void Click(drill::Element element) { ClickAt(element, Get(element)->rect().center()); }

    // Keys go to whichever widget has the focus, as typed on a keyboard.
    void Type(const QString& text) {
        for (const QChar character : text) {
            QWidget* target = form_->focusWidget();
            if (character.unicode() < 128) {
                QTest::keyClick(target, character.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(character),
                                    Qt::NoModifier);
            }
        }
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form_->focusWidget(), key, modifiers);
    }

    QWidget* FocusWidget() const { return form_->focusWidget(); }

private:
    // No folder given: the fixture's own.
    static QStringList Folders(const QString& folder) {
        return folder.isEmpty() ? QStringList{} : QStringList{folder};
    }

    FormFixture(std::unique_ptr<drill::RandomSource> random, const QStringList& folders)
        : random_(std::move(random)),
          form_(std::make_unique<TTalmF>(*random_, sound_,
                                         folders.isEmpty() ? QStringList{dir_.path()} : folders)) {}

    QTemporaryDir dir_;
    std::unique_ptr<drill::RandomSource> random_;
    RecordingSoundPlayer sound_;
    std::unique_ptr<TTalmF> form_;
};

}  // namespace window::test
