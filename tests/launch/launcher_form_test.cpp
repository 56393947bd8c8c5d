/*
 * Drives LauncherForm::Form_Load through a table of scenarios: each seeds a KeyStore in a
 * temporary folder with an optional install status and path, hands the form a FakeDriveList,
 * queued dialog answers and a starter lambda that records each program and folder it is asked to
 * start, then compares those starts and the shown messages with the scenario. Further tests check
 * the run question's default answer, how ReadInstallationRecord fills the form's fields, how
 * ProductName joins the command line, which program each kind of installation folder starts, and
 * the refusal of a machine record whose folder others can write.
 */
#include "launch/installation_record.h"
#include "launch/launch_run.h"
#include "launch/launcher_form.h"
#include "platform/headless/recording_dialogs.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace {

using platform::Hive;
using platform::KeyValue;
using platform::MessageAnswer;
using platform::MessageButtons;

// One table row: the drive as listed, whether it answers as ready, and the volume label it
// reports.
struct FakeDrive {
    platform::Drive drive;
    bool ready;
    std::string label;
};

// A drive list that answers from a table and notes which drives were asked anything.
class FakeDriveList : public platform::DriveList {
  public:
    explicit FakeDriveList(std::vector<FakeDrive> drives) : drives_(std::move(drives)) {}

    // Lists every drive, ready or not, without noting a query, so only IsReady and VolumeName
    // count as asking a drive something.
    std::vector<platform::Drive> Drives() override {
        std::vector<platform::Drive> listed;
        for (const auto& fake : drives_) {
            listed.push_back(fake.drive);
        }
        return listed;
    }
    bool IsReady(const platform::Drive& drive) override { return Query(drive).ready; }
    std::string VolumeName(const platform::Drive& drive) override { return Query(drive).label; }

    const std::vector<std::string>& queried() const { return queried_; }

  private:
    // Notes the path before looking it up; the drive must be one that Drives listed, matched by
    // path.
    const FakeDrive& Query(const platform::Drive& drive) {
        queried_.push_back(drive.path);
        return *std::find_if(drives_.begin(), drives_.end(),
                             [&](const FakeDrive& fake) { return fake.drive.path == drive.path; });
    }

    std::vector<FakeDrive> drives_;
    std::vector<std::string> queried_;
};

// One call to the starter; defaulted equality lets whole vectors of starts be compared with
// EXPECT_EQ.
struct Start {
    std::string program;
    std::string folder;
    bool operator==(const Start&) const = default;
};

// Lets gtest print a Start in failure messages, e.g. "/opt/q/code/Gridlark in /opt/q/code".
void PrintTo(const Start& start, std::ostream* os) {
    *os << start.program << " in " << start.folder;
}

// One dialog as compared; its answered flag and default answer are checked separately.
struct Shown {
    std::string title;
    std::string text;
    MessageButtons buttons;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* os) {
    *os << shown.title << ": " << shown.text
        << (shown.buttons == MessageButtons::YesNo ? " [Yes/No]" : " [OK]");
}

// kFloppy, the only drive whose third Drive field is true, must never be queried; of the rest, in
// TwoDiscsStartTheInstallerFromEach only the ready drives labelled exactly SUDOKU start an
// installer, while the other label, the unready drive, the lower-case label and the trailing space
// start nothing.
const FakeDrive kFloppy{{"/media/floppy", "/dev/fd0", true}, true, "SUDOKU"};
const FakeDrive kDiscA{{"/media/me/SUDOKU", "/dev/sr0", false}, true, "SUDOKU"};
const FakeDrive kDiscB{{"/media/me/SUDOKU1", "/dev/sr1", false}, true, "SUDOKU"};
const FakeDrive kOtherDisc{{"/media/me/BACKUP", "/dev/sdb1", false}, true, "BACKUP"};
const FakeDrive kNotReady{{"/media/me/cd2", "/dev/sr2", false}, false, "SUDOKU"};
const FakeDrive kLowerCase{{"/media/me/sudoku", "/dev/sr3", false}, true, "sudoku"};
const FakeDrive kTrailingSpace{{"/media/me/SUDOKU ", "/dev/sr4", false}, true, "SUDOKU "};

// Shown once for each installer the starter fails to start, with OK only.
const Shown kSetupProblem{"launch", "Problem running setup. Try cleaning the CD-ROM",
                          MessageButtons::Ok};

