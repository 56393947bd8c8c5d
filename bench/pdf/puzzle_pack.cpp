// The benchmark documents drawn from a fixed seed so every writer gets the same pages, and
// the logo and photographs made in memory through libjpeg.

#include "puzzle_pack.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace bench::inline pdf {

namespace {

constexpr int CELL = 25;
constexpr int GIVENS = 30;

// xorshift64*, the same fixed-seed sequence for every writer compared.
class Random {
  public:
    // n must be at least 1, since the result is taken modulo n. The state advances on every call,
    // so call order fixes every later value.
    unsigned Next(unsigned n) {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return static_cast<unsigned>((state_ * 2685821657736338717ULL) >> 33) % n;
    }

  private:
    unsigned long long state_ = 0x9E3779B97F4A7C15ULL;
};

// A solved grid with its digits relabelled, then all but 30 cells blanked.
void MakeGrid(Random& random, int grid[81]) {
    // perm relabels digits. index picks which cells stay filled.
    int perm[9], index[81];
    for (int k = 0; k < 9; ++k) {
        perm[k] = k + 1;
    }
    // Shuffles the digits 1 to 9 by swapping each position with one at or below it.
    for (int k = 8; k > 0; --k) {
        std::swap(perm[k], perm[random.Next(k + 1)]);
    }
    for (int c = 0; c < 81; ++c) {
        // Row r = c / 9 takes the value at position (3 * (r % 3) + r / 3 + column) % 9, a valid
        // solved grid. Cell 10 (row 1, column 1) gives (3 + 0 + 1) % 9 = 4, so perm[4].
        grid[c] = perm[(3 * (c / 9 % 3) + c / 27 + c % 9) % 9];
        index[c] = c;
    }
    for (int k = 0; k < GIVENS; ++k) {
        // A partial shuffle that picks 30 distinct cells uniformly into index[0..29]. Each step
        // draws from the 81 - k cells not yet picked.
        std::swap(index[k], index[k + random.Next(81 - k)]);
    }
    for (int k = GIVENS; k < 81; ++k) {
        grid[index[k]] = 0;
    }
}

} // namespace

void WritePack(Canvas& c, int pages, const std::filesystem::path& logo) {
    // Lower-left corners of the four grids, two across and two down.
    static const float gx[4] = {40, 330, 40, 330}, gy[4] = {475, 475, 175, 175};
    // A fresh generator for each call, so every canvas gets the same grids in the same order.
    Random random;
    for (int page = 1; page <= pages; ++page) {
        c.NewPage(595, 842);
        c.Text(20, 40, 800, "Puzzle Pack");
        c.Text(16, 230, 800, "Page " + std::to_string(page) + " of " + std::to_string(pages));
        c.Text(14, 470, 800, "Sudoku x 4");
        for (int n = 0; n < 4; ++n) {
            int grid[81];
            MakeGrid(random, grid);
            for (int j = 0; j < 9; ++j) {
                for (int i = 0; i < 9; ++i) {
                    // A 3-point gap after every third column: i = 3 gives 40 + 75 + 3 = 118. A
                    // grid spans 9 * 25 + 6 = 231 points, so the right-hand grids end at 561.
                    float x = gx[n] + CELL * i + 3 * (i / 3);
                    // Row 0 is at the top: for the upper grids j = 0 gives y = 675, and j = 8
                    // gives 475 + 200 - 200 - 6 = 469.
                    float y = gy[n] + CELL * 8 - CELL * j - 3 * (j / 3);
                    c.Cell(x, y, CELL);
                    if (grid[9 * j + i] != 0) {
                        // The digit's baseline sits 4 points in and 3 points up from the cell's
                        // lower-left corner.
                        c.Text(16, x + 4, y + 3, std::string(1, '0' + grid[9 * j + i]));
                    }
                }
            }
        }
        c.Text(12, 40, 30, "Puzzle pack benchmark document: same content for every PDF peer.");
        c.Text(12, 40, 46, "Fill every row, column and 3x3 box with the digits 1 to 9.");
        // An empty path leaves the page vector-only.
        if (!logo.empty()) {
            c.Image(40, 60, 1, logo);
        }
        c.EndPage();
    }
}

