#include "pieces/piece_click.h"
#include "table/form1.h"

#include <QApplication>

int main() {
    // The game takes no command line, so Qt is given only its name.
    char name[] = "lumbrix";
    char* argv[] = {name, nullptr};
    int argc = 1;
    const QApplication application(argc, argv);

    Form1 form(PieceClick);
    form.Load();
    return QApplication::exec();
}
