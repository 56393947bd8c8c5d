// Starting and running other programs without a shell.

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::inline system {

// Starting programs without a shell: arguments always travel as a vector.

// Starts `program` (searched on PATH when it has no slash) with `args` in `workingDirectory`
// (the caller's own when empty) and returns at once. False when the process could not be started.
bool StartProcess(const std::string& program, const std::vector<std::string>& args,
                  const std::string& workingDirectory = {});

struct ProcessResult {
    int exitCode;       // the exit status, or 128 + signal number
    std::string output; // everything written to standard output
};

// Runs `program` with `args` to completion and collects its standard output. Nothing when the
// program cannot be started.
std::optional<ProcessResult> RunProcess(const std::string& program,
                                        const std::vector<std::string>& args);

// Whether a process with this PID exists now (one of another user's counts).
bool ProcessIsAlive(int pid);

} // namespace platform::inline system
