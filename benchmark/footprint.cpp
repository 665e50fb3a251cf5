// footprint GAME BARE: watches both programs from outside, on an X server with no window manager.

#include "pieces/piece_click.h"
#include "table/pixels.h"
#include "table/roll.h"
#include "table/start_up.h"
#include "tests/paper_table.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Samples = std::vector<double>;

// Opened before main runs. It is null without a display, which main checks before it uses it.
Display* const display = XOpenDisplay(nullptr);

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(Samples samples) {
    std::ranges::sort(samples);
    // For an even count this is the upper of the two middle samples: of 200, the one at index 100.
    // An empty list throws.
    return samples.at(samples.size() / 2);
}

double StatusField(const std::filesystem::path& process, const std::string& name) {
    std::ifstream status(process / "status");
    // The name must begin the line, so "voluntary_ctxt_switches:" does not match the nonvoluntary
    // count. After it, stod skips the blanks and ignores a unit such as kB.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(name))
            return std::stod(line.substr(name.size()));
    throw std::runtime_error("no " + name + " for " + process.string());
}

/// One run of a program, with its start-up boxes closed and its window open.
class Run {
public:
    double LaunchMilliseconds = 0;

    Run(const char* program, int boxes) {
        const auto start = Clock::now();
        pid_ = fork();
        // If the program cannot be started, the child leaves at once by _exit, without running the
        // exit handlers it shares with the benchmark.
        if (pid_ == 0)
            _exit(execl(program, program, nullptr));
        AwaitWindow();
        // Covers the time from before the fork until the first box is mapped.
        LaunchMilliseconds = MillisecondsSince(start);

        // Each Return closes one box, and the next window to be mapped is either another box or,
        // after the last, the program's main window. So boxes must match what the program shows,
        // or window_ ends up as the wrong one.
        for (int box = 0; box < boxes; ++box) {
            // No window manager hands out the focus, and the faked key goes to whichever window
            // has it.
            XSetInputFocus(display, window_, RevertToParent, CurrentTime);
            for (const int down : {True, False})
                XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_Return), down, 0);
            AwaitWindow();
        }
        XSetInputFocus(display, window_, RevertToParent, CurrentTime);
        XSync(display, False);
        std::this_thread::sleep_for(300ms); // for the first paint
    }

    ~Run() {
        kill(pid_, SIGTERM);
        // Waits until the program is gone, so that it does not overlap with the next run.
        waitpid(pid_, nullptr, 0);
    }

    double ResidentMiB() const { return StatusField(Process(), "VmRSS:") / 1024; }

    /// A thread that ends meanwhile has woken at least once to do so.
    double WakeUpsDuring(std::chrono::seconds time) const {
        auto before = Sleeps();
        std::this_thread::sleep_for(time);
        double count = 0;
        for (const auto& [thread, sleeps] : Sleeps()) {
            // A thread that is new since the first look starts from 0 here. Those still left in
            // before at the end have ended, and count one each: from {A: 10, B: 4} to {A: 12, C:
            // 3} makes 2 + 3 + 1 = 6.
            count += sleeps - before[thread];
            before.erase(thread);
        }
        return count + static_cast<double>(before.size());
    }

    void Click(Square square) const {
        PointAt(square);
        PressAndRelease();
    }

    /// Clicks one square, and times how long another takes to change on the screen.
    double TimeClick(Square clicked, Square watched) const {
        // The pointer is moved, and given time to arrive, before the first look and before the
        // clock starts.
        PointAt(clicked);
        const std::string before = Look(watched);
        const auto start = Clock::now();
        PressAndRelease();
        // Looks again without a pause, so the result is as fine as one fetch of the picture.
        // Fetching also sends off the press that Xlib may still be buffering. The loop ends only
        // when the watched square changes, so callers must pick a click that changes it.
        while (Look(watched) == before) {
        }
        return MillisecondsSince(start);
    }

