// The launcher's run with the dialog service swapped for one that answers Yes and prints every
// message it was shown ("title|text"), for end-to-end tests.
#include "launch/launch_run.h"
#include "platform/headless/recording_dialogs.h"

#include <cstdio>

int main(int argc, char** argv) {
    platform::RecordingDialogs dialogs;
    dialogs.QueueAnswer(platform::MessageAnswer::Yes);
    int status = launch::RunLauncher(launch::ProductName(argc, argv), dialogs);
    for (const auto& message : dialogs.messages()) {
        std::printf("%s|%s\n", message.title.c_str(), message.text.c_str());
    }
    return status;
}
