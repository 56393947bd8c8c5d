// Documents written by the C library (folivex.h, streamed to its file, images loaded once),
// by the control through its dispatch interface with every option on, by libharu and by cairo, in
// one run: each document in a child process, the writers taking turns, best wall time of five, the
// least processor time (user and system: the wall time also waits on the disk, which the writers
// that make sure their file reached it do and libharu does not) and the smallest peak resident
// memory; sizes are the files'. Ratios are to libharu. The multilingual document (UTF-8 text in
// Greek, Cyrillic and Latin Extended) is the C library's, libharu's (its UTF-8 encoder) and
// cairo's alone: the control's text is a code page. The files are
// left in the temporary folder for compare_writers.sh to check.
// `bench_pdf_writers DOCUMENT` measures that document alone; `bench_pdf_writers DOCUMENT WRITER`
// writes one document once, in this process, for a profiler.
#include "cairo_canvas.h"
#include "capi_canvas.h"
#include "control_canvas.h"
#include "haru_canvas.h"
#include "puzzle_pack.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int REPEATS = 5;
// The face the documents embed.
const std::filesystem::path DEJAVU_SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Run {
    double ms = -1;    // wall time of the writing; negative when it failed
    double cpuMs = -1; // the child's processor time, user and system
    long peakKb = 0;   // the child's peak resident memory
};

double Milliseconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_usec) / 1000;
}

// `writeDocument` run in a child process.
Run InChild(const std::function<bool()>& writeDocument) {
    int fds[2];
    if (pipe(fds) != 0) {
        return {};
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
    Run run;
    if (read(fds[0], &run.ms, sizeof run.ms) != sizeof run.ms) {
        run.ms = -1;
    }
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.peakKb = usage.ru_maxrss;
    run.cpuMs = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        run.ms = -1;
    }
    return run;
}

struct Document {
    const char* name;
    std::function<void(bench::pdf::Canvas&)> draw;
    bool unicode = false; // UTF-8 text in any script
};

struct Writer {
    const char* name;
    std::function<bool(const Document&, const std::filesystem::path&)> write;
    bool unicode = true; // takes UTF-8 text in any script
};

template <typename Canvas, typename... Args>
bool Write(const Document& document, Args&&... args) {
    Canvas canvas(std::forward<Args>(args)...);
    document.draw(canvas);
    return canvas.Finish();
}

} // namespace

