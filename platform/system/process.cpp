// Starting programs with posix_spawn, running one to completion for its output, and checking
// that a PID is alive.

#include "platform/system/process.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform::inline system {

namespace {

std::vector<char*> ArgumentVector(const std::string& program,
                                  const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    return argv;
}

int ExitCode(int status) {
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    if (WIFSIGNALED(status)) {
        return 128 + WTERMSIG(status);
    }
    return -1;
}

// posix_spawnp reports a missing program only through the child's exit status 127 on some C
// libraries; a second, exec-checked path keeps "could not be started" honest.
bool CanExecute(const std::string& program) {
    if (program.find('/') != std::string::npos) {
        return access(program.c_str(), X_OK) == 0;
    }
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) {
            end = dirs.size();
        }
        // An empty entry means the current folder.
        std::string candidate = end > start ? dirs.substr(start, end - start) : ".";
        candidate += '/';
        candidate += program;
        if (access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// Children started without waiting are reaped on later calls, so none stays a zombie for long.
std::vector<pid_t>& DetachedChildren() {
    static std::vector<pid_t> children;
    return children;
}

void ReapDetachedChildren() {
    auto& children = DetachedChildren();
    std::erase_if(children, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

} // namespace

bool StartProcess(const std::string& program, const std::vector<std::string>& args,
                  const std::string& workingDirectory) {
    // The child changes folder before it executes the program, so both are made absolute here:
    // a relative program path is taken from the working directory, and a relative working
    // directory from ours.
    std::string folder = workingDirectory;
    if (!folder.empty()) {
        std::error_code error;
        auto absolute = std::filesystem::absolute(folder, error);
        if (!error) {
            folder = absolute.string();
        }
    }
    std::string resolved = program;
    if (!folder.empty() && program.find('/') != std::string::npos && program.front() != '/') {
        resolved = folder + "/" + program;
    }
    if (!CanExecute(resolved)) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!folder.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    }
    // Detach from our process group so the child outlives us and ignores our terminal's signals.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);

    auto argv = ArgumentVector(resolved, args);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, resolved.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ReapDetachedChildren();
    if (rc != 0) {
        return false;
    }
    DetachedChildren().push_back(pid);
    return true;
}

std::optional<ProcessResult> RunProcess(const std::string& program,
                                        const std::vector<std::string>& args) {
    if (!CanExecute(program)) {
        return std::nullopt;
    }
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);

    auto argv = ArgumentVector(program, args);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        return std::nullopt;
    }

    ProcessResult result{0, {}};
    char buffer[4096];
    for (;;) {
        ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n > 0) {
            result.output.append(buffer, static_cast<size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    close(pipeFds[0]);

    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.exitCode = ExitCode(status);
    return result;
}

bool ProcessIsAlive(int pid) {
    return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM);
}

} // namespace platform::inline system
