// The rolls of every game begin: player one 1, player two 2, player three 6 and 1, player four 6.

#include "tests/window/game.h"

#include <QLabel>
#include <QScopeGuard>
#include <QWheelEvent>

namespace {

// Leaves out Game's own SetUp, so that the test can put its answer in place before it calls Load.
struct Launch : Game {
    void SetUp() override {}
};

using Window = Game;
using Keys = Game;

struct Mouse : Game {
    // Player three's start square, where pieces 9 to 12 come out.
    static constexpr Square Start{4200, 0};

    /// Plays up to player three's 6.
    void SetUp() override {
        Game::SetUp();
        // The 6 leaves the turn with player three, whose pieces are now free to come out, and one
        // of them to move.
        for (const int number : {1, 2, 3})
            Click(Command(number));
    }
};

TEST_F(Launch, ShowsTwoPlainBoxesAndThenTheWindow) {
    answer = [this](QMessageBox& box) {
        // Load may show the window only after both boxes have closed, so it must be hidden while
        // either is open.
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(box.windowTitle(), "Lumbrix");
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        box.close();
    };
    form.Load();

    EXPECT_EQ(boxes, (Texts{"the programming by Velmorin", "the first person start the game"}));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), "Form1");
    // The board's 7800 twips at 15 to the pixel.
    EXPECT_EQ(form.size(), QSize(520, 520));
    EXPECT_FALSE(form.windowIcon().isNull());
    EXPECT_EQ(EnabledCommands(), Numbers{1});
    EXPECT_EQ(VisibleFaces(), Numbers{});
    EXPECT_EQ(form.focusWidget(), &Command(1));
}

TEST_F(Window, ButtonsStandInTheirCornersWithWholeCaptions) {
    const struct {
        const char* Caption;
        QPoint Place;
    } rows[] = {{"one", {72, 72}}, {"two", {368, 416}}, {"tree", {368, 64}}, {"four", {72, 416}}};
    for (int number = 0; const auto& row : rows) {
        SCOPED_TRACE(row.Caption);
        const QPushButton& button = Command(++number);
        EXPECT_EQ(button.text(), row.Caption);
        EXPECT_EQ(button.geometry(), QRect(row.Place, QSize(81, 33)));
        EXPECT_EQ(button.font().pointSizeF(), 12);
        EXPECT_EQ(button.font().weight(), 700);
        // Button four is the default one, in keeping with Enter rolling for player four when no
        // button has the focus.
        EXPECT_EQ(button.isDefault(), number == 4);
        // Holds only if the size hint is no larger than the button in either direction, which
        // means that the caption fits.
        EXPECT_EQ(button.sizeHint().expandedTo(button.size()), button.size());
    }
}

TEST_F(Window, LabelsStandInTheirCornersWithWholeCaptions) {
    const struct {
        const char* Caption;
        QRect Box;
        Qt::Alignment Alignment;
    } rows[] = {
        {"one person", {48, 104, 137, 41}, Qt::AlignHCenter},
        {"two person", {328, 384, 153, 33}, Qt::AlignHCenter},
        {"four person", {64, 384, 113, 33}, Qt::AlignLeft},
        {"tree person", {360, 96, 129, 33}, Qt::AlignLeft},
    };
    // The labels are not numbered in player order: Label3 is player four's and Label4 player
    // three's.
    for (int number = 0; const auto& row : rows) {
        SCOPED_TRACE(row.Caption);
        const QLabel& label = *Control<QLabel>("Label", ++number);
        EXPECT_EQ(label.text(), row.Caption);
        EXPECT_EQ(label.geometry(), row.Box);
        EXPECT_EQ(label.alignment() & Qt::AlignHorizontal_Mask, row.Alignment);
        EXPECT_EQ(label.font().pointSizeF(), 13.5);
        EXPECT_EQ(label.sizeHint().expandedTo(label.size()), label.size());
        EXPECT_EQ(form.childAt(row.Box.center()), &label); // and not under the board
    }
}

