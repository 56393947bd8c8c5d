#include "tests/game/print/print_rig.h"

#include <gtest/gtest.h>
#include <png.h>

namespace game::inline print::test {
namespace {

// A page rendered by pdftoppm, as grey levels; 2 pixels per point.
class PageImage {
  public:
    static constexpr int SCALE = 2;

    explicit PageImage(const std::filesystem::path& png) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        EXPECT_TRUE(png_image_begin_read_from_file(&image, png.c_str())) << png;
        image.format = PNG_FORMAT_GRAY;
        width_ = static_cast<int>(image.width);
        height_ = static_cast<int>(image.height);
        pixels_.resize(PNG_IMAGE_SIZE(image));
        EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels_.data(), 0, nullptr));
    }

    int width() const { return width_; }
    int height() const { return height_; }

    // The darkest pixel within half a point of page point (x, y).
    int DarkestNear(double x, double y) const {
        int darkest = 255;
        int px = static_cast<int>(x * SCALE);
        int py = static_cast<int>((842 - y) * SCALE);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                darkest = std::min(darkest, At(px + dx, py + dy));
            }
        }
        return darkest;
    }
    int At(int px, int py) const { return pixels_[static_cast<std::size_t>(py * width_ + px)]; }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> pixels_;
};

// The top-left grid of a printed Classic page: 25-point cells, a line on both sides of each
// 3-point gap between boxes, and nothing inside the gaps.
TEST(PrintedPageImage, ClassicGridLinesLieOnTheCellEdges) {
    PrintRig rig("Quorrin", "Book1");
    rig.content.dialogs.QueueAnswer(platform::MessageAnswer::No);
    ASSERT_TRUE(rig.printer.MakeDocument(rig.Request()));
    // Drawn in a folder of the test's own: the folder it is run from may not take files.
    tests::support::TempDir drawn;
    ToolResult render =
        RunTool("pdftoppm", {"-png", "-r", "144", "-f", "1", "-l", "1", "-singlefile",
                             rig.Document().string(), (drawn / "page").string()});
    ASSERT_EQ(render.exitCode, 0);
    PageImage page(drawn / "page.png");
    ASSERT_EQ(page.width(), 595 * PageImage::SCALE);
    ASSERT_EQ(page.height(), 842 * PageImage::SCALE);

    const double left = 40, bottom = 475, cell = 25, gap = 3;
    std::vector<double> columnEdges, rowEdges;
    for (int k = 0; k < 9; ++k) {
        double x = left + cell * k + gap * (k / 3);
        columnEdges.push_back(x);
        columnEdges.push_back(x + cell);
        double y = bottom + cell * (8 - k) - gap * (k / 3);
        rowEdges.push_back(y);
        rowEdges.push_back(y + cell);
    }
    // Each edge is dark along the middle of a row (or column) of cells next to it.
    for (double x : columnEdges) {
        for (int row = 0; row < 9; ++row) {
            double y = bottom + cell * (8 - row) - gap * (row / 3) + 20;
            EXPECT_LT(page.DarkestNear(x, y), 128) << "vertical line at x " << x << " row " << row;
        }
    }
    for (double y : rowEdges) {
        for (int column = 0; column < 9; ++column) {
            double x = left + cell * column + gap * (column / 3) + 20;
            EXPECT_LT(page.DarkestNear(x, y), 128) << "horizontal line at y " << y;
        }
    }
    // The gaps between boxes and the grid's surroundings stay white.
    for (int box = 1; box < 3; ++box) {
        double gapX = left + cell * 3 * box + gap * (box - 1) + gap / 2;
        double gapY = bottom + cell * (9 - 3 * box) - gap * (box - 1) - gap / 2;
        EXPECT_GT(page.DarkestNear(gapX, bottom + 100), 200) << "gap at x " << gapX;
        EXPECT_GT(page.DarkestNear(left + 100, gapY), 200) << "gap at y " << gapY;
    }
    EXPECT_GT(page.DarkestNear(left - 5, bottom + 100), 200);
    EXPECT_GT(page.DarkestNear(left + 100, bottom - 10), 200); // the lowest box sits 6 below
    EXPECT_GT(page.DarkestNear(left + 236, bottom + 100), 200);
}

} // namespace
} // namespace game::inline print::test
