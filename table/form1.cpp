#include "table/form1.h"

#include "table/image.h"
#include "table/pixels.h"
#include "table/roll_button.h"
#include "table/start_up.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QtMath>

#include <utility>

namespace {

struct ButtonRow {
    const char* Name;
    const char* Caption;
    QRect Box;
};

constexpr PerPlayer<ButtonRow> RollButtons{{{
    {"Command1", "one", Pixels(1080, 1080, 1215, 495)},
    {"Command2", "two", Pixels(5520, 6240, 1215, 495)},
    {"Command3", "tree", Pixels(5520, 960, 1215, 495)},
    {"Command4", "four", Pixels(1080, 6240, 1215, 495)},
}}};

struct PlayerLabel {
    const char* Name;
    const char* Caption;
    QRect Box;
    Qt::AlignmentFlag Alignment;
};

constexpr PlayerLabel PlayerLabels[] = {
    {"Label1", "one person", Pixels(720, 1560, 2055, 615), Qt::AlignHCenter},
    {"Label2", "two person", Pixels(4920, 5760, 2295, 495), Qt::AlignHCenter},
    {"Label3", "four person", Pixels(960, 5760, 1695, 495), Qt::AlignLeft},
    {"Label4", "tree person", Pixels(5400, 1440, 1935, 495), Qt::AlignLeft},
};

constexpr int MessageWidth = Pixels(2700);

QFont CaptionFont(double points, QFont::Weight weight) {
    QFont font;
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

} // namespace

Form1::Form1(PieceRule pieceClick) : pieceClick_(pieceClick) {
    setObjectName("Form1");
    setWindowTitle("Form1");
    setWindowIcon(QPixmap(":/face5.png"));
    resize(Pixels(BoardSize), Pixels(BoardSize));

    // A control lies above those that are made before it, and follows them in the tab order.
    (new Image(":/board.png", this))->setObjectName("Board");
    AddPlayerLabels();
    AddRollButton(Player::One);
    AddRollButton(Player::Two);
    int number = 0;
    for (const Piece piece : Pieces) {
        const QString file = QString(":/piece%1.png").arg(piece.Number());
        pieces_[piece] = AddPicture(++number, file, HomeSquare(piece));
    }
    for (std::size_t pips = 1; pips <= dieFaces_.size(); ++pips) {
        const QString file = QString(":/face%1.png").arg(pips);
        dieFaces_[pips - 1] = AddPicture(++number, file, CentreSquare);
    }
    AddRollButton(Player::Three);
    AddRollButton(Player::Four);

    rollButtons_[Player::Four]->setDefault(true);
}

void Form1::AddPlayerLabels() {
    // The labels stand on the board, whose sky is light whatever the desktop's theme.
    QPalette blackText;
    blackText.setColor(QPalette::WindowText, Qt::black);

    for (const PlayerLabel& row : PlayerLabels) {
        auto* label = new QLabel(row.Caption, this);
        label->setObjectName(row.Name);
        label->setGeometry(row.Box);
        label->setFont(CaptionFont(13.5, QFont::Normal));
        label->setPalette(blackText);
        label->setAlignment(row.Alignment | Qt::AlignTop);
    }
}

void Form1::AddRollButton(Player player) {
    const ButtonRow& row = RollButtons[player];
    auto* button = new RollButton(row.Caption, this);
    button->setObjectName(row.Name);
    button->setGeometry(row.Box);
    button->setFont(CaptionFont(12, QFont::Bold));
    connect(button, &QPushButton::clicked, this,
            [this, player] { RollClick(*this, player, generator_.Next()); });
    rollButtons_[player] = button;
}

Image* Form1::AddPicture(int number, const QString& file, Square square) {
    auto* image = new Image(file, this);
    image->setObjectName(QString("Picture%1").arg(number));
    image->setGeometry(Pixels(square));
    image->setFocusPolicy(Qt::TabFocus);
    return image;
}

void Form1::Load() {
    StartUp(*this);
    show();
}

Square Form1::PlaceOf(Piece piece) const { return SquareAt(pieces_[piece]->pos()); }

void Form1::Place(Piece piece, Square square) { pieces_[piece]->setGeometry(Pixels(square)); }

void Form1::ShowDieFace(int pips) {
    for (std::size_t face = 1; face <= dieFaces_.size(); ++face)
        dieFaces_[face - 1]->setVisible(std::cmp_equal(face, pips));
}

void Form1::GiveTurnTo(Player player) {
    for (const Player each : Players)
        rollButtons_[each]->setEnabled(each == player);
    rollButtons_[player]->setFocus();
}

void Form1::ShowMessage(const char* text) {
    // Before the window shows, a box stands alone, so that the desktop places and lists it.
    QMessageBox box(QMessageBox::NoIcon, "Lumbrix", text, QMessageBox::Ok,
                    isVisible() ? this : nullptr);
    box.setWindowIcon(windowIcon());
    // A box fits itself to its text, and a short one would leave no room for the title.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->setColumnMinimumWidth(grid->columnCount() - 1, MessageWidth);
    box.exec();
}

// Enter presses the focused button, or else the default one.
void Form1::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return QWidget::keyPressEvent(event);

    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    (focused ? focused : rollButtons_[Player::Four])->click(); // A disabled one ignores this.
}

// The images leave the mouse to the window. The second press of a double click comes here too.
void Form1::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = ControlUnder(*event);
}

void Form1::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;

    const QWidget* pressed = std::exchange(pressed_, nullptr);
    if (pressed != ControlUnder(*event))
        return;

    for (const Piece piece : Pieces)
        if (pieces_[piece] == pressed)
            pieceClick_(*this, piece);
}

// Qt would round to the nearest pixel, which on a scaled screen gives the edge of a piece to its
// neighbour.
const QWidget* Form1::ControlUnder(const QMouseEvent& event) const {
    return childAt(qFloor(event.scenePosition().x()), qFloor(event.scenePosition().y()));
}
