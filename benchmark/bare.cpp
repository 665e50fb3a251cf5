// The least that a Qt program of the game's shape costs: one message box and an empty window.

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QMessageBox(QMessageBox::NoIcon, "Bare", "a message", QMessageBox::Ok).exec();

    QWidget window;
    window.resize(520, 520);
    window.show();
    return QApplication::exec();
}
