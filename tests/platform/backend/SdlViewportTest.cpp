// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backend/sdl/SdlViewport.h"

#include <gtest/gtest.h>

TEST(SdlViewport, FitZoomTakesTheLargestThatFitsButNeverBelowOne)
{
    struct Case {
        int width, height, zoom;
    };
    const Case cases[] = {
        {1904, 1002, 3},  // a 1080p desktop less panels and title bar
        {1350, 720, 2},   // a 768-line laptop
        {480, 640, 2},    // exactly two
        {479, 640, 1},    // two does not fit: one, even if that too is tight
        {200, 200, 1},
        {3840, 2100, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSdlViewport::FitZoom(c.width, c.height), c.zoom) << c.width << " x " << c.height;
}

TEST(SdlViewport, FillingCentresTheLargestIntegerZoom)
{
    struct Case {
        int width, height;
        CRect target;
    };
    const Case cases[] = {
        {480, 640, {0, 0, 480, 640}},            // the zoom 2 window itself
        {1920, 1080, {600, 60, 1320, 1020}},     // zoom 3, bars on every side
        {720, 1280, {0, 160, 720, 1120}},        // portrait handheld, zoom 3
        {240, 320, {0, 0, 240, 320}},
        {200, 400, {0, 67, 200, 333}},           // too small: best fit keeping the shape
        {480, 240, {150, 0, 330, 240}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSdlViewport::Filling(c.width, c.height).Target(), c.target) << c.width << " x " << c.height;
}

TEST(SdlViewport, WindowPixelsMapBackToScreenPixels)
{
    CSdlViewport zoom2 = CSdlViewport::Filling(480, 640);
    EXPECT_EQ(zoom2.ToScreen({201, 401}), (CPoint{100, 200}));
    EXPECT_EQ(zoom2.ToScreen({0, 0}), (CPoint{0, 0}));
    EXPECT_EQ(zoom2.ToScreen({479, 639}), (CPoint{239, 319}));

    CSdlViewport letterboxed = CSdlViewport::Filling(1920, 1080);
    EXPECT_EQ(letterboxed.ToScreen({600 + 302, 60 + 601}), (CPoint{100, 200}));
    EXPECT_TRUE(letterboxed.Contains({600, 60}));
    EXPECT_FALSE(letterboxed.Contains({599, 500}));
    EXPECT_FALSE(letterboxed.Contains({1320, 500}));
    // Off the picture (a drag that left it) keeps to the border.
    EXPECT_EQ(letterboxed.ToScreen({10, 1075}), (CPoint{0, 319}));
    EXPECT_EQ(letterboxed.ToScreen({1900, 5}), (CPoint{239, 0}));

    CSdlViewport shrunk = CSdlViewport::Filling(120, 160);
    EXPECT_EQ(shrunk.ToScreen({60, 80}), (CPoint{120, 160}));
}

// A window the user resized or maximised: the largest integer zoom that fits,
// centred, and every window pixel of a screen pixel's square maps back to it.
TEST(SdlViewport, ResizedWindowsKeepAnIntegerZoomAndMapEveryPixelBack)
{
    struct Case {
        const char* name;
        int width, height;
        int zoom;
        CPoint origin;  // the picture's top-left corner in the window
    };
    const Case cases[] = {
        {"one pixel wider than zoom 2", 481, 641, 2, {0, 0}},
        {"landscape maximised on 1080p", 1920, 1053, 3, {600, 46}},
        {"laptop maximised", 1366, 705, 2, {443, 32}},
        {"tall and narrow", 500, 1400, 2, {10, 380}},
        {"4K maximised", 3840, 2103, 6, {1200, 91}},
        {"dragged just under zoom 3", 719, 959, 2, {119, 159}},
    };
    const CPoint samples[] = {{0, 0}, {239, 319}, {100, 200}, {13, 307}, {220, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CSdlViewport viewport = CSdlViewport::Filling(c.width, c.height);
        EXPECT_EQ(viewport.Target(), CRect::FromSize(c.origin.x, c.origin.y, 240 * c.zoom, 320 * c.zoom));
        for (const CPoint& p : samples) {
            const CPoint first{c.origin.x + p.x * c.zoom, c.origin.y + p.y * c.zoom};
            const CPoint last{first.x + c.zoom - 1, first.y + c.zoom - 1};
            EXPECT_EQ(viewport.ToScreen(first), p);
            EXPECT_EQ(viewport.ToScreen(last), p);
            EXPECT_TRUE(viewport.Contains(first));
        }
        EXPECT_FALSE(viewport.Contains({c.origin.x - 1, c.origin.y}));
        EXPECT_FALSE(viewport.Contains({c.origin.x, c.origin.y + 320 * c.zoom}));
    }
}
