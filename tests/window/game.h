#pragma once

#include "pieces/piece_click.h"
#include "table/form1.h"
#include "tests/squares.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

using Texts = std::vector<std::string>;
using Numbers = std::vector<int>;

/// The real window, with somebody at the mouse and the keys. Input enters where the windowing
/// system's does, so Qt decides which control gets it, and whether a message box blocks it.
class Game : public testing::Test, public QObject {
protected:
    Form1 form{PieceClick};

    /// The texts of the message boxes that have been shown.
    Texts boxes;

    /// What the player does about a message box. It must end in closing the box.
    std::function<void(QMessageBox&)> answer = [](QMessageBox& box) { Press(Qt::Key_Return, box); };

    Game() { qApp->installEventFilter(this); }

    void SetUp() override {
        form.Load();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        boxes.clear();
    }

    QPushButton& Command(int number) const { return *Control<QPushButton>("Command", number); }
    QWidget& Picture(int number) const { return *Control<QWidget>("Picture", number); }

    template <class Kind>
    Kind* Control(const char* kind, int number) const {
        return form.findChild<Kind*>(kind + QString::number(number));
    }

    static QPoint Middle(Square square) { return {square.Left / 15 + 20, square.Top / 15 + 20}; }

    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(form.windowHandle(), button, {}, at);
    }
    void Click(Square square) { Click(Middle(square)); }
    void Click(const QWidget& control) { Click(control.geometry().center()); }

    static void Press(Qt::Key key, const QWidget& window) {
        QTest::qSleep(1); // A press in the very millisecond of a release is a held key repeating.
        QTest::keyClick(window.windowHandle(), key);
    }
    void Press(Qt::Key key) { Press(key, form); }

    Numbers EnabledCommands() const {
        Numbers enabled;
        for (int number = 1; number <= 4; ++number)
            if (Command(number).isEnabled())
                enabled.push_back(number);
        return enabled;
    }

    Numbers VisibleFaces() const {
        Numbers visible;
        for (int pips = 1; pips <= 6; ++pips)
            if (Picture(16 + pips).isVisible())
                visible.push_back(pips);
        return visible;
    }

private:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(object) : nullptr;
        if (box) {
            boxes.push_back(box->text().toStdString());
            QTimer::singleShot(0, box, [this, box] { answer(*box); });
        }
        return false;
    }
};
