// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <ostream>
#include <random>
#include <vector>

#include "engine/PictureSurface.h"
#include "engine/Problem.h"
#include "platform/system/Clock.h"

// One picture drawn: its number and the top-left corner it was drawn at.
struct DrawnPicture {
    int32_t id, x, y;
    bool operator==(const DrawnPicture&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const DrawnPicture& p)
{
    return out << "(" << p.id << " at " << p.x << ", " << p.y << ")";
}

inline bool operator==(const SlotPoint& a, const SlotPoint& b) { return a.x == b.x && a.y == b.y; }

inline std::ostream& operator<<(std::ostream& out, const SlotPoint& p)
{
    return out << "(" << p.x << ", " << p.y << ")";
}

// Milliseconds between two problems. The retry loop reads the clock a fixed
// number of times per attempt, so without gaps of varying length a clock that
// only moves when read would always give a Mix attempt the same parity.
inline uint32_t ThinkingTime(std::mt19937& engine)
{
    return std::uniform_int_distribution<uint32_t>(1, 5000)(engine);
}

class RecordingSurface : public PictureSurface {
public:
    void DrawPicture(int32_t id, int32_t x, int32_t y) override { drawn.push_back({id, x, y}); }
    std::vector<DrawnPicture> drawn;
};

// A tick counter under the test's control: it first hands out the scripted
// readings, then counts up by `step` from `next` on every read. Every reading
// is logged so tests can tell which reading seeded what.
class FakeClock : public TickSource {
public:
    explicit FakeClock(uint32_t start = 1, uint32_t step = 1) : next(start), step(step) { SetTickSource(this); }
    ~FakeClock() override { SetTickSource(nullptr); }

    uint32_t TickCount() override
    {
        uint32_t value;
        if (scriptAt < script.size()) {
            value = script[scriptAt++];
        } else {
            value = next;
            next += step;
        }
        reads.push_back(value);
        return value;
    }
    void Sleep(uint32_t milliseconds) override { next += milliseconds; }

    void Script(std::vector<uint32_t> values)
    {
        script = std::move(values);
        scriptAt = 0;
    }

    uint32_t next;
    uint32_t step;
    std::vector<uint32_t> script;
    size_t scriptAt = 0;
    std::vector<uint32_t> reads;
};
