#include "table/image.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

Image::Image(const QString& file, QWidget* parent) : QWidget(parent), picture_(file) {
    resize(picture_.size());
}

void Image::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform); // for screens with a scale factor
    painter.drawPixmap(0, 0, picture_);
}

// QWidget sends the second press of a double click here too, so that it counts as a click.
void Image::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = IsUnder(*event);
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && std::exchange(pressed_, false) && IsUnder(*event))
        Click();
}

bool Image::IsUnder(const QMouseEvent& event) const {
    return rect().contains(event.position().toPoint());
}
