// A picture's ground around a rounded drawing is left out, and only that ground.

#include "platform/qt/corner_mask.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// A 7 x 6 picture, '.' the ground colour, '#' ink, 'o' another colour:
//   . . # # # . o
//   . # . . . # .
//   . # . # . # .
//   . # . . . # .
//   . . # # # . .
//   o . . . . . .
// The ground inside the ink's ring does not reach a corner, nor does the ground pixel shut in
// between the ring and the top-right 'o'; the 'o' at the top-right and bottom-left corners starts
// a fill of its own colour, which is that pixel alone.
constexpr const char* ROWS[] = {"..###.o", ".#...#.", ".#.#.#.", ".#...#.", "..###..", "o......"};

QImage Picture(QImage::Format format) {
    QImage image(7, 6, format);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 7; ++x) {
            const char c = ROWS[y][x];
            image.setPixelColor(x, y,
                                c == '.'   ? QColor(247, 241, 227)
                                : c == '#' ? QColor(20, 20, 40)
                                           : QColor(200, 60, 60));
        }
    }
    return image;
}

TEST(CornerMask, ClearsTheGroundReachingTheCornersAndNothingElse) {
    const QImage masked = platform::WithCornersClear(Picture(QImage::Format_RGB32));
    ASSERT_EQ(masked.size(), QSize(7, 6));
    // Hand-marked: 'c' cleared, 'k' kept.
    constexpr const char* EXPECTED[] = {"cckkkkc", "ckkkkkc", "ckkkkkc",
                                        "ckkkkkc", "cckkkcc", "ccccccc"};
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 7; ++x) {
            EXPECT_EQ(masked.pixelColor(x, y).alpha(), EXPECTED[y][x] == 'c' ? 0 : 255)
                << x << ", " << y;
        }
    }
    // What is kept keeps its colour, the ground inside the ring included.
    EXPECT_EQ(masked.pixelColor(2, 1), QColor(247, 241, 227));
    EXPECT_EQ(masked.pixelColor(3, 2), QColor(20, 20, 40));
}

TEST(CornerMask, APictureWithTransparencyOfItsOwnIsLeftAsItIs) {
    QImage picture = Picture(QImage::Format_ARGB32);
    picture.setPixelColor(3, 2, QColor(0, 0, 0, 0));
    const QImage masked = platform::WithCornersClear(picture);
    EXPECT_EQ(masked, picture);
    EXPECT_EQ(masked.pixelColor(0, 0), QColor(247, 241, 227));
}

TEST(CornerMask, APictureOfOneColourIsClearedWhole) {
    QImage picture(5, 4, QImage::Format_RGB888);
    picture.fill(QColor(247, 241, 227));
    const QImage masked = platform::WithCornersClear(picture);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(masked.pixelColor(x, y).alpha(), 0) << x << ", " << y;
        }
    }
    EXPECT_TRUE(platform::WithCornersClear(QImage()).isNull());
}

} // namespace