void WritePack(pdfwriter::DocumentWriter& w, int font, int pages,
               const std::filesystem::path& logo) {
    // Drawing goes through the same canvas path as the peer libraries, so the writer gets
    // identical calls.
    WriterCanvas canvas(w, font);
    WritePack(canvas, pages, logo);
}

void WritePhotoPack(Canvas& c, int pages, const std::vector<std::filesystem::path>& photos) {
    // photos must not be empty, since the page picks a photo modulo its count.
    for (int page = 1; page <= pages; ++page) {
        c.NewPage(595, 842);
        c.Text(14, 40, 800, "Photo " + std::to_string(page) + " of " + std::to_string(pages));
        // 2000 x 1500 pixels at 0.256 points each: 512 x 384 points.
        c.Image(41.5f, 380, 512.0f / PHOTO_WIDTH,
                photos[static_cast<size_t>(page - 1) % photos.size()]);
        c.EndPage();
    }
}

void WritePhotoBook(Canvas& c, const std::vector<std::filesystem::path>& photos) {
    const int count = static_cast<int>(photos.size());
    // One page for each photo, so an empty list writes no pages.
    for (int page = 1; page <= count; ++page) {
        const auto& photo = photos[static_cast<size_t>(page - 1)];
        c.NewPage(595, 842);
        c.Text(14, 40, 800, "Photo " + std::to_string(page) + " of " + std::to_string(count));
        // 2400 x 1600 pixels at 515 / 2400 points each: 515 x 343.3 points; the thumbnail a
        // quarter as wide.
        c.Image(40, 420, 515.0f / BOOK_PHOTO_WIDTH, photo);
        // At 128.75 / 2400 points a pixel, the 1600-pixel-tall thumbnail is about 85.8 points
        // high, so it reaches y 385.8, below the large photo.
        c.Image(40, 300, 128.75f / BOOK_PHOTO_WIDTH, photo);
        c.EndPage();
    }
}

void WriteTextPack(Canvas& c, int pages, int lines) {
    for (int page = 1; page <= pages; ++page) {
        c.NewPage(595, 842);
        for (int line = 1; line <= lines; ++line) {
            c.Text(10, 40, 800 - 12.5f * static_cast<float>(line - 1),
                   "Page " + std::to_string(page) + ", line " + std::to_string(line) +
                       ": fill every row, column and box with the digits 1 to 9 once.");
        }
        c.EndPage();
    }
}

void WriteMultilingualPack(Canvas& c, int pages, int lines) {
    static const char* const SENTENCES[] = {
        "\u039a\u03b1\u03bb\u03b7\u03bc\u03ad\u03c1\u03b1 \u03ba\u03cc\u03c3\u03bc\u03b5: "
        "\u03b3\u03ad\u03bc\u03b9\u03c3\u03b5 \u03ba\u03ac\u03b8\u03b5 "
        "\u03b3\u03c1\u03b1\u03bc\u03bc\u03ae "
        "\u03ba\u03b1\u03b9 \u03c3\u03c4\u03ae\u03bb\u03b7 \u03bc\u03b5 \u03c4\u03b1 "
        "\u03c8\u03b7\u03c6\u03af\u03b1 1 \u03ad\u03c9\u03c2 9.",
        "\u0421\u044a\u0435\u0448\u044c \u0436\u0435 \u0435\u0449\u0451 \u044d\u0442\u0438\u0445 "
        "\u043c\u044f\u0433\u043a\u0438\u0445 "
        "\u0444\u0440\u0430\u043d\u0446\u0443\u0437\u0441\u043a\u0438\u0445 "
        "\u0431\u0443\u043b\u043e\u043a, \u0434\u0430 \u0432\u044b\u043f\u0435\u0439 "
        "\u0447\u0430\u044e.",
        "Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144; P\u0159\u00edli\u0161 "
        "\u017elu\u0165ou\u010dk\u00fd k\u016f\u0148 \u00fap\u011bl \u010f\u00e1belsk\u00e9 "
        "\u00f3dy. AV Te.",
    };
    for (int page = 1; page <= pages; ++page) {
        c.NewPage(595, 842);
        for (int line = 1; line <= lines; ++line) {
            c.Text(10, 40, 800 - 12.5f * static_cast<float>(line - 1),
                   std::to_string(page) + "." + std::to_string(line) + " " +
                       SENTENCES[(page + line) % 3]);
        }
        c.EndPage();
    }
}

