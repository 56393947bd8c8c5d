// The writer beside libharu on two packs, in the same run: the puzzle pack with its logo on every
// page (ShareImages, SubsetFonts, JpegPassThrough and CompactOutput on) and a photo pack of a
// different JPEG photograph on every page (SubsetFonts, JpegPassThrough and CompactOutput on;
// libharu embeds subsets too). Each document is written in a child process, the two libraries
// taking turns, and the best of five wall times counts; sizes are the files'.
#include "haru_canvas.h"
#include "platform/system/fontconfig_fonts.h"
#include "puzzle_pack.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int REPEATS = 5;
constexpr int LOGO_PAGES = 1000;
constexpr int PHOTO_PAGES = 50;
// The face the yardstick documents embed.
const std::filesystem::path DEJAVU_SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Wall milliseconds of `writeDocument` run in a child process; negative when it failed.
double TimeInChild(const std::function<bool()>& writeDocument) {
    int fds[2];
    if (pipe(fds) != 0) {
        return -1;
    }
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        auto start = Clock::now();
        bool ok = writeDocument();
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        ssize_t sent = write(fds[1], &ms, sizeof ms);
        _exit(ok && sent == sizeof ms ? 0 : 1);
    }
    close(fds[1]);
    double ms = -1;
    if (read(fds[0], &ms, sizeof ms) != sizeof ms) {
        ms = -1;
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

struct Pack {
    const char* name;
    std::function<void(puzzlepack::Canvas&)> draw;
    bool shareImages, subsetFonts;
};

bool WriteOurs(const Pack& pack, const std::filesystem::path& out) {
    platform::FontconfigFonts fonts;
    auto writer = pdfwriter::DocumentWriter::Open(out, fonts);
    int font = writer ? writer->AddFont("DejaVu Sans", true) : -1;
    if (font < 0) {
        return false;
    }
    writer->SetShareImages(pack.shareImages);
    writer->SetSubsetFonts(pack.subsetFonts);
    writer->SetJpegPassThrough(true);
    writer->SetCompactOutput(true);
    puzzlepack::WriterCanvas canvas(*writer, font);
    pack.draw(canvas);
    return writer->Close();
}

bool WriteHaru(const Pack& pack, const std::filesystem::path& out) {
    HaruCanvas canvas(DEJAVU_SANS);
    pack.draw(canvas);
    return canvas.Save(out);
}

} // namespace

int main() {
    auto folder = std::filesystem::temp_directory_path() / "bench_pdf_peers";
    std::filesystem::create_directories(folder);
    auto logo = folder / "logo.jpg";
    std::ofstream(logo, std::ios::binary) << puzzlepack::MakeLogoJpeg();
    std::vector<std::filesystem::path> photos;
    for (unsigned i = 0; i < PHOTO_PAGES; ++i) {
        photos.push_back(folder / ("photo" + std::to_string(i) + ".jpg"));
        std::ofstream(photos.back(), std::ios::binary) << puzzlepack::MakePhotoJpeg(i);
    }
    const Pack packs[] = {
        {"logo pack", [&](puzzlepack::Canvas& c) { puzzlepack::WritePack(c, LOGO_PAGES, logo); },
         true, true},
        {"photo pack",
         [&](puzzlepack::Canvas& c) { puzzlepack::WritePhotoPack(c, PHOTO_PAGES, photos); }, false,
         true},
    };
    std::printf("best wall time of %d, turns taken in one run; ours with JpegPassThrough and "
                "CompactOutput\n",
                REPEATS);
    std::printf("%-11s %6s %10s %12s %10s %12s %9s %9s\n", "pack", "pages", "ours_ms", "ours_bytes",
                "haru_ms", "haru_bytes", "time", "size");
    for (const Pack& pack : packs) {
        std::string stem = std::string(pack.name).substr(0, std::string(pack.name).find(' '));
        auto ours = folder / (stem + "_ours.pdf"), theirs = folder / (stem + "_haru.pdf");
        double bestOurs = 1e300, bestHaru = 1e300;
        for (int i = 0; i < REPEATS; ++i) {
            double a = TimeInChild([&] { return WriteOurs(pack, ours); });
            double b = TimeInChild([&] { return WriteHaru(pack, theirs); });
            if (a < 0 || b < 0) {
                std::printf("%s: a document could not be written\n", pack.name);
                return 1;
            }
            bestOurs = std::min(bestOurs, a);
            bestHaru = std::min(bestHaru, b);
        }
        auto oursBytes = std::filesystem::file_size(ours);
        auto haruBytes = std::filesystem::file_size(theirs);
        int pages = std::string(pack.name) == "logo pack" ? LOGO_PAGES : PHOTO_PAGES;
        std::printf("%-11s %6d %10.1f %12ju %10.1f %12ju %8.2fx %8.3fx\n", pack.name, pages,
                    bestOurs, static_cast<uintmax_t>(oursBytes), bestHaru,
                    static_cast<uintmax_t>(haruBytes), bestOurs / bestHaru,
                    static_cast<double>(oursBytes) / static_cast<double>(haruBytes));
    }
    return 0;
}
