#include <gtest/gtest.h>

#include <QApplication>
#include <QThreadPool>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);

    // Qt starts another thread to paint with whenever those it has are busy, and each takes heap
    // that a test would lay at the game's door.
    QThreadPool::globalInstance()->setMaxThreadCount(1);

    return RUN_ALL_TESTS();
}