void WriterCanvas::NewPage(float width, float height) {
    w_.NewPage(width, height);
    // Line width and stroke colour are set on every page, as the Cell contract promises.
    w_.SetLineWidth(1);
    w_.SetStrokeColor(0, 0, 0);
}

void WriterCanvas::Text(float size, float x, float y, const std::string& text) {
    w_.SelectFont(font_, size);
    w_.TextOutXY(x, y, text);
}

void WriterCanvas::Cell(float x, float y, float side) {
    w_.Rectangle(x, y, side, side);
    w_.Stroke();
}

void WriterCanvas::Image(float x, float y, float scale, const std::filesystem::path& jpeg) {
    w_.ImageOut(x, y, jpeg, scale, scale);
}

namespace {

// A JPEG of `width` x `height` RGB pixels from `pixel`, at `quality`.
template <class Pixel>
std::string EncodeJpeg(int width, int height, int quality, Pixel pixel) {
    // Uses libjpeg's standard error handler, which ends the process on a fatal error.
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates buffer and sets size as it writes. Both are final only after
    // jpeg_finish_compress.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Defaults must be set after the colour space and before the quality.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
    // Fills one row from pixel, then hands it to the encoder, scanline by scanline.
    while (info.next_scanline < info.image_height) {
        int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < width; ++x) {
            pixel(x, y, &row[3 * static_cast<size_t>(x)]);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // The bytes are copied out before the buffer is freed. The buffer belongs to the caller, not
    // to the compressor.
    std::string jpeg(reinterpret_cast<char*>(buffer), size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return jpeg;
}

} // namespace

std::string MakePhotoJpeg(unsigned seed, int width, int height) {
    Random random;
    // Advancing the shared fixed-seed sequence seed times gives each seed its own starting point,
    // at a cost linear in seed.
    for (unsigned i = 0; i < seed; ++i) {
        random.Next(2);
    }
    return EncodeJpeg(width, height, 85, [&](int x, int y, unsigned char* rgb) {
        // Noise from 0 to 23 on each pixel. It is drawn in scanline order, so the image depends on
        // that order.
        unsigned noise = random.Next(24);
        // Horizontal red gradient from 0 to 199 plus a per-seed offset, taken modulo 256. At width
        // 2000, x = 1000 adds 100.
        rgb[0] = static_cast<unsigned char>((x * 200 / width + seed * 37 + noise) % 256);
        rgb[1] = static_cast<unsigned char>((y * 180 / height + noise) % 256);
        rgb[2] = static_cast<unsigned char>(((x + y) * 120 / width + seed * 11) % 256);
    });
}

std::string MakeLogoJpeg() {
    return EncodeJpeg(LOGO_WIDTH, LOGO_HEIGHT, 90, [](int x, int y, unsigned char* rgb) {
        // Scales columns 0 to 199 onto 0 to 255, and rows 0 to 99 the same way below.
        rgb[0] = static_cast<unsigned char>(x * 255 / 199);
        rgb[1] = static_cast<unsigned char>(y * 255 / 99);
        // Blue alternates between 0 and 255 in 25-pixel squares.
        rgb[2] = static_cast<unsigned char>((x / 25 + y / 25) % 2 * 255);
    });
}

} // namespace bench::inline pdf
