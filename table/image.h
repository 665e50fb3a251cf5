#pragma once

#include <QPainter>
#include <QPixmap>
#include <QWidget>

/// Shows one of the game's pictures at its own size, with no frame.
class Image final : public QWidget {
public:
    Image(const QString& file, QWidget* parent) : QWidget(parent), picture_(file) {
        resize(picture_.size());
    }

private:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform); // for screens with a scale factor
        painter.drawPixmap(0, 0, picture_);
    }

    QPixmap picture_;
};