TEST_F(Window, OnADarkDesktopTheLabelsStayBlackAndTheRestFollowsTheTheme) {
    // The buttons overlap the labels' boxes, and do change with the theme.
    const auto pictureOfLabels = [this] {
        // The buttons are cut out of the region, so that only the labels and what lies behind them
        // are compared.
        QRegion region;
        for (int number = 1; number <= 4; ++number)
            region += QRegion(Control<QLabel>("Label", number)->geometry());
        for (int number = 1; number <= 4; ++number)
            region -= Command(number).geometry();
        QImage seen(form.size(), QImage::Format_RGB32);
        // Pixels outside the region are never drawn, so they need one fixed colour for the two
        // pictures to be comparable.
        seen.fill(Qt::gray);
        // The region's top left is drawn at the point given, so passing that same corner keeps
        // everything where it stands in the window.
        form.render(&seen, region.boundingRect().topLeft(), region);
        return seen;
    };
    const QImage onALightDesktop = pictureOfLabels();

    // The palette belongs to the whole application; without this, tests that run later in the same
    // process would start in the dark.
    const QScopeGuard restore(
        [light = QApplication::palette()] { QApplication::setPalette(light); });
    // QPalette derives the other colours from this one, and for so dark a button it picks white
    // text.
    const QPalette dark(QColor(42, 46, 50));
    QApplication::setPalette(dark);
    QApplication::processEvents();

    EXPECT_TRUE(pictureOfLabels() == onALightDesktop);
    EXPECT_EQ(Command(1).palette().buttonText().color(), Qt::white);
    EXPECT_EQ(form.palette().window().color(), dark.window().color());

    // The form above was built in the light and saw the theme change. This one is built in the
    // dark, so its constructor has to give the black by itself.
    const Form1 startedInTheDark(PieceClick);
    EXPECT_EQ(startedInTheDark.findChild<QLabel*>("Label4")->palette().windowText().color(),
              Qt::black);
}

TEST_F(Window, EveryImageShowsItsOwnPicture) {
    const auto shows = [this](Square square, const QString& file) {
        // Squares are in twips, 15 to the pixel, so a square of 600 is 40 pixels wide. The file is
        // converted to the grabbed format because images are compared in one format.
        const QImage seen = form.grab({square.Left / 15, square.Top / 15, 40, 40}).toImage();
        return seen == QImage(file).convertToFormat(seen.format());
    };
    for (const Piece piece : Pieces)
        EXPECT_TRUE(shows(expected::Home[piece], QString(":/piece%1.png").arg(piece.Number())))
            << piece;
    for (int pips = 1; pips <= 6; ++pips) {
        // Each call must also hide the face before it, as all six share the centre square.
        form.ShowDieFace(pips);
        EXPECT_TRUE(shows({3600, 3600}, QString(":/face%1.png").arg(pips))) << pips;
    }
}

TEST_F(Window, PicturesAreScaledSmoothly) {
    QImage screen(1040, 1040, QImage::Format_RGB32);
    // At this ratio the 1040 pixels count as 520 units, so the form is drawn at double scale.
    screen.setDevicePixelRatio(2);
    form.render(&screen);

    // Smoothing mixes neighbouring pixels into a value in between, where plain doubling would
    // repeat them unchanged. pixel() counts raw pixels, so this is the point (81,205) of the
    // window.
    const int besideAGridLine = qRed(screen.pixel(162, 410));
    EXPECT_TRUE(besideAGridLine > 0x40 && besideAGridLine < 0xE0) << besideAGridLine;
}