// The question asked before running a recorded installation, e.g. "Would you like to run Quorrin
// Gold?" with Yes and No.
Shown RunQuestion(const std::string& name) {
    return {"Run?", "Would you like to run " + name + "?", MessageButtons::YesNo};
}

// Where a recorded game is started: "/opt/q" gives "/opt/q/code/Gridlark" run in "/opt/q/code".
Start Game(const std::string& installPath) {
    return {installPath + "/code/Gridlark", installPath + "/code"};
}

// The installer runs in the launcher's own working folder (an empty folder to the starter).
Start Setup(const FakeDrive& disc) {
    // kDiscA gives "/media/me/SUDOKU/setup".
    return {disc.drive.path + "/setup", ""};
}

// One launcher run: what the key store holds, which drives exist, the answers queued, which
// programs fail to start, and what must be started and shown as a result; a status or path of
// nullopt is not written at all.
struct Scenario {
    const char* name;
    std::string productName;
    std::optional<KeyValue> status;
    std::optional<KeyValue> path;
    std::vector<FakeDrive> drives;
    std::vector<MessageAnswer> answers;
    std::set<std::string> unstartable;
    std::vector<Start> starts;
    std::vector<Shown> messages;
    std::string recordedFor = {}; // the product whose record is written, when not productName
};

// The space in the folder name checks that paths reach the starter whole.
const std::string kInstall = "/opt/Quorrin Gold";

// In these rows a status of 2, as text or number, with an absolute path leads to the run question;
// status 0 does nothing even with a disc in; every other row counts as not installed, starting the
// installer on each matching disc or, with none, asking for the disc by the full product name.
const std::vector<Scenario> kScenarios = {
    {"InstalledAndYesStartsTheGameInItsFolder",
     "Quorrin Gold",
     "2",
     kInstall,
     {kFloppy, kDiscA},
     {MessageAnswer::Yes},
     {},
     {Game(kInstall)},
     {RunQuestion("Quorrin Gold")}},
    {"InstalledAndNoStartsNothing",
     "Quorrin Gold",
     "2",
     kInstall,
     {kFloppy, kDiscA},
     {MessageAnswer::No},
     {},
     {},
     {RunQuestion("Quorrin Gold")}},
    {"InstalledAsANumberCountsAsInstalled",
     "Quorrin",
     std::uint32_t{2},
     "/opt/q",
     {},
     {MessageAnswer::Yes},
     {},
     {Game("/opt/q")},
     {RunQuestion("Quorrin")}},
    {"GameThatCannotStartIsNotReported",
     "Quorrin",
     "2",
     "/opt/q",
     {kDiscA},
     {MessageAnswer::Yes},
     {"/opt/q/code/Gridlark"},
     {Game("/opt/q")},
     {RunQuestion("Quorrin")}},
    {"StatusZeroWithTheDiscDoesNothing",
     "Quorrin",
     "0",
     "/opt/q",
     {kFloppy, kDiscA},
     {},
     {},
     {},
     {}},
    {"TwoDiscsStartTheInstallerFromEach",
     "Quorrin",
     "1",
     "/opt/q",
     {kFloppy, kDiscA, kOtherDisc, kNotReady, kLowerCase, kTrailingSpace, kDiscB},
     {},
     {},
     {Setup(kDiscA), Setup(kDiscB)},
     {}},
    {"UnstartableInstallerIsReportedOncePerDisc",
     "Quorrin",
     std::nullopt,
     std::nullopt,
     {kDiscA, kDiscB},
     {},
     {Setup(kDiscA).program, Setup(kDiscB).program},
     {Setup(kDiscA), Setup(kDiscB)},
     {kSetupProblem, kSetupProblem}},
    {"OneBadDiscOfTwoIsReportedAndTheOtherStarts",
     "Quorrin",
     std::nullopt,
     std::nullopt,
     {kDiscA, kDiscB},
     {},
     {Setup(kDiscA).program},
     {Setup(kDiscA), Setup(kDiscB)},
     {kSetupProblem}},
    {"NoDiscAsksForItByItsSpacedName",
     "Quorrin Gold Edition",
     std::nullopt,
     std::nullopt,
     {kFloppy, kOtherDisc, kNotReady, kLowerCase, kTrailingSpace},
     {},
     {},
     {},
     {{"launch", "Please insert the Quorrin Gold Edition CD-ROM.", MessageButtons::Ok}}},
    {"MissingKeyCountsAsNotInstalled",
     "Quorrin",
     std::nullopt,
     std::nullopt,
     {kDiscA},
     {},
     {},
     {Setup(kDiscA)},
     {}},
    {"PathWithoutStatusCountsAsNotInstalled",
     "Quorrin",
     std::nullopt,
     "/opt/q",
     {kDiscA},
     {},
     {},
     {Setup(kDiscA)},
     {}},
    // Without an absolute folder the record cannot say where the game is: nothing is started
    // from the launcher's own folder or from the root.
    {"StatusWithoutPathCountsAsNotInstalled",
     "Quorrin",
     "2",
     std::nullopt,
     {kDiscA},
     {},
     {},
     {Setup(kDiscA)},
     {}},
    {"RelativePathCountsAsNotInstalled",
     "Quorrin",
     "2",
     "games/q",
     {kDiscA},
     {},
     {},
     {Setup(kDiscA)},
     {}},
    {"AnotherProductsRecordIsNotThisOnes",
     "Quorrin Gold",
     "2",
     "/opt/q",
     {},
     {},
     {},
     {},
     {{"launch", "Please insert the Quorrin Gold CD-ROM.", MessageButtons::Ok}},
     "Quorrin"},
};

