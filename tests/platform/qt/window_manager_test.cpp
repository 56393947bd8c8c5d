// The window's state and ordinary place come back on the next start as the player left them, under
// a real window manager: an X server of the test's own (Xvfb, 1024 x 768) with openbox, which
// decides for itself, as a desktop's would, whether a window is maximised and where it goes. The
// player's own changes are made through the window manager (wmctrl), not through Qt.

#include "platform/forms/form.h"
#include "platform/qt/qt_form_window.h"
#include "platform/qt/qt_screen.h"
#include "platform/qt/window_memory.h"
#include "platform/qt/window_mode.h"
#include "platform/system/settings_file.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QElapsedTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

const QSize SCREEN(1024, 768);

// Starts a program with its output thrown away: a server left holding the test's output open would
// keep the test runner waiting for its end. `keep` is a descriptor it inherits, or -1.
pid_t Spawn(const std::vector<std::string>& args, int keep = -1) {
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd : {0, 1, 2}) {
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_RDWR, 0);
    }
    for (int fd = 3; fd < 64; ++fd) {
        if (fd != keep) {
            posix_spawn_file_actions_addclose(&actions, fd);
        }
    }
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

// Runs a program to its end; whether it succeeded.
bool RunToEnd(const std::vector<std::string>& args) {
    const pid_t pid = Spawn(args);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// Processes Qt's events until `done` holds or ten seconds pass: a window manager answers in its
// own time. Whether it held.
bool Await(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 10000) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        usleep(10000);
    }
    // What the window manager does next, a moment after, is part of the answer too.
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        usleep(10000);
    }
    return true;
}

// The X server and window manager of the whole test program, and its one application on them.
// Nothing when the machine lacks Xvfb or openbox (the project's install script brings both).
class DesktopSession {
  public:
    static DesktopSession* Get() {
        static DesktopSession session;
        return session.app_ ? &session : nullptr;
    }