TEST_F(Window, ResizingNeitherMovesNorStretchesAnything) {
    const QImage table = form.grab().toImage();

    form.resize(1100, 700);
    QImage plain(1100, 700, table.format());
    plain.fill(form.palette().window().color());
    const QImage larger = form.grab().toImage();
    EXPECT_EQ(larger.copy(table.rect()), table);
    // The two strips beyond the 520 x 520 table, 580 wide on the right and 180 high below, must
    // show nothing but the window colour.
    EXPECT_EQ(larger.copy(520, 0, 580, 700), plain.copy(520, 0, 580, 700));
    EXPECT_EQ(larger.copy(0, 520, 520, 180), plain.copy(0, 520, 520, 180));

    form.resize(200, 150);
    EXPECT_EQ(form.grab().toImage(), table.copy(0, 0, 200, 150));
}

TEST_F(Window, ErrorBoxBlocksTheTableAndClosesInEveryWayWithoutRolling) {
    const auto key = [](Qt::Key which) { return [which](QMessageBox& box) { Press(which, box); }; };
    const decltype(answer) ways[] = {
        key(Qt::Key_Return),
        key(Qt::Key_Enter),
        key(Qt::Key_Space),
        key(Qt::Key_Escape),
        [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); },
        [](QMessageBox& box) { box.close(); },
    };

    // No one has rolled yet, so this click opens no box, but from here on a click on any of the
    // four is refused with an error.
    Click(Picture(1)); // locks player one's pieces
    for (const auto& close : ways) {
        answer = [&](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), "Lumbrix");
            EXPECT_GE(box.width(), 180); // room for that beside the title bar's buttons
            // These three go to the table while the box is open and must be lost. Piece 2 is
            // locked as well, so a click that got through would add a seventh box, and a roll
            // would show a face.
            Click(Command(1));
            Click(Picture(2));
            Press(Qt::Key_Space);
            close(box);
        };
        Click(Picture(1));
    }
    EXPECT_EQ(boxes, Texts(6, "error"));
    EXPECT_EQ(VisibleFaces(), Numbers{});
    EXPECT_TRUE(form.isVisible());
}

TEST_F(Keys, SpaceAndEnterRollAndTheFocusFollowsTheTurn) {
    const struct {
        Qt::Key Key;
        int Face, Next;
    } rolls[] = {{Qt::Key_Space, 1, 2}, {Qt::Key_Return, 2, 3}, {Qt::Key_Enter, 6, 3},
                 {Qt::Key_Space, 1, 4}, {Qt::Key_Return, 6, 4}, {Qt::Key_Enter, 3, 1}};
    // Each key goes to whichever control has the focus, so a roll that failed to pass the focus on
    // would also spoil the next one. After a 6 the same button must keep it.
    for (const auto& roll : rolls) {
        Press(roll.Key);
        EXPECT_EQ(VisibleFaces(), Numbers{roll.Face});
        EXPECT_EQ(EnabledCommands(), Numbers{roll.Next});
        EXPECT_EQ(form.focusWidget(), &Command(roll.Next));
    }
}

TEST_F(Keys, EnterOffAButtonRollsOnlyForPlayerFour) {
    Picture(1).setFocus();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        Press(key);
    // An untouched state rules out both a roll and a click on the picture, which would have locked
    // player one's pieces.
    EXPECT_EQ(form.State, GameState{});

    form.GiveTurnTo(Player::Four);
    // Giving the turn moved the focus to button four, so it has to be taken off again.
    Picture(1).setFocus();
    Press(Qt::Key_Return);
    // The sequence's first value is 1, so the keys pressed earlier drew nothing from the
    // generator.
    EXPECT_EQ(form.State.Die[Player::Four], 1);
    EXPECT_EQ(form.focusWidget(), &Command(1));
}

TEST_F(Keys, AKeyStillHeldFromABoxDoesNotRoll) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        const auto send = [&](QEvent::Type type, quint64 time, bool markedAsRepeat) {
            QKeyEvent event(type, key, {}, {}, markedAsRepeat);
            event.setTimestamp(time);
            // Sent to the window rather than to a widget, because HeldKeyFilter looks only at
            // events whose receiver is a window.
            QApplication::sendEvent(form.windowHandle(), &event);
        };
        send(QEvent::KeyPress, 1000, true);
        send(QEvent::KeyRelease, 1040, false); // a repeat that Qt has failed to mark
        // Not marked as a repeat, but it shares the timestamp 1040 with the release before it, and
        // by that the filter knows it. The release at 1060 then finds no button pressed.
        send(QEvent::KeyPress, 1040, false);
        send(QEvent::KeyRelease, 1060, false);
        EXPECT_EQ(VisibleFaces(), Numbers{}) << key;
    }
}