void PrintTo(const Scenario& scenario, std::ostream* os) {
    *os << scenario.name;
}

class LauncherFormTest : public ::testing::TestWithParam<Scenario> {};

// The starter's return value is its only way to report a failure to start.
TEST_P(LauncherFormTest, Run) {
    const Scenario& scenario = GetParam();
    tests::support::TempDir dir;
    platform::KeyStore keys(dir.path());
    // An empty recordedFor means the record belongs to the product the launcher is asked for.
    std::string recorded =
        scenario.recordedFor.empty() ? scenario.productName : scenario.recordedFor;
    // Written with other capitals than the launcher asks for: keys ignore case.
    std::string key = "SOFTWARE\\" + recorded;
    // Values are written only when given, so a nullopt leaves the value missing from the store.
    if (scenario.status) {
        ASSERT_TRUE(keys.SetValue(Hive::LocalMachine, key, "InstallStatus", *scenario.status));
    }
    if (scenario.path) {
        ASSERT_TRUE(keys.SetValue(Hive::LocalMachine, key, "InstallPath", *scenario.path));
    }
    FakeDriveList drives(scenario.drives);
    platform::RecordingDialogs dialogs;
    for (auto answer : scenario.answers) {
        dialogs.QueueAnswer(answer);
    }
    std::vector<Start> starts;
    // Neither game nor installer gets arguments; a program in unstartable reports failure, and
    // OneBadDiscOfTwoIsReportedAndTheOtherStarts shows the launcher still goes on to the next
    // disc.
    auto starter = [&](const std::string& program, const std::vector<std::string>& args,
                       const std::string& folder) {
        EXPECT_TRUE(args.empty()) << program;
        starts.push_back({program, folder});
        return !scenario.unstartable.contains(program);
    };

    launch::LauncherForm form(scenario.productName, keys, drives, dialogs, starter);
    form.Form_Load();

    EXPECT_EQ(starts, scenario.starts);
    std::vector<Shown> shown;
    for (const auto& message : dialogs.messages()) {
        shown.push_back({message.title, message.text, message.buttons});
        // Only Yes/No questions take an answer from the queue; OK messages must not consume one.
        EXPECT_EQ(message.answered, message.buttons == MessageButtons::YesNo);
    }
    EXPECT_EQ(shown, scenario.messages);
    // Every queued answer must be used, so a scenario that queues one also proves a question was
    // asked.
    EXPECT_EQ(dialogs.pendingAnswers(), 0u);
    // Listing the floppy is allowed; asking whether it is ready or for its label is not.
    for (const auto& path : drives.queried()) {
        EXPECT_NE(path, kFloppy.drive.path) << "the floppy drive was asked something";
    }
}

INSTANTIATE_TEST_SUITE_P(Launcher, LauncherFormTest, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

// No answer is queued; the run question is still shown once, and its recorded default must be Yes.
TEST(LauncherForm, QuestionDefaultsToYes) {
    tests::support::TempDir dir;
    platform::KeyStore keys(dir.path());
    ASSERT_TRUE(launch::RecordInstallation(keys, "Quorrin", "/opt/q"));
    FakeDriveList drives({});
    platform::RecordingDialogs dialogs;
    launch::LauncherForm form("Quorrin", keys, drives, dialogs,
                              [](const std::string&, const std::vector<std::string>&,
                                 const std::string&) { return true; });
    form.Form_Load();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].defaultAnswer, MessageAnswer::Yes);
}

