// The content builder's doubled pictures in the staged content trees: one beside every picture a
// window shows, drawn at exactly twice its size, and the same drawing.

#include "platform/qt/doubled_picture_path.h"
#include "tests/platform/qt/offscreen_gui_app.h"

#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

// The mean difference per colour channel, 0 to 255, of two pictures of one size.
double MeanDifference(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * left.width() * left.height());
}

// Every bitmap a window shows has its doubled picture: all of graphics/ but the printed pages'
// logo productlogo2500.bmp (the other printed logo is a JPEG). Brought back to the design size,
// the doubled picture is the named one less the detail it adds: measured, the two differ by at
// most 5.5 levels a channel on average (edges and text are drawn anew at twice the size), where
// two buttons of one colour with different words differ by 8 and other pictures by tens.
TEST(DoubledPictures, EveryWindowPictureHasOneOfExactlyTwiceItsSize) {
    platform::qt::test::OffscreenGuiApp();
    for (const char* edition : {"Quorrin", "Tallomar"}) {
        const fs::path graphics = fs::path(GRIDLARK_STAGE_CONTENT) / edition / "graphics";
        int pictures = 0;
        for (const auto& entry : fs::directory_iterator(graphics)) {
            const std::string name = entry.path().filename().string();
            if (entry.path().extension() != ".bmp" || name.find("@2x") != std::string::npos ||
                name == "productlogo2500.bmp") {
                continue;
            }
            ++pictures;
            const QString path = QString::fromStdString(entry.path().string());
            const QImage named(path);
            const QImage doubled(platform::DoubledPicturePath(path));
            ASSERT_FALSE(named.isNull()) << name;
            ASSERT_FALSE(doubled.isNull()) << edition << " " << name << ": no doubled picture";
            EXPECT_EQ(doubled.size(), named.size() * 2) << edition << " " << name;
            if (doubled.size() == named.size() * 2) {
                const QImage back =
                    doubled.scaled(named.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                EXPECT_LT(MeanDifference(back, named), 6.5) << edition << " " << name;
            }
        }
        // 10 menu and logo pictures and 16 of the play screen (15 buttons, "puzzle complete").
        EXPECT_EQ(pictures, 26) << edition;
    }
}

} // namespace
