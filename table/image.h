#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

/// Shows one of the game's pictures at its own size, with no frame.
class Image final : public QWidget {
public:
    Image(const QString& file, QWidget* parent);

    /// Runs when the left button is pressed and released on the image.
    std::function<void()> Click = [] {};

private:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    bool IsUnder(const QMouseEvent& event) const;

    QPixmap picture_;
    bool pressed_ = false;
};
