// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ResourceTestSupport.h"
#include "res/Catalogue.h"

namespace {

// Checks the embedded sounds byte by byte: which ids exist, what each header says, and whether the
// samples are audible, quiet at both ends and different. One table of ids, sample counts and file
// sizes drives the header test and the sample test. The small readers take fields from raw bytes,
// low byte first and without a bounds check, so their callers compare the size first. Samples cuts
// the data part out of a resource for the last test.
uint32_t Read32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// The low byte comes first: the bytes 0x11 and 0x2B give 0x2B11, which is 11025.
uint16_t Read16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// The length is given because a tag in the file has no terminating null.
std::string Tag(const unsigned char* p) { return std::string(reinterpret_cast<const char*>(p), 4); }

// The file size is the 44 header bytes, the samples and one pad byte: 44 + 1353 + 1 = 1398.
struct ListedSound {
    int32_t id;
    uint32_t samples;
    size_t fileSize;
};

// Odd sample counts: each file ends with one pad byte after its data.
constexpr ListedSound listedSounds[] = {
    {Sound::Wrong, 1353, 1398},
    {Sound::Right, 1793, 1838},
    {Sound::LevelRaised, 4409, 4454},
};

TEST(SoundResourceTest, EmbedsExactlyTheThreeSounds)
{
    EXPECT_EQ(EmbeddedIds("WAVE"), (std::set<int32_t>{156, 157, 158}));
}

TEST(SoundResourceTest, EachSoundIsAPaddedRiffWaveOfEightBitMonoPcm)
{
    for (const ListedSound& listed : listedSounds) {
        SCOPED_TRACE(testing::Message() << "sound " << listed.id);
        const EmbeddedResource* sound = FindEmbeddedResource("WAVE", listed.id);
        ASSERT_NE(sound, nullptr);
        // This must stop the test on a mismatch, since the reads below use fixed offsets and the
        // listed size.
        ASSERT_EQ(sound->size, listed.fileSize);
        const unsigned char* d = sound->data;
        EXPECT_EQ(Tag(d), "RIFF");
        // The length in the header leaves out the tag and itself, 8 bytes, but counts the pad
        // byte: 1398 gives 1390.
        EXPECT_EQ(Read32(d + 4), listed.fileSize - 8);
        EXPECT_EQ(Tag(d + 8), "WAVE");
        EXPECT_EQ(Tag(d + 12), "fmt ");
        EXPECT_EQ(Read32(d + 16), 16u);
        EXPECT_EQ(Read16(d + 20), 1) << "format";
        EXPECT_EQ(Read16(d + 22), 1) << "channels";
        EXPECT_EQ(Read32(d + 24), 11025u) << "samples per second";
        EXPECT_EQ(Read32(d + 28), 11025u) << "bytes per second";
        EXPECT_EQ(Read16(d + 32), 1) << "block align";
        EXPECT_EQ(Read16(d + 34), 8) << "bits per sample";
        EXPECT_EQ(Tag(d + 36), "data");
        EXPECT_EQ(Read32(d + 40), listed.samples);
        EXPECT_EQ(44 + listed.samples + 1, listed.fileSize);
        EXPECT_EQ(d[listed.fileSize - 1], 0) << "pad byte";
    }
}

std::vector<int> Samples(int32_t id)
{
    const EmbeddedResource* sound = FindEmbeddedResource("WAVE", id);
    if (!sound || sound->size < 44)
        return {};
    // The length from the header is capped at the bytes that are there, so a wrong header cannot
    // lead past the end; the pad byte stays out.
    const uint32_t count = std::min<uint32_t>(Read32(sound->data + 40), static_cast<uint32_t>(sound->size - 44));
    return std::vector<int>(sound->data + 44, sound->data + 44 + count);
}

// Audible, yet starting and ending at silence (128) so that playing one never
// clicks, and the three are not the same sound.
TEST(SoundResourceTest, SoundsAreAudibleFadeToSilenceAndDiffer)
{
    std::vector<std::vector<int>> all;
    for (const ListedSound& listed : listedSounds) {
        SCOPED_TRACE(testing::Message() << "sound " << listed.id);
        const std::vector<int> samples = Samples(listed.id);
        // The indexing below, from both ends, relies on this size.
        ASSERT_EQ(samples.size(), listed.samples);
        int peak = 0;
        for (int s : samples)
            peak = std::max(peak, std::abs(s - 128));
        EXPECT_GT(peak, 30);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_LE(std::abs(samples[i] - 128), 2) << "sample " << i;
            EXPECT_LE(std::abs(samples[samples.size() - 1 - i] - 128), 2) << "sample from the end " << i;
        }
        all.push_back(samples);
    }
    // The first sound is the shortest, so comparing this many samples stays inside the other two.
    const size_t shortest = all[0].size();
    EXPECT_FALSE(std::equal(all[0].begin(), all[0].end(), all[1].begin()));
    EXPECT_FALSE(std::equal(all[1].begin(), all[1].begin() + shortest, all[2].begin()));
}

}  // namespace