TEST_F(Keys, EscapeAndArrowsDoNothing) {
    Press(Qt::Key_Escape);
    Press(Qt::Key_Left);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.focusWidget(), &Command(1));
}

TEST_F(Keys, TabGoesThroughTheControlsInOrder) {
    // Button one has the focus at the start, so the first Tab leads to button two and the last
    // comes back round. The 22 pictures are the sixteen pieces and the six faces.
    QWidgetList order{&Command(2)};
    for (int number = 1; number <= 22; ++number)
        order << &Picture(number);
    order << &Command(3) << &Command(4) << &Command(1);

    // Tab passes over disabled and hidden controls, and at the start three buttons are disabled
    // and all six faces hidden.
    for (QWidget* control : order) {
        control->setEnabled(true);
        control->show();
    }
    for (const QWidget* control : order) {
        Press(Qt::Key_Tab);
        ASSERT_EQ(form.focusWidget(), control) << qPrintable(control->objectName());
    }
}

// After player three's 6, a real click on piece 9 or 10 would bring it out, so an unchanged state
// proves that none of these gestures counted as one.
TEST_F(Mouse, OnlyALeftPressAndReleaseOnAPieceClicksIt) {
    const GameState before = form.State;
    const QPoint piece = Middle({4800, 0});
    const QPoint neighbour = Middle({5400, 0});
    QWindow* window = form.windowHandle();

    Click(piece, Qt::RightButton);
    Click(piece, Qt::MiddleButton);
    QWheelEvent wheel({20, 20}, {}, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Picture(9), &wheel);
    // Press and release must fall on the same control: here the release lands on piece 10, and
    // below the press starts on an empty square.
    QTest::mousePress(window, Qt::LeftButton, {}, piece);
    QTest::mouseRelease(window, Qt::LeftButton, {}, neighbour);
    QTest::mousePress(window, Qt::LeftButton, {}, Middle(Start));
    QTest::mouseRelease(window, Qt::LeftButton, {}, piece);
    Click(Start);
    Click(Square{3600, 3600});
    Click(*Control<QLabel>("Label", 1));
    Click(Command(1));
    EXPECT_EQ(form.State, before);

    Click(piece);
    EXPECT_EQ(Picture(9).geometry(), QRect(280, 0, 40, 40));
    // Clicking a piece must not take the focus from the roll button, or the next Space would not
    // roll.
    EXPECT_EQ(form.focusWidget(), &Command(3));
}

TEST_F(Mouse, TheHigherNumberIsOnTopWhicheverCameLast) {
    // Taken while piece 11 is still alone on its home square, to compare with the pile later.
    const QImage eleven = form.grab({400, 0, 40, 40}).toImage();
    for (const int number : {9, 11, 10})
        Click(Picture(number));
    EXPECT_EQ(form.grab({280, 0, 40, 40}).toImage(), eleven);

    // The click goes to the topmost piece, so piece 11 walks the six squares to (4800,3000) and
    // piece 10, the last to come out, stays.
    Click(Start);
    EXPECT_EQ(form.PlaceOf(Piece{11}), (Square{4800, 3000}));
    EXPECT_EQ(form.PlaceOf(Piece{10}), Start);
}

TEST_F(Mouse, TwoQuickClicksAreTwoClicks) {
    // Piece 1 is free but cannot come out on player one's roll of 1. If the second press were
    // lost, no box would open.
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, Middle({0, 2400}));
    EXPECT_EQ(boxes, Texts{"error"}); // the first locks the piece, the second is refused
}

} // namespace
