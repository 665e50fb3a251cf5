#pragma once

#include <QCoreApplication>
#include <QKeyEvent>

#include <optional>

/// Makes Enter and Space count once however long they are held, in every window of the game, so
/// that the key that closes a message box does not go on to roll.
class HeldKeyFilter final : public QObject {
public:
    HeldKeyFilter() { QCoreApplication::instance()->installEventFilter(this); }

private:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const bool isPress = event->type() == QEvent::KeyPress;
        if (!receiver->isWindowType() || !(isPress || event->type() == QEvent::KeyRelease))
            return false;

        const auto& key = static_cast<QKeyEvent&>(*event);
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter && key.key() != Qt::Key_Space)
            return false;
        if (!isPress) {
            releasedAt_ = key.timestamp();
            return false;
        }
        // X11 repeats a key as a release and a press with one timestamp. Now and then Qt takes
        // such a pair for a fresh press.
        return key.isAutoRepeat() || key.timestamp() == releasedAt_;
    }

    std::optional<quint64> releasedAt_;
};
