#pragma once

#include <QKeyEvent>
#include <QPushButton>

/// A push button that answers to Space and leaves the other keys to the window. An ordinary one
/// would hand the focus to an image on an arrow key.
class RollButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

private:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Space)
            QPushButton::keyPressEvent(event);
        else
            event->ignore();
    }
};