TEST(LauncherForm, CheckStatusReadsTheRecordIntoTheFormFields) {
    tests::support::TempDir dir;
    platform::KeyStore keys(dir.path());
    ASSERT_TRUE(launch::RecordInstallation(keys, "Quorrin Gold", "/home/me/games/Quorrin Gold"));
    // The key ends in a backslash and the value is a number, yet both are read back as "7" below.
    ASSERT_TRUE(keys.SetValue(Hive::LocalMachine, "software\\Tallomar\\", "installstatus",
                              std::uint32_t{7}));
    FakeDriveList drives({});
    platform::RecordingDialogs dialogs;
    launch::LauncherForm form("unused", keys, drives, dialogs,
                              [](const std::string&, const std::vector<std::string>&,
                                 const std::string&) { return true; });

    // Lookups ignore case: the record was written for "Quorrin Gold".
    form.ReadInstallationRecord("quorrin gold");
    EXPECT_EQ(form.installstatus(), "2");
    EXPECT_EQ(form.installpath(), "/home/me/games/Quorrin Gold");
    // Each read replaces both fields, so the previous product's path does not carry over when this
    // record has none.
    form.ReadInstallationRecord("Tallomar");
    EXPECT_EQ(form.installstatus(), "7");
    EXPECT_EQ(form.installpath(), "");
    // A product with no record leaves both fields empty.
    form.ReadInstallationRecord("Nothing");
    EXPECT_EQ(form.installstatus(), "");
    EXPECT_EQ(form.installpath(), "");
}

// The product name is every argument after the program's name joined by single spaces, each
// argument's own spaces kept and nothing taken as an option.
TEST(ProductName, IsTheWholeCommandLine) {
    struct Case {
        std::vector<const char*> argv;
        std::string name;
    };
    const std::vector<Case> cases = {
        {{"launch"}, ""},
        {{"launch", "Quorrin"}, "Quorrin"},
        {{"launch", "Quorrin", "Gold"}, "Quorrin Gold"},
        {{"launch", "Quorrin  Gold "}, "Quorrin  Gold "},
        {{"launch", "--help", "-platform", "x"}, "--help -platform x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(launch::ProductName(static_cast<int>(c.argv.size()), c.argv.data()), c.name);
    }
}

} // namespace

