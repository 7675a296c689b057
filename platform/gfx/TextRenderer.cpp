// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gfx/TextRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/gfx/DC.h"

namespace {
// Turns UTF-8 text into pixels with SDL_ttf. DrawText breaks the text into lines, places each one
// in the rectangle and passes it to DrawLine, which renders a white mask that the surface blends
// in its own text colour. Measure supplies the widths for wrapping, alignment and the overflow
// report. With a null font, measuring gives zero and drawing does nothing. The overflow listener
// is shared by all surfaces.
TTF_Font* Font(void* handle) { return static_cast<TTF_Font*>(handle); }

int Width(void* font, const std::string& text) { return TextRenderer::Measure(font, text).cx; }
}  // namespace

CSize TextRenderer::Measure(void* font, const std::string& text)
{
    if (!font)
        return {};
    int width = 0;
    int height = 0;
    // Empty text keeps width 0 but still gets the font's full line height below.
    if (!text.empty())
        TTF_SizeUTF8(Font(font), text.c_str(), &width, &height);
    return {width, TTF_FontHeight(Font(font))};
}

int TextRenderer::LineHeight(void* font) { return font ? TTF_FontHeight(Font(font)) : 0; }

std::vector<std::string> TextRenderer::BreakLines(void* font, const std::string& text, int width, bool wordBreak,
                                                  bool singleLine)
{
    std::vector<std::string> paragraphs;
    if (singleLine) {
        std::string flat = text;
        // Each line-end character becomes its own blank, so "a\r\nb" turns into "a", two blanks
        // and "b".
        for (char& ch : flat) {
            if (ch == '\n' || ch == '\r')
                ch = ' ';
        }
        paragraphs.push_back(flat);
    } else {
        size_t start = 0;
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            paragraphs.push_back(text.substr(start, end - start));
        // The rest after the last "\n" is added even when empty: "a\n" gives "a" and "", and empty
        // text gives one empty line.
        paragraphs.push_back(text.substr(start));
    }
    if (!wordBreak || singleLine)
        return paragraphs;
    std::vector<std::string> lines;
    for (const std::string& paragraph : paragraphs) {
        std::string line;
        size_t at = 0;
        // The test is <= so that an empty paragraph, or the end after a trailing blank, still gets
        // one pass with an empty word.
        while (at <= paragraph.size()) {
            size_t blank = paragraph.find(' ', at);
            if (blank == std::string::npos)
                blank = paragraph.size();
            const std::string word = paragraph.substr(at, blank - at);
            const std::string candidate = line.empty() ? word : line + " " + word;
            // A line breaks only before a word that would overflow it. With width 100, a line of
            // 60 that would grow to 110 is stored and the word starts the next one. A word too
            // wide by itself is not split.
            if (!line.empty() && Width(font, candidate) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            at = blank + 1;
        }
        // Runs once per paragraph, so empty paragraphs survive as blank lines.
        lines.push_back(line);
    }
    return lines;
}

void TextRenderer::DrawLine(CDC& dc, void* font, int x, int y, const std::string& text)
{
    if (!font || text.empty())
        return;
    // Blended text comes as ARGB8888 from every SDL_ttf 2 release. Asking SDL
    // to convert another format would link all of its blitters into the web
    // download for a case that does not occur, so such a surface is skipped.
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(Font(font), text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs)
        return;
    // It is a plain surface in memory, never run-length encoded, so its
    // pixels are read without locking it (unlocking would link SDL's
    // run-length encoder and its blitters).
    if (glyphs->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(glyphs))
        dc.BlendMask(x, y, glyphs->w, glyphs->h, static_cast<const uint32_t*>(glyphs->pixels),
                     glyphs->pitch / int(sizeof(uint32_t)), dc.GetTextColor());
    SDL_FreeSurface(glyphs);
}

int TextRenderer::DrawText(CDC& dc, void* font, const std::string& text, const CRect& rect, unsigned format)
{
    if (!font || text.empty())
        return 0;
    const auto lines = BreakLines(font, text, rect.Width(), (format & TextFormat::WordBreak) != 0,
                                  (format & TextFormat::SingleLine) != 0);
    const int lineHeight = LineHeight(font);
    const int height = lineHeight * static_cast<int>(lines.size());
    // A measuring call ends here: nothing is drawn or reported.
    if (format & TextFormat::CalcRect)
        return height;
    int y = rect.top;
    // With top 10, height 40 and text 16 high, y is 10 + 12 = 22. Taller text gets a negative
    // offset and starts above the rectangle, where the clip cuts it.
    if (format & TextFormat::VCenter)
        y = rect.top + (rect.Height() - height) / 2;
    std::function<void(const TextOverflow&)>& listener = OverflowListener();
    // Widths are measured for the report only when somebody listens; the text is drawn either way.
    if (listener) {
        int widest = 0;
        for (const std::string& line : lines)
            widest = std::max(widest, Width(font, line));
        if (widest > rect.Width() || height > rect.Height())
            listener(TextOverflow{dc.SurfaceName(), text, rect, {widest, height}});
    }
    // The intersection keeps the text inside both the rectangle and the clip already set, which is
    // put back after the last line.
    const CRect savedClip = dc.clip;
    dc.clip = dc.clip.Intersect(rect);
    for (const std::string& line : lines) {
        const int width = Width(font, line);
        int x = rect.left;
        // Right wins when Center is set as well.
        if (format & TextFormat::Right)
            x = rect.right - width;
        else if (format & TextFormat::Center)
            x = rect.left + (rect.Width() - width) / 2;
        DrawLine(dc, font, x, y, line);
        y += lineHeight;
    }
    dc.clip = savedClip;
    return height;
}

// Returned by reference so that the setter can replace it. As a local static it exists from the
// first call on, whichever caller comes first.
std::function<void(const TextOverflow&)>& TextRenderer::OverflowListener()
{
    static std::function<void(const TextOverflow&)> listener;
    return listener;
}

// An empty function turns the reports off.
void SetTextOverflowListener(std::function<void(const TextOverflow&)> listener)
{
    TextRenderer::OverflowListener() = std::move(listener);
}