private:
    std::filesystem::path Process() const { return "/proc/" + std::to_string(pid_); }

    /// How often each thread has gone to sleep so far.
    std::map<std::string, double> Sleeps() const {
        std::map<std::string, double> sleeps;
        for (const auto& thread : std::filesystem::directory_iterator(Process() / "task"))
            sleeps[thread.path()] = StatusField(thread, "voluntary_ctxt_switches:");
        return sleeps;
    }

    // Relies on main having asked the root window for SubstructureNotify events. Other events are
    // dropped, and the newest mapped window becomes the one that later clicks and looks refer to.
    void AwaitWindow() {
        XEvent event;
        do
            XNextEvent(display, &event);
        while (event.type != MapNotify);
        window_ = event.xmap.window;
    }

    void PointAt(Square square) const {
        const QPoint middle = Pixels(square).center();
        XWarpPointer(display, None, window_, 0, 0, 0, 0, middle.x(), middle.y());
        XSync(display, False);
        std::this_thread::sleep_for(10ms); // the pointer arrives before the finger presses
    }

    static void PressAndRelease() {
        for (const int down : {True, False})
            XTestFakeButtonEvent(display, Button1, down, 0);
    }

    std::string Look(Square square) const {
        const QPoint corner = Pixels(square).topLeft();
        XImage* image =
            XGetImage(display, window_, corner.x(), corner.y(), 40, 40, AllPlanes, ZPixmap);
        // Copied out, because XDestroyImage frees the data.
        std::string pixels(image->data, static_cast<std::size_t>(image->bytes_per_line) * 40);
        XDestroyImage(image);
        return pixels;
    }

    pid_t pid_ = 0;
    Window window_ = 0;
};

/// Plays along on paper, to know where to click and what will change.
void TimeClicks(const Run& game, Samples& rolls, Samples& moves) {
    // These are not squares of the board's grid, but places whose middles fall inside the roll
    // buttons.
    constexpr PerPlayer<Square> UnderButton{
        {{{1200, 1200}, {6000, 6000}, {6000, 900}, {1200, 6000}}}};
    // The paper game stays in step with the real one only as long as a fresh Generator gives the
    // same rolls as the game's own.
    Generator generator;
    PaperTable paper;
    StartUp(paper);

    while (rolls.size() < 200) {
        const Player player = paper.Turn.value();
        const auto oldFace = paper.Face;
        RollClick(paper, player, generator.Next());
        // A roll that repeats the face leaves the centre unchanged, and timing it would wait in
        // vain. The click is still made, to keep both games in step.
        if (paper.Face != oldFace)
            rolls.push_back(game.TimeClick(UnderButton[player], CentreSquare));
        else
            game.Click(UnderButton[player]);

        // Only the fourth piece of each player takes part, and only while it is alone.
        const Piece piece = Pieces[Index(player) * 4 + 3];
        const Square from = paper.PlaceOf(piece);
        // The click is tried on a copy first. If the piece would not move, or shares its square,
        // the real game is not clicked and the copy is dropped.
        PaperTable after = paper;
        PieceClick(after, piece);
        if (after.PlaceOf(piece) != from && std::ranges::count(paper.Places.Values, from) == 1) {
            // The square that the piece leaves is the one that is watched.
            moves.push_back(game.TimeClick(from, from));
            paper = after;
        }
    }
}

bool Report(const char* what, double value, double limit) {
    // The limit itself still passes. The comparison uses the full value, not the two decimals
    // printed.
    std::printf("%-46s %6.2f   limit %4.2f   %s\n", what, value, limit,
                value <= limit ? "ok" : "OVER");
    return value <= limit;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || !display) {
        std::fputs("usage: footprint GAME BARE, with a display\n", stderr);
        return 2;
    }
    alarm(180); // A program that never shows or never repaints must not hang the benchmark.
    // Must come before the first Run, or the mapping of its window could go unseen.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    struct {
        const char* Path;
        int Boxes;
        Samples Launch{}, Memory{};
    } game{argv[1], 2}, bare{argv[2], 1};
    for (int round = 0; round < 25; ++round) {
        // Taking turns spreads any drift in the machine's speed over both programs.
        for (auto* program : {&game, &bare}) {
            const Run run(program->Path, program->Boxes);
            program->Launch.push_back(run.LaunchMilliseconds);
            program->Memory.push_back(run.ResidentMiB());
        }
    }
    for (const auto* program : {&game, &bare})
        std::printf("%-16s %5.1f ms to the first box, %4.1f MiB\n", program->Path,
                    Median(program->Launch), Median(program->Memory));

    // A fresh game, since TimeClicks starts its paper game from the beginning.
    const Run run(game.Path, game.Boxes);
    Samples rolls, moves;
    TimeClicks(run, rolls, moves);

    std::this_thread::sleep_for(3s);               // for what the last click has set off
    const double wakeUps = run.WakeUpsDuring(40s); // Qt's own timers take up to 30

    // An array rather than a chain of &&, so that every line is printed even after one is over its
    // limit.
    const bool within[] = {
        Report("launch, against the bare program", Median(game.Launch) / Median(bare.Launch), 1.25),
        Report("memory, against the bare program", Median(game.Memory) / Median(bare.Memory), 1.2),
        Report("wake-ups in 40 idle seconds", wakeUps, 0),
        Report("ms from a roll's click to the screen", Median(rolls), 2),
        Report("ms from a piece's click to the screen", Median(moves), 2),
    };
    return std::ranges::count(within, false) == 0 ? 0 : 1;
}
