// The arithmetic of a window that scales forms laid out for a 1024 x 768 design area. Every
// expected value is worked by hand from the factor min(width / 1024, height / 768).

#include "platform/qt/design_scale.h"

#include <gtest/gtest.h>

namespace {

const QSize DESIGN(1024, 768);

struct ScreenCase {
    QSize window;
    QSize designScreen;
};

// The screen the forms are told of is the window in design pixels, rounded down, never smaller
// than the design area:
//   1920 x 1080: factor min(1.875, 1.40625) = 1.40625; 1920 / 1.40625 = 1365.33 -> 1365 x 768
//   1280 x 1024: factor min(1.25, 1.333) = 1.25;       1024 / 1.25 = 819.2 -> 1024 x 819
//   800 x 600:   factor min(0.78125, 0.78125);         both sides -> 1024 x 768
//   640 x 600:   factor min(0.625, 0.78125) = 0.625;   600 / 0.625 = 960 -> 1024 x 960
//   1024 x 768:  factor 1, the design area itself
TEST(DesignScale, TheFormsScreenIsTheWindowInDesignPixels) {
    for (const ScreenCase c :
         {ScreenCase{{1920, 1080}, {1365, 768}}, ScreenCase{{1280, 1024}, {1024, 819}},
          ScreenCase{{800, 600}, {1024, 768}}, ScreenCase{{640, 600}, {1024, 960}},
          ScreenCase{{1024, 768}, {1024, 768}}}) {
        EXPECT_EQ(platform::DesignScreenSize(c.window, DESIGN), c.designScreen)
            << c.window.width() << " x " << c.window.height();
    }
}

struct MapCase {
    QSize formScreen;
    QSize window;
    double factor;
    // The design area's corners in the window: its left and top edges, its right and bottom ones.
    QRect designArea;
};

// The design area lies at ((screen - design) / 2) in the forms' pixels and is drawn centred:
//   screen 1365 x 768 in a 1920 x 1080 window: origin (170, 0); 1024 * 1.40625 = 1440 wide, so
//     (1920 - 1440) / 2 = 240 on either side; 768 * 1.40625 = 1080 high.
//   screen 1024 x 768 in 800 x 600: origin (0, 0); 800 x 600 exactly, no margin.
//   screen 1024 x 819 in 1280 x 1024: origin (0, 25); 1280 wide, 768 * 1.25 = 960 high, so
//     (1024 - 960) / 2 = 32 above and below.
//   a 1024 x 768 screen in a 2000 x 768 window (wider than the screen the forms were told of,
//     after a resize): factor 1, (2000 - 1024) / 2 = 488 on either side.
TEST(DesignScale, TheDesignAreaIsScaledByOneFactorAndCentred) {
    for (const MapCase c : {MapCase{{1365, 768}, {1920, 1080}, 1.40625, {240, 0, 1440, 1080}},
                            MapCase{{1024, 768}, {800, 600}, 0.78125, {0, 0, 800, 600}},
                            MapCase{{1024, 819}, {1280, 1024}, 1.25, {0, 32, 1280, 960}},
                            MapCase{{1024, 768}, {2000, 768}, 1.0, {488, 0, 1024, 768}}}) {
        const platform::DesignScale scale(DESIGN, c.formScreen, c.window);
        EXPECT_DOUBLE_EQ(scale.factor(), c.factor) << c.window.width();
        const QPointF origin((c.formScreen.width() - 1024) / 2, (c.formScreen.height() - 768) / 2);
        EXPECT_EQ(scale.ToWindow(QRectF(origin, QSizeF(1024, 768))), c.designArea)
            << c.window.width();
    }
}

// A point of the window goes back to the very point of the forms it shows: 1063, 823 in the
// 1920 x 1080 window is (1063 - 240) / 1.40625 + 170 = 755.24, 823 / 1.40625 = 585.24.
TEST(DesignScale, PointsMapBackThroughTheFactor) {
    const platform::DesignScale scale(DESIGN, {1365, 768}, {1920, 1080});
    const QPointF form = scale.ToForm({1063, 823});
    EXPECT_NEAR(form.x(), 755.2444, 1e-3);
    EXPECT_NEAR(form.y(), 585.2444, 1e-3);
    const QPointF back = scale.ToWindow(form);
    EXPECT_NEAR(back.x(), 1063, 1e-9);
    EXPECT_NEAR(back.y(), 823, 1e-9);
}

// Without a design area the forms' pixels are the window's; a window of no size yet maps as that.
TEST(DesignScale, UnscaledAndEmptyWindowsMapOneToOne) {
    for (const platform::DesignScale& scale :
         {platform::DesignScale(), platform::DesignScale(DESIGN, {1024, 768}, {0, 0})}) {
        EXPECT_DOUBLE_EQ(scale.factor(), 1.0);
        EXPECT_EQ(scale.ToWindow(QRectF(10.4, 20.6, 30, 40)), QRect(10, 21, 30, 40));
        EXPECT_EQ(scale.ToForm({55, 57}), QPointF(55, 57));
    }
}

} // namespace
