#include "pieces/piece_click.h"
#include "table/form1.h"

#include <QApplication>
#include <QPixmapCache>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>

namespace {

/// While it starts, Qt remarks on each windowing system that it tries, and aborts with advice to
/// reinstall when none answers. The remarks are held back, and only matter if it comes to that.
void OnStartingMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    static QString said;
    said += message + '\n';
    if (type != QtFatalMsg)
        return;

    if (said.contains("could not connect to display") || said.contains("create wl_display")) {
        std::fputs("lumbrix: no display could be opened\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
    std::fputs(qPrintable(said), stderr);
}

} // namespace

int main() {
    // The game takes no command line, so Qt is given only its name.
    char name[] = "lumbrix";
    char* argv[] = {name, nullptr};
    int argc = 1;

    qInstallMessageHandler(OnStartingMessage);
    const QApplication application(argc, argv);
    qInstallMessageHandler(nullptr);

    // Left alone, Qt's cache grows with every message box, and an idle game is woken to trim it
    // and to retire the threads that help with painting.
    QPixmapCache::setCacheLimit(0);
    QThreadPool::globalInstance()->setExpiryTimeout(-1);

    Form1 form(PieceClick);
    form.Load();
    return QApplication::exec();
}
