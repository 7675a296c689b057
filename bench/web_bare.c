// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest program the web benchmark compares Sumbee's page with: it
// fills a 240 x 320 picture, puts it into the page's canvas once, and draws
// it again inverted when the canvas is tapped. It tells the page about each
// frame the way Sumbee does (document.body.dataset.sumbeeFrames).
#include <emscripten.h>
#include <emscripten/html5.h>
#include <stdint.h>

enum { Width = 240, Height = 320 };

static uint8_t pixels[Width * Height * 4];
static int frames;

EM_JS(void, present, (const uint8_t* data, int width, int height, int count), {
    const canvas = document.getElementById('screen');
    const context = canvas.getContext('2d');
    const image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, data, width * height * 4).slice(), width, height);
    context.putImageData(image, 0, 0);
    document.body.dataset.sumbeeFrames = String(count);
});

static void draw(int inverted)
{
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            uint8_t* pixel = pixels + (y * Width + x) * 4;
            const uint8_t shade = (uint8_t)((x ^ y) & 0xFF);
            pixel[0] = inverted ? (uint8_t)~shade : shade;
            pixel[1] = (uint8_t)(inverted ? 255 - y * 255 / Height : y * 255 / Height);
            pixel[2] = (uint8_t)(inverted ? 255 - x : x);
            pixel[3] = 255;
        }
    }
    present(pixels, Width, Height, ++frames);
}

static EM_BOOL tapped(int type, const EmscriptenMouseEvent* event, void* data)
{
    (void)type;
    (void)event;
    (void)data;
    draw(frames % 2);
    return EM_TRUE;
}

int main(void)
{
    emscripten_set_mousedown_callback("#screen", 0, EM_TRUE, tapped);
    draw(0);
    return 0;
}
