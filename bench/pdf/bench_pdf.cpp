// Writes the puzzle-pack document with the writer (vector only, with the logo as separate images,
// with the logo shared by every page, and shared with the font reduced to the glyphs shown) for 1,
// 100 and 1000 pages and prints time, size and peak
// memory; then the floor: zlib alone at level 6 on the
// same content bytes; and where the logo variant's time goes.
#include "pdfwriter/writer/image_readers.h"
#include "platform/system/fontconfig_fonts.h"
#include "puzzle_pack.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int REPEATS = 3;

double Millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Processor time of this process: less disturbed than wall time when the machine is shared.
double CpuMillis() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Run {
    double ms = 0;
    double cpuMs = 0;
    long peakKb = 0;
    uintmax_t bytes = 0;
};

// What a document holds: the vector pack alone, or with the logo on every page, added anew on each
// page (the default) or drawn from one shared image; and the font whole (the default) or reduced.
struct Variant {
    const char* name;
    bool logo;
    bool shareImages;
    bool subsetFonts;
};
constexpr Variant VARIANTS[] = {{"vector", false, false, false},
                                {"logo", true, false, false},
                                {"shared", true, true, false},
                                {"subset", true, true, true}};

// One document written in a child process, so its peak memory is its own.
Run WriteInChild(const std::filesystem::path& out, int pages, const std::filesystem::path& logo,
                 const Variant& variant) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return {};
    }
    pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        platform::FontconfigFonts fonts;
        auto start = Clock::now();
        double cpuStart = CpuMillis();
        auto writer = pdfwriter::DocumentWriter::Open(out, fonts);
        int font = writer ? writer->AddFont("DejaVu Sans", true) : -1;
        if (font >= 0) {
            writer->SetShareImages(variant.shareImages);
            writer->SetSubsetFonts(variant.subsetFonts);
            bench::pdf::WritePack(*writer, font, pages, logo);
            writer->Close();
        }
        double times[2] = {Millis(Clock::now() - start), CpuMillis() - cpuStart};
        ssize_t written = write(pipeFds[1], times, sizeof times);
        _exit(font >= 0 && written == sizeof times ? 0 : 1);
    }
    close(pipeFds[1]);
    Run run;
    double times[2] = {-1, -1};
    if (read(pipeFds[0], times, sizeof times) == sizeof times) {
        run.ms = times[0];
        run.cpuMs = times[1];
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.peakKb = usage.ru_maxrss;
    run.bytes = std::filesystem::file_size(out);
    return run;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string Inflate(const std::string& pdf, size_t start) {
    z_stream z{};
    inflateInit(&z);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pdf.data() + start));
    z.avail_in = static_cast<uInt>(pdf.size() - start);
    std::string out;
    char chunk[65536];
    int result = Z_OK;
    while (result == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        result = inflate(&z, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - z.avail_out);
    }
    inflateEnd(&z);
    return out;
}

// Every stream of a finished file, uncompressed: page contents, image samples, the font program.
std::vector<std::string> Streams(const std::string& pdf) {
    std::vector<std::string> streams;
    for (size_t at = pdf.find(">>\nstream\n"); at != std::string::npos;
         at = pdf.find(">>\nstream\n", at + 1)) {
        streams.push_back(Inflate(pdf, at + 10));
    }
    return streams;
}

// zlib alone, level 6, one compressor per stream as the writer runs it; processor time.
double DeflateMillis(const std::vector<std::string>& streams) {
    std::vector<Bytef> out;
    double start = CpuMillis();
    for (const auto& s : streams) {
        uLongf length = compressBound(s.size());
        out.resize(length);
        compress2(out.data(), &length, reinterpret_cast<const Bytef*>(s.data()), s.size(), 6);
    }
    return CpuMillis() - start;
}

Run Best(const std::filesystem::path& out, int pages, const Variant& variant,
         const std::filesystem::path& logo) {
    Run best;
    for (int i = 0; i < REPEATS; ++i) {
        Run run = WriteInChild(out, pages, variant.logo ? logo : std::filesystem::path(), variant);
        if (i == 0 || run.cpuMs < best.cpuMs) {
            best = run;
        }
    }
    return best;
}

} // namespace

int main() {
    auto folder = std::filesystem::temp_directory_path() / "bench_pdf";
    std::filesystem::create_directories(folder);
    auto logo = folder / "logo.jpg";
    std::ofstream(logo, std::ios::binary) << bench::pdf::MakeLogoJpeg();

    std::printf("puzzle pack, DejaVu Sans embedded, best of %d\n", REPEATS);
    std::printf("%-7s %5s %10s %10s %12s %10s\n", "variant", "N", "wall_ms", "cpu_ms", "bytes",
                "peak_kB");
    for (const Variant& variant : VARIANTS) {
        for (int pages : {1, 100, 1000}) {
            auto out = folder / (std::string(variant.name) + "_" + std::to_string(pages) + ".pdf");
            Run run = Best(out, pages, variant, logo);
            std::printf("%-7s %5d %10.1f %10.1f %12ju %10ld\n", variant.name, pages, run.ms,
                        run.cpuMs, run.bytes, run.peakKb);
        }
    }

    for (bool withLogo : {false, true}) {
        auto out = folder / (withLogo ? "logo_1000.pdf" : "vector_1000.pdf");
        auto streams = Streams(ReadAll(out));
        size_t bytes = 0;
        for (const auto& s : streams) {
            bytes += s.size();
        }
        double best = 1e300;
        for (int i = 0; i < REPEATS; ++i) {
            best = std::min(best, DeflateMillis(streams));
        }
        std::printf("zlib floor, %s 1000 pages: %zu streams, %zu bytes in, %.1f cpu_ms\n",
                    withLogo ? "logo" : "vector", streams.size(), bytes, best);
    }

    // The logo variants decode the image on every page; without a repeat kept, they would
    // compress its samples again on every page too.
    std::string jpeg = ReadAll(logo);
    std::span<const uint8_t> jpegBytes(reinterpret_cast<const uint8_t*>(jpeg.data()), jpeg.size());
    double start = CpuMillis();
    std::vector<uint8_t> pixels;
    for (int i = 0; i < 1000; ++i) {
        pixels = pdfwriter::ReadImage(jpegBytes)->pixels;
    }
    double decodeMs = CpuMillis() - start;
    std::vector<std::string> samples(1000, std::string(pixels.begin(), pixels.end()));
    double deflateMs = DeflateMillis(samples);
    std::printf("logo per 1000 pages: decode JPEG %.1f cpu_ms, Flate of the %zu-byte samples "
                "%.1f cpu_ms\n",
                decodeMs, pixels.size(), deflateMs);
    return 0;
}
