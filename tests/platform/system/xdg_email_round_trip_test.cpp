// The message through the desktop's own xdg-email and xdg-open to a mail handler registered for
// mailto:, which records the address it is started with: what a mail client would be handed.

#include "platform/system/xdg_mail.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A desktop of its own: a mail handler in its applications folder made the default for mailto:,
// no desktop environment to detect, and a display name so that xdg-open looks at scheme handlers.
class RecordingMailHandler {
  public:
    RecordingMailHandler() {
        fs::create_directories(dir_ / "data/applications");
        fs::create_directories(dir_ / "config");
        const fs::path handler = dir_ / "record-mailto";
        tests::support::WriteFile(handler, "#!/bin/sh\nprintf '%s' \"$1\" > '" + Record().string() +
                                               ".part'\nmv '" + Record().string() + ".part' '" +
                                               Record().string() + "'\n");
        chmod(handler.c_str(), 0755);
        tests::support::WriteFile(
            dir_ / "data/applications/recorder.desktop",
            "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + handler.string() +
                " %u\nMimeType=x-scheme-handler/mailto;\n");
        tests::support::WriteFile(
            dir_ / "config/mimeapps.list",
            "[Default Applications]\nx-scheme-handler/mailto=recorder.desktop\n");
        const std::string data = (dir_ / "data").string();
        const std::string config = (dir_ / "config").string();
        Set("XDG_DATA_HOME", data.c_str());
        Set("XDG_DATA_DIRS", data.c_str());
        Set("XDG_CONFIG_HOME", config.c_str());
        Set("DISPLAY", ":1000");
        for (const char* name :
             {"WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
              "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID", "LXQT_SESSION_CONFIG",
              "MAILER", "BROWSER", "DBUS_SESSION_BUS_ADDRESS"}) {
            Set(name, nullptr);
        }
    }

    fs::path Attachment(const std::string& name) const { return dir_ / name; }

    // The mailto: address the handler was started with; waits for the started programs.
    std::string Mailto() const {
        for (int attempt = 0; attempt < 400 && !fs::exists(Record()); ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return fs::exists(Record()) ? tests::support::ReadFile(Record()) : std::string();
    }

  private:
    fs::path Record() const { return dir_ / "mailto.txt"; }
    void Set(const char* name, const char* value) {
        env_.push_back(std::make_unique<tests::support::ScopedEnv>(name, value));
    }

    tests::support::TempDir dir_;
    std::vector<std::unique_ptr<tests::support::ScopedEnv>> env_;
};

TEST(XdgEmailRoundTrip, EachLineBreakOfTheBodyArrivesAsOneCrLf) {
    RecordingMailHandler handler;
    tests::support::WriteFile(handler.Attachment("puzzle.pdf"), "%PDF-1.3\n");
    platform::XdgMail mail;
    ASSERT_TRUE(mail.Available());
    const platform::MailMessage message{"Have a go at this sudoku.",
                                        "Hi, \r\nI made this Sudoku\r\nand is",
                                        {handler.Attachment("puzzle.pdf").string()}};
    ASSERT_EQ(mail.Compose(message), platform::MailResult::Composed);

    const std::string mailto = handler.Mailto();
    // Worked from xdg-email's encoding: a space is %20, a comma %2C, a line break %0D%0A; letters,
    // digits and the full stop stay as they are.
    const std::string expected = "mailto:?subject=Have%20a%20go%20at%20this%20sudoku."
                                 "&body=Hi%2C%20%0D%0AI%20made%20this%20Sudoku%0D%0Aand%20is"
                                 "&attach=";
    ASSERT_EQ(mailto.substr(0, expected.size()), expected) << mailto;
    EXPECT_EQ(mailto.find("%0D%0D"), std::string::npos) << mailto;
    EXPECT_NE(mailto.find("puzzle.pdf", expected.size()), std::string::npos) << mailto;
}

} // namespace
