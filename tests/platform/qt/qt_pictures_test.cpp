// Which file a scaled window draws a content picture from: the doubled one beside it where a
// design pixel covers more than one device pixel, and only when it is sound.

#include "platform/qt/doubled_picture_path.h"
#include "platform/qt/qt_pictures.h"
#include "tests/platform/qt/offscreen_gui_app.h"
#include "tests/support/temp_dir.h"

#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QString Path(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// Writes a picture of one colour as a BMP; if the save fails, the assertion ends only this helper,
// and the test that called it goes on.
void SavePicture(const std::filesystem::path& path, QSize size, QColor color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    ASSERT_TRUE(image.save(Path(path), "BMP"));
}

// "@2x" goes just before the last extension of the file name; a dot in a folder name
// ("graphics.d") or a leading dot (".hidden") is no extension, so the mark goes at the end.
TEST(ContentPictures, TheDoubledPictureLiesBesideTheNamedOne) {
    EXPECT_EQ(platform::DoubledPicturePath("../content/Quorrin/graphics/frontend.bmp"),
              "../content/Quorrin/graphics/frontend@2x.bmp");
    EXPECT_EQ(platform::DoubledPicturePath("graphics.d/logo"), "graphics.d/logo@2x");
    EXPECT_EQ(platform::DoubledPicturePath("a/.hidden"), "a/.hidden@2x");
}

// What is beside the 40 x 30 red picture "logo.bmp" as "logo@2x.bmp".
enum class Doubled { Sound, Missing, WrongSize, NotAPicture, Folder, Fifo };

// One row of the table below: its label for failure messages, what lies beside the named picture,
// the density and whether the doubled file should be drawn.
struct Case {
    const char* what;
    Doubled doubled;
    // The window's factor times the screen's device pixel ratio.
    double density;
    // Also sets what the image must be: 80 x 60 and blue from the doubled file, 40 x 30 and red
    // from the named one.
    bool drawnFromDoubled;
};

TEST(ContentPictures, TheDoubledPictureIsUsedAboveOneDevicePixelADesignPixelWhenSound) {
    platform::qt::test::OffscreenGuiApp();
    // The doubled file is taken only above 1.0: density 1.0 keeps the named file, while 0.78125 *
    // 2 = 1.5625 takes the doubled one even though the window scales down.
    const Case cases[] = {
        {"scaled up, 1920 x 1080", Doubled::Sound, 1.40625, true},
        {"design size", Doubled::Sound, 1.0, false},
        {"scaled down, 800 x 600", Doubled::Sound, 0.78125, false},
        {"scaled down on a screen of two device pixels a pixel", Doubled::Sound, 0.78125 * 2, true},
        {"missing", Doubled::Missing, 1.40625, false},
        {"80 x 61, not twice the size", Doubled::WrongSize, 1.40625, false},
        {"bytes that are no picture", Doubled::NotAPicture, 1.40625, false},
        {"a folder", Doubled::Folder, 1.40625, false},
        {"a FIFO, which must not be opened for reading", Doubled::Fifo, 1.40625, false},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case, so no doubled file from an earlier case is still there.
        tests::support::TempDir dir;
        SavePicture(dir / "logo.bmp", {40, 30}, Qt::red);
        const auto doubled = dir / "logo@2x.bmp";
        switch (c.doubled) {
        case Doubled::Sound:
            SavePicture(doubled, {80, 60}, Qt::blue);
            break;
        case Doubled::Missing:
            break;
        case Doubled::WrongSize:
            SavePicture(doubled, {80, 61}, Qt::blue);
            break;
        case Doubled::NotAPicture:
            // Starts with the BMP signature, but nothing after it reads as a picture.
            tests::support::WriteFile(doubled, std::string("BM") + std::string(60, '\xff'));
            break;
        case Doubled::Folder:
            std::filesystem::create_directory(doubled);
            break;
        case Doubled::Fifo:
            // Opening a FIFO for reading waits until something writes to it, so a loader that
            // opened this file would hang the test.
            ASSERT_EQ(mkfifo(doubled.c_str(), 0600), 0);
            break;
        }
        const platform::ContentPicture picture =
            platform::LoadContentPicture(Path(dir / "logo.bmp"), c.density);
        // The design size is the named picture's in every case, even when the image comes from the
        // doubled file.
        EXPECT_EQ(picture.designSize, QSize(40, 30)) << c.what;
        EXPECT_EQ(picture.doubled, c.drawnFromDoubled) << c.what;
        EXPECT_EQ(picture.image.size(), c.drawnFromDoubled ? QSize(80, 60) : QSize(40, 30))
            << c.what;
        EXPECT_EQ(picture.image.pixelColor(5, 5),
                  c.drawnFromDoubled ? QColor(Qt::blue) : QColor(Qt::red))
            << c.what;
    }
}

// A named picture that cannot be read is no picture, whatever lies beside it.
TEST(ContentPictures, ANamedPictureThatIsNotThereOrNotAPictureGivesNone) {
    platform::qt::test::OffscreenGuiApp();
    tests::support::TempDir dir;
    // Both doubled files are sound, but "gone.bmp" is never written and "text.bmp" holds text, so
    // a null image shows that the doubled file does not stand in for them.
    SavePicture(dir / "gone@2x.bmp", {80, 60}, Qt::blue);
    tests::support::WriteFile(dir / "text.bmp", "not a picture");
    SavePicture(dir / "text@2x.bmp", {80, 60}, Qt::blue);
    for (const char* name : {"gone.bmp", "text.bmp"}) {
        const platform::ContentPicture picture =
            platform::LoadContentPicture(Path(dir / name), 1.40625);
        EXPECT_TRUE(picture.image.isNull()) << name;
        EXPECT_FALSE(picture.doubled) << name;
    }
}

} // namespace
