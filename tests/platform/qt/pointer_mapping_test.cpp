// Where the pointer lands on a form drawn in a client area that scales the 1024 x 768 design area:
// the client area's pixels back to the forms' pixels and twips, and the control that takes the
// pointer there. Every expected value is worked by hand:
//   factor        = min(client width / 1024, client height / 768)
//   form origin   = (form screen - 1024 x 768) / 2 in whole pixels: where the forms put the design
//                   area on the screen they are told of
//   window origin = (client - 1024 x 768 * factor) / 2: where the window draws it
//   form pixel    = (client pixel - window origin) / factor + form origin
//   twips         = form pixel * twips per pixel, to the nearest; the forms' pixel is rounded down.

#include "platform/forms/form.h"
#include "platform/headless/headless_screen.h"
#include "platform/qt/form_placement.h"
#include "platform/qt/pointer_mapping.h"

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <gtest/gtest.h>
#include <string>

namespace {

// A client area showing forms: the design area they are laid out for (none: the forms' pixels are
// the client area's), the client area's size, the screen the forms are told of, where they put the
// design area on it, and the screen's twips per pixel.
struct Layout {
    QSize designArea;
    QSize client;
    QSize formScreen;
    QPoint formOrigin;
    int twipsPerPixel;
};

const Layout WIDE_1920{{1024, 768}, {1920, 1080}, {1365, 768}, {170, 0}, 15};
const Layout SQUARE_1280{{1024, 768}, {1280, 1024}, {1024, 819}, {0, 25}, 15};
const Layout SMALL_800{{1024, 768}, {800, 600}, {1024, 768}, {0, 0}, 15};
const Layout SMALL_800_AT_12_TWIPS{{1024, 768}, {800, 600}, {1024, 768}, {0, 0}, 12};
const Layout UNSCALED{{}, {300, 300}, {1024, 768}, {0, 0}, 15};

struct Case {
    const Layout& layout;
    QPointF at;
    QPoint twips;
    platform::forms::Point formPixel;
    std::string control; // empty: the form's own
};

// On each form a background picture covers the design area, and a button of 40 x 30 design pixels
// lies over it at design pixel (100, 100); both take the pointer. Around the design area the
// pointer is the form's.
//
// 1920 x 1080, screen 1365 x 768: factor min(1.875, 1.40625) = 1.40625 (45 / 32); form origin
//   ((1365 - 1024) / 2, 0) = (170, 0); window origin ((1920 - 1440) / 2, 0) = (240, 0).
//   (409, 162):   x (409 - 240) * 32 / 45 + 170 = 290.18, y 162 * 32 / 45 = 115.2;
//                 twips 4352.67 -> 4353, 1728; the button spans 270..310 x 100..130.
//   (100, 500):   x -140 * 32 / 45 + 170 = 70.44, y 500 * 32 / 45 = 355.56; twips 1056.67 -> 1057,
//                 5333.33 -> 5333; left of the design area (170), so the form's.
//   (1679, 1079): x 1439 * 32 / 45 + 170 = 1193.29, y 1079 * 32 / 45 = 767.29; twips 17899.33 ->
//                 17899, 11509.33 -> 11509; the background ends at 1194 x 768 (17910, 11520).
// 1280 x 1024, screen 1024 x 819: factor min(1.25, 1.33) = 1.25; form origin (0, (819 - 768) / 2) =
//   (0, 25); window origin (0, (1024 - 960) / 2) = (0, 32).
//   (150, 170):   x 150 / 1.25 = 120, y (170 - 32) / 1.25 + 25 = 135.4; twips 1800, 2031; the
//                 button spans 100..140 x 125..155.
//   (640, 20):    x 512, y (20 - 32) / 1.25 + 25 = 15.4; twips 7680, 231; above the design area
//                 (25), so the form's.
//   (1279, 991):  x 1023.2, y (991 - 32) / 1.25 + 25 = 792.2; twips 15348, 11883; the background
//                 ends at 1024 x 793 (15360, 11895).
// 800 x 600, screen 1024 x 768: factor 0.78125 on both sides; both origins (0, 0).
//   (94, 90):     x 94 / 0.78125 = 120.32, y 90 / 0.78125 = 115.2; twips 1804.8 -> 1805, 1728.
//   (799, 599):   x 1022.72, y 766.72; twips 15340.8 -> 15341, 11500.8 -> 11501.
//   (94, 90) at 12 twips a pixel (120 dots per inch): twips 1443.84 -> 1444, 1382.4 -> 1382; the
//                 button is placed at 12 twips a pixel too.
//   The window draws the button from 100 * 0.78125 = 78.125 -> 78 to 140 * 0.78125 = 109.375 ->
//   109 (not included) across and from 78 to 130 * 0.78125 = 101.56 -> 102 down, each edge
//   rounded on its own:
//   (78, 78):     its first pixel: 99.84 px, twips 1497.6 -> 1498 on both axes, short of its edges
//                 at 1500 but drawn as the button, so the button's, at its nearest twip 1500.
//   (109, 90):    the first pixel past its right edge: 139.52 px, twips 2092.8 -> 2093, short of
//                 the edge at 2100 but drawn as the background, so the background's; y 1728.
// No design area, a 300 x 300 client area: one to one, (55, 57) is twips 825, 855, on the
// background.
const Case CASES[] = {
    {WIDE_1920, {409, 162}, {4353, 1728}, {290, 115}, "loadbutton"},
    {WIDE_1920, {100, 500}, {1057, 5333}, {70, 355}, ""},
    {WIDE_1920, {1679, 1079}, {17899, 11509}, {1193, 767}, "backpicture"},
    {SQUARE_1280, {150, 170}, {1800, 2031}, {120, 135}, "loadbutton"},
    {SQUARE_1280, {640, 20}, {7680, 231}, {512, 15}, ""},
    {SQUARE_1280, {1279, 991}, {15348, 11883}, {1023, 792}, "backpicture"},
    {SMALL_800, {94, 90}, {1805, 1728}, {120, 115}, "loadbutton"},
    {SMALL_800, {799, 599}, {15341, 11501}, {1022, 766}, "backpicture"},
    {SMALL_800, {78, 78}, {1500, 1500}, {99, 99}, "loadbutton"},
    {SMALL_800, {109, 90}, {2093, 1728}, {139, 115}, "backpicture"},
    {SMALL_800_AT_12_TWIPS, {94, 90}, {1444, 1382}, {120, 115}, "loadbutton"},
    {UNSCALED, {55, 57}, {825, 855}, {55, 57}, "backpicture"},
};

TEST(PointerMapping, ThePointerMapsBackThroughTheScaleToTwipsAndTheControlThere) {
    for (const Case& c : CASES) {
        const Layout& l = c.layout;
        const std::string where = std::to_string(l.client.width()) + " x " +
                                  std::to_string(l.client.height()) + " at " +
                                  std::to_string(c.at.x()) + ", " + std::to_string(c.at.y()) +
                                  ", " + std::to_string(l.twipsPerPixel) + " twips a pixel";
        platform::HeadlessScreen screen(l.formScreen.width(), l.formScreen.height());
        const int t = l.twipsPerPixel;
        screen.SetTwipsPerPixel(t, t);
        platform::forms::Form form("Form1");
        auto& back = form.Add<platform::forms::PictureBox>("backpicture");
        back.Move(l.formOrigin.x() * t, l.formOrigin.y() * t, 1024 * t, 768 * t);
        back.on.Click = [] {};
        auto& button = form.Add<platform::forms::PictureBox>("loadbutton");
        button.Move((l.formOrigin.x() + 100) * t, (l.formOrigin.y() + 100) * t, 40 * t, 30 * t);
        button.on.Click = [] {};

        const platform::DesignScale scale = platform::ClientScale(l.designArea, screen, l.client);
        const platform::PointerHit hit = platform::HitAt(form, c.at, scale, screen);
        EXPECT_EQ(hit.twips.x(), c.twips.x()) << where;
        EXPECT_EQ(hit.twips.y(), c.twips.y()) << where;
        EXPECT_EQ(hit.control ? hit.control->name() : "", c.control) << where;
        const platform::forms::Point pixel = platform::FormPixelAt(c.at, scale);
        EXPECT_EQ(pixel.x, c.formPixel.x) << where;
        EXPECT_EQ(pixel.y, c.formPixel.y) << where;
    }
}

} // namespace