  private:
    DesktopSession() {
        int pipe_[2];
        if (pipe(pipe_) != 0) {
            return;
        }
        // Xvfb picks a free display and writes its number to the descriptor it is given.
        server_ = Spawn({"Xvfb", "-displayfd", std::to_string(pipe_[1]), "-screen", "0",
                         "1024x768x24", "-nolisten", "tcp"},
                        pipe_[1]);
        std::atexit([] { StopAll(); });
        close(pipe_[1]);
        // The number ends with a line end, once the server is ready.
        std::string number;
        char c = 0;
        while (server_ > 0 && read(pipe_[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(pipe_[0]);
        if (number.empty()) {
            return;
        }
        display_ = ":" + number;
        setenv("DISPLAY", display_.c_str(), 1);
        // openbox runs its start-up command once it manages windows; saying its name (wmctrl -m)
        // comes earlier, while a window mapped then would be taken over without its state.
        const std::string ready = (folder_ / "openbox-ready").string();
        manager_ = Spawn({"openbox", "--startup", "touch " + ready});
        if (manager_ <= 0) {
            return;
        }
        for (int tries = 0; tries < 400 && access(ready.c_str(), F_OK) != 0; ++tries) {
            usleep(25000);
        }
        if (access(ready.c_str(), F_OK) != 0) {
            return;
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
        static int argc = 1;
        static char name[] = "window_manager_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }

    // The server and window manager go with the test program.
    static void StopAll() {
        for (pid_t pid : {manager_, server_}) {
            if (pid > 0) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
        }
    }

    static inline pid_t server_ = -1;
    static inline pid_t manager_ = -1;
    tests::support::TempDir folder_;
    std::string display_;
    QApplication* app_ = nullptr;
};

// A settings file holding the window's last state for this screen, read as the game reads it at
// start.
struct Start {
    explicit Start(const std::string& stored) : settings(dir / "settings.ini") {
        tests::support::WriteFile(dir / "settings.ini",
                                  "[options]\nWindow1024x768=" + stored + "\n");
        platform::RecallWindowMode(settings, SCREEN, mode);
    }
    tests::support::TempDir dir;
    platform::SettingsFile settings;
    platform::WindowMode mode{.designArea = SCREEN, .windowedGeometry = {}, .changed = {}};
};

// The form shows as the menu does: an ordinary form first, maximised by its timer a moment later.
void ShowAsTheMenuDoes(platform::forms::Form& form, platform::QtFormWindow& window) {
    form.Show();
    window.SyncNow();
    QApplication::processEvents();
    form.WindowState = platform::forms::WindowState::Maximized;
    window.SyncNow();
}

std::string WindowId(const platform::QtFormWindow& window) {
    char id[32];
    std::snprintf(id, sizeof id, "0x%llx", static_cast<unsigned long long>(window.winId()));
    return id;
}

class WindowManager : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!DesktopSession::Get()) {
            GTEST_SKIP() << "no Xvfb with openbox and wmctrl on this machine";
        }
    }
    platform::QtScreen screen_{SCREEN};
    platform::forms::Form form_{"MasterPage"};
};

// Maximised over an ordinary window of 768 x 576 at (127, 95): the next start shows it maximised
// by the window manager, the ordinary place kept, and un-maximising brings that place back.
TEST_F(WindowManager, AMaximisedWindowComesBackMaximisedOverItsOrdinaryPlace) {
    Start start("maximized,127,95,768,576");
    platform::QtFormWindow window(form_, screen_, &start.mode);
    ShowAsTheMenuDoes(form_, window);
    ASSERT_TRUE(Await([&] { return window.isMaximized() && window.width() > 768; }));
    EXPECT_TRUE(window.isMaximized());
    EXPECT_EQ(start.mode.windowedGeometry, QRect(127, 95, 768, 576));
    platform::StoreWindowMode(start.settings, SCREEN, start.mode);
    EXPECT_EQ(start.settings.Word("Window1024x768"), "maximized,127,95,768,576");

    ASSERT_TRUE(RunToEnd(
        {"wmctrl", "-i", "-r", WindowId(window), "-b", "remove,maximized_vert,maximized_horz"}));
    ASSERT_TRUE(Await([&] { return !window.isMaximized() && window.width() == 768; }));
    EXPECT_EQ(window.geometry(), QRect(127, 95, 768, 576));
    EXPECT_FALSE(start.mode.maximized);
    platform::StoreWindowMode(start.settings, SCREEN, start.mode);
    EXPECT_EQ(start.settings.Word("Window1024x768"), "normal,127,95,768,576");
}

// An ordinary window comes back at its place and size, and a place the player moves it to through
// the window manager is the one kept.
TEST_F(WindowManager, AnOrdinaryWindowComesBackWhereItWas) {
    Start start("normal,200,150,640,480");
    platform::QtFormWindow window(form_, screen_, &start.mode);
    ShowAsTheMenuDoes(form_, window);
    ASSERT_TRUE(Await([&] { return window.isVisible() && window.width() == 640; }));
    EXPECT_FALSE(window.isMaximized());
    EXPECT_EQ(window.geometry(), QRect(200, 150, 640, 480));

    ASSERT_TRUE(RunToEnd({"wmctrl", "-i", "-r", WindowId(window), "-e", "0,300,200,-1,-1"}));
    ASSERT_TRUE(Await([&] { return start.mode.windowedGeometry.topLeft() != QPoint(200, 150); }));
    EXPECT_EQ(start.mode.windowedGeometry.size(), QSize(640, 480));
    platform::StoreWindowMode(start.settings, SCREEN, start.mode);
    const std::string moved = start.settings.Word("Window1024x768");

    // The next start shows it where it was moved to.
    Start next(moved);
    platform::forms::Form form("MasterPage");
    platform::QtFormWindow again(form, screen_, &next.mode);
    ShowAsTheMenuDoes(form, again);
    ASSERT_TRUE(Await([&] { return again.isVisible() && again.width() == 640; }));
    EXPECT_EQ(again.geometry(), start.mode.windowedGeometry);
}

TEST_F(WindowManager, AFullScreenWindowComesBackFullScreen) {
    Start start("fullscreen");
    platform::QtFormWindow window(form_, screen_, &start.mode);
    ShowAsTheMenuDoes(form_, window);
    ASSERT_TRUE(Await([&] { return window.isFullScreen(); }));
    EXPECT_EQ(window.geometry(), QRect(QPoint(0, 0), SCREEN));
}

} // namespace