int main(int argc, char** argv) {
    auto folder = std::filesystem::temp_directory_path() / "bench_pdf_writers";
    std::filesystem::create_directories(folder);
    // A profiled run takes the images of an earlier run when they are there.
    const bool profiled = argc == 3;
    const auto make = [&](const std::filesystem::path& file, const auto& encode) {
        if (!profiled || !std::filesystem::exists(file)) {
            std::ofstream(file, std::ios::binary) << encode();
        }
    };
    auto logo = folder / "logo.jpg";
    make(logo, [] { return bench::pdf::MakeLogoJpeg(); });
    std::vector<std::filesystem::path> photos;
    for (unsigned i = 0; i < 50; ++i) {
        photos.push_back(folder / ("photo" + std::to_string(i) + ".jpg"));
        make(photos.back(), [i] { return bench::pdf::MakePhotoJpeg(i); });
    }
    std::vector<std::filesystem::path> bookPhotos;
    for (unsigned i = 0; i < 20; ++i) {
        bookPhotos.push_back(folder / ("book" + std::to_string(i) + ".jpg"));
        make(bookPhotos.back(), [i] {
            return bench::pdf::MakePhotoJpeg(i, bench::pdf::BOOK_PHOTO_WIDTH,
                                             bench::pdf::BOOK_PHOTO_HEIGHT);
        });
    }
    const Document documents[] = {
        {"a-vector-1000", [](bench::pdf::Canvas& c) { bench::pdf::WritePack(c, 1000, {}); }},
        {"b-logo-1000", [&](bench::pdf::Canvas& c) { bench::pdf::WritePack(c, 1000, logo); }},
        {"b-logo-100", [&](bench::pdf::Canvas& c) { bench::pdf::WritePack(c, 100, logo); }},
        {"c-text-200", [](bench::pdf::Canvas& c) { bench::pdf::WriteTextPack(c, 200, 60); }},
        // Ten times the pages: whether memory stays flat as a document grows.
        {"c-text-2000", [](bench::pdf::Canvas& c) { bench::pdf::WriteTextPack(c, 2000, 60); }},
        {"d-photos-10", [&](bench::pdf::Canvas& c) { bench::pdf::WritePhotoPack(c, 10, photos); }},
        {"d-photos-50", [&](bench::pdf::Canvas& c) { bench::pdf::WritePhotoPack(c, 50, photos); }},
        {"e-book-20", [&](bench::pdf::Canvas& c) { bench::pdf::WritePhotoBook(c, bookPhotos); }},
        {"f-scripts-200",
         [](bench::pdf::Canvas& c) { bench::pdf::WriteMultilingualPack(c, 200, 60); }, true},
        {"f-scripts-2000",
         [](bench::pdf::Canvas& c) { bench::pdf::WriteMultilingualPack(c, 2000, 60); }, true},
    };
    const Writer writers[] = {
        {"clib",
         [](const Document& d, const auto& out) { return Write<CapiCanvas>(d, out, DEJAVU_SANS); }},
        {"control", [](const Document& d, const auto& out) { return Write<ControlCanvas>(d, out); },
         false},
        {"libharu",
         [](const Document& d, const auto& out) {
             HaruCanvas canvas(DEJAVU_SANS, d.unicode);
             d.draw(canvas);
             return canvas.Save(out);
         }},
        {"cairo", [](const Document& d,
                     const auto& out) { return Write<CairoCanvas>(d, out, DEJAVU_SANS); }},
    };
    if (profiled) {
        for (const Document& document : documents) {
            for (const Writer& writer : writers) {
                if (document.name == std::string_view(argv[1]) &&
                    writer.name == std::string_view(argv[2])) {
                    return writer.write(document, folder / (std::string(document.name) + "-" +
                                                            writer.name + ".pdf"))
                               ? 0
                               : 1;
                }
            }
        }
        std::fprintf(stderr, "no document %s written by %s\n", argv[1], argv[2]);
        return 2;
    }
    std::printf("best wall time of %d, least processor time and smallest peak memory, writers "
                "taking turns; ratios to libharu\n",
                REPEATS);
    std::printf("%-14s %-8s %9s %9s %10s %9s %7s %7s %7s %7s\n", "document", "writer", "ms",
                "cpu_ms", "bytes", "peak_kb", "time", "cpu", "size", "memory");
    for (const Document& document : documents) {
        if (argc == 2 && document.name != std::string_view(argv[1])) {
            continue;
        }
        Run best[std::size(writers)];
        const auto takes = [&](size_t w) { return !document.unicode || writers[w].unicode; };
        for (int round = 0; round < REPEATS; ++round) {
            for (size_t w = 0; w < std::size(writers); ++w) {
                if (!takes(w)) {
                    continue;
                }
                auto out = folder / (std::string(document.name) + "-" + writers[w].name + ".pdf");
                Run run = InChild([&] { return writers[w].write(document, out); });
                if (run.ms < 0) {
                    std::printf("%s: %s could not write the document\n", document.name,
                                writers[w].name);
                    return 1;
                }
                best[w].ms = best[w].ms < 0 ? run.ms : std::min(best[w].ms, run.ms);
                best[w].cpuMs = best[w].cpuMs < 0 ? run.cpuMs : std::min(best[w].cpuMs, run.cpuMs);
                best[w].peakKb =
                    best[w].peakKb == 0 ? run.peakKb : std::min(best[w].peakKb, run.peakKb);
            }
        }
        const size_t haru = 2;
        const auto bytesOf = [&](size_t w) {
            return static_cast<double>(std::filesystem::file_size(
                folder / (std::string(document.name) + "-" + writers[w].name + ".pdf")));
        };
        for (size_t w = 0; w < std::size(writers); ++w) {
            if (!takes(w)) {
                continue;
            }
            std::printf("%-14s %-8s %9.1f %9.1f %10.0f %9ld %6.2fx %6.2fx %6.2fx %6.2fx\n",
                        document.name, writers[w].name, best[w].ms, best[w].cpuMs, bytesOf(w),
                        best[w].peakKb, best[w].ms / best[haru].ms,
                        best[w].cpuMs / best[haru].cpuMs, bytesOf(w) / bytesOf(haru),
                        static_cast<double>(best[w].peakKb) /
                            static_cast<double>(best[haru].peakKb));
        }
    }
    return 0;
}