namespace {

// Which program the launcher starts for a recorded installation, by what its code folder holds
// and whether an edition command stands beside the launcher.
struct InstallationKind {
    const char* name;
    bool game;              // code/Gridlark
    bool directoryName;     // code/directoryname.txt
    bool editionCommand;    // the launcher knows an edition command
    bool startsEditionWith; // else the game in its code folder
};

// Only a code folder holding directoryname.txt without a game, with an edition command known, goes
// to the edition command; every other row starts the game under code, even where no Gridlark file
// exists.
const InstallationKind kInstallationKinds[] = {
    {"ShippedTreeGoesToTheEditionCommand", false, true, true, true},
    {"CopiedInstallationRunsItsGame", true, true, true, false},
    {"WithoutAnEditionCommandTheGameIsTried", false, true, false, false},
    {"AFolderWithNeitherIsNoShippedTree", false, false, true, false},
};

void PrintTo(const InstallationKind& kind, std::ostream* os) {
    *os << kind.name;
}

class LauncherInstallationKind : public ::testing::TestWithParam<InstallationKind> {};

TEST_P(LauncherInstallationKind, StartsTheRightProgram) {
    const InstallationKind& kind = GetParam();
    tests::support::TempDir dir;
    const auto tree = dir / "Quorrin";
    std::filesystem::create_directories(tree / "code");
    if (kind.game) {
        tests::support::WriteFile(tree / "code/Gridlark", "#!/bin/sh\n");
    }
    if (kind.directoryName) {
        // The contents are the same in every row; only whether the file exists differs.
        tests::support::WriteFile(tree / "code/directoryname.txt", "#DIRECTORY=\"Quorrin\"\r\n@");
    }
    platform::KeyStore keys(dir / "keys");
    ASSERT_TRUE(launch::RecordInstallation(keys, "Quorrin", tree.string()));
    FakeDriveList drives({});
    platform::RecordingDialogs dialogs;
    dialogs.QueueAnswer(MessageAnswer::Yes);
    std::vector<std::pair<std::string, std::vector<std::string>>> started;
    std::vector<std::string> folders;
    launch::LauncherForm form(
        "Quorrin", keys, drives, dialogs,
        [&](const std::string& program, const std::vector<std::string>& args,
            const std::string& folder) {
            started.emplace_back(program, args);
            folders.push_back(folder);
            return true;
        },
        kind.editionCommand ? "/programs/gridlark-edition" : "");
    form.Form_Load();

    ASSERT_EQ(started.size(), 1u);
    if (kind.startsEditionWith) {
        // The edition command takes the tree and chooses the player's folder itself.
        EXPECT_EQ(started[0].first, "/programs/gridlark-edition");
        EXPECT_EQ(started[0].second, std::vector<std::string>{tree.string()});
        // An empty folder means the launcher's own working folder, as for the installer.
        EXPECT_EQ(folders[0], "");
    } else {
        EXPECT_EQ(started[0].first, (tree / "code/Gridlark").string());
        EXPECT_TRUE(started[0].second.empty());
        EXPECT_EQ(folders[0], (tree / "code").string());
    }
}

INSTANTIATE_TEST_SUITE_P(Launcher, LauncherInstallationKind,
                         ::testing::ValuesIn(kInstallationKinds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// An installation every user would start, recorded in the machine's store, is started only when no
// one else could change what runs; otherwise the player is told why and it counts as not
// installed.
TEST(LauncherForm, AMachineRecordOfAnInstallationOthersCouldChangeIsNotStarted) {
    namespace fs = std::filesystem;
    // The installation sits in open, made writable by everyone, while the machine store's folder
    // and hive get 0755 and 0644, so only the installation's parent folder is at fault.
    tests::support::TempDir dir;
    const auto open = dir / "open";
    const auto installation = open / "Quorrin";
    fs::create_directories(installation / "code");
    tests::support::WriteFile(installation / "code/Gridlark", "#!/bin/sh\n");
    fs::permissions(installation / "code/Gridlark", fs::perms(0755));
    fs::permissions(open, fs::perms::all);
    platform::KeyStore machine(dir / "machine");
    ASSERT_TRUE(launch::RecordInstallation(machine, "Quorrin", installation.string()));
    fs::permissions(dir / "machine", fs::perms(0755));
    fs::permissions(dir / "machine/local_machine.hive", fs::perms(0644));
    // The second folder is where the machine record written above is read from; the user folder
    // holds nothing.
    platform::KeyStore keys(dir / "user", dir / "machine");

    FakeDriveList drives({});
    std::vector<std::string> started;
    auto starter = [&](const std::string& program, const std::vector<std::string>&,
                       const std::string&) {
        started.push_back(program);
        return true;
    };
    platform::RecordingDialogs refused;
    // The refused record counts as not installed, and with no drives the player is then asked for
    // the CD-ROM.
    launch::LauncherForm("Quorrin", keys, drives, refused, starter).Form_Load();
    std::vector<Shown> shown;
    for (const auto& message : refused.messages()) {
        shown.push_back({message.title, message.text, message.buttons});
    }
    const std::vector<Shown> expected = {
        {"launch",
         "The installation of Quorrin in " + installation.string() +
             ", recorded for every user, is not started: " + open.string() +
             " is writable by other users.",
         MessageButtons::Ok},
        {"launch", "Please insert the Quorrin CD-ROM.", MessageButtons::Ok}};
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(started.empty());

    // Once only its owner may change the folder, the same record starts the game.
    fs::permissions(open, fs::perms(0755));
    // Same store and starter, now with Yes queued for the run question.
    platform::RecordingDialogs trusted;
    trusted.QueueAnswer(MessageAnswer::Yes);
    launch::LauncherForm("Quorrin", keys, drives, trusted, starter).Form_Load();
    ASSERT_EQ(trusted.messages().size(), 1u);
    EXPECT_EQ(trusted.messages()[0].text, "Would you like to run Quorrin?");
    // started is shared with the first run, so a single entry also shows the refused run started
    // nothing.
    EXPECT_EQ(started, std::vector<std::string>{(installation / "code/Gridlark").string()});
}

} // namespace
