// The staged programs as a user runs them: register-install records a copied installation, the
// launcher finds it through the key store and starts the game in the installation's code folder.
#include "launch/installation_record.h"
#include "platform/system/key_store.h"
#include "platform/system/process.h"
#include "tests/support/scoped_env.h"
#include "tests/support/source_paths.h"
#include "tests/support/temp_dir.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A temporary installation: code/ holds a copy of the staged register-install and a stand-in game
// that writes its working directory and argument count to `marker`.
class StagedInstallation : public ::testing::Test {
  protected:
    // Copying register-install into code_ places it inside the temporary installation; the first
    // test expects install_, the parent of this code folder, back as the recorded installpath.
    void SetUp() override {
        fs::create_directories(code_);
        fs::copy_file(tests::support::BuildDir() / "stage/code/register-install",
                      code_ / "register-install");
        // The braces send both lines through one redirect: the folder the game was started in,
        // then its argument count, so a run with no arguments in code_ writes code_ then 0.
        tests::support::WriteFile(code_ / "Gridlark", "#!/bin/sh\n{ pwd; echo \"$#\"; } > '" +
                                                          marker_.string() + "'\n");
        // owner_all adds the execute bit the script needs to be started.
        fs::permissions(code_ / "Gridlark", fs::perms::owner_all);
    }

    // Polls at most 500 rounds of 10 ms, about five seconds, since the launcher may return before
    // the game it started has written anything; gives an empty string if the marker never appears.
    std::string WaitForMarker() {
        for (int i = 0; i < 500 && !Finished(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return fs::exists(marker_) ? tests::support::ReadFile(marker_) : std::string();
    }

    bool Finished() const {
        std::error_code error;
        if (!fs::exists(marker_, error)) {
            return false;
        }
        auto text = tests::support::ReadFile(marker_);
        // The redirect creates the file before the script prints, so fewer than two line ends
        // means it is still being written.
        return std::count(text.begin(), text.end(), '\n') == 2;
    }

    tests::support::TempDir dir_;
    fs::path install_ = dir_ / "Quorrin Gold";
    fs::path code_ = install_ / "code";
    fs::path marker_ = dir_ / "game-ran-in.txt";
    fs::path config_ = dir_ / "config";
    // Declared after config_ so that path is set when the variable is exported; the programs run
    // here keep their key store under config_/gridlark/keystore.
    tests::support::ScopedEnv configHome_{"XDG_CONFIG_HOME", config_.c_str()};
};

TEST_F(StagedInstallation, RecordedInstallationStartsItsGameInItsCodeFolder) {
    // The two arguments make up the product name "Quorrin Gold", the key read below.
    auto registered =
        platform::RunProcess((code_ / "register-install").string(), {"Quorrin", "Gold"});
    ASSERT_TRUE(registered);
    ASSERT_EQ(registered->exitCode, 0);

    platform::KeyStore keys(config_ / "gridlark/keystore");
    EXPECT_EQ(launch::ReadInstallationValue(keys, "Quorrin Gold", "installstatus"), "2");
    EXPECT_EQ(launch::ReadInstallationValue(keys, "Quorrin Gold", "installpath"),
              install_.string());

    auto launched = platform::RunProcess(
        (tests::support::BuildDir() / "bin/launch_answering_yes").string(), {"Quorrin", "Gold"});
    ASSERT_TRUE(launched);
    EXPECT_EQ(launched->exitCode, 0);
    EXPECT_EQ(launched->output, "Run?|Would you like to run Quorrin Gold?\n");
    EXPECT_EQ(WaitForMarker(), code_.string() + "\n0\n");
}

TEST_F(StagedInstallation, RealLauncherSaysNothingAndNeedsNoDesktopWhenToldToDoNothing) {
    platform::KeyStore keys(config_ / "gridlark/keystore");
    ASSERT_TRUE(launch::RecordInstallation(keys, "Quorrin", install_.string()));
    // Status 0 overwrites the 2 that RecordInstallation wrote, through a lower-case key, and tells
    // the launcher to do nothing.
    ASSERT_TRUE(keys.SetValue(platform::Hive::LocalMachine, "software\\Quorrin", "installstatus",
                              std::string("0")));
    // Were a message box made, Qt would fail for want of a display.
    tests::support::ScopedEnv platformName("QT_QPA_PLATFORM", "xcb");
    tests::support::ScopedEnv display("DISPLAY", nullptr);
    tests::support::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);

    auto launched = platform::RunProcess(
        (tests::support::BuildDir() / "stage/code/launch").string(), {"Quorrin"});
    ASSERT_TRUE(launched);
    EXPECT_EQ(launched->exitCode, 0);
    EXPECT_EQ(launched->output, "");
    // The pause gives a wrongly started game time to write its marker.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(fs::exists(marker_));
}

TEST_F(StagedInstallation, RegisterInstallNeedsAProductName) {
    auto registered = platform::RunProcess((code_ / "register-install").string(), {});
    ASSERT_TRUE(registered);
    EXPECT_EQ(registered->exitCode, 2);
    // No config folder at all shows nothing was written when the name was missing.
    EXPECT_FALSE(fs::exists(config_));
}

} // namespace
