// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds the settings loader files of any bytes. After loading, the settings
// are in range and the file holds at least eight bytes with valid digits in
// bytes 1-5, the reserved bytes and anything past the eighth kept; after
// saving, the file encodes the settings and loading it again gives them back.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "app/SettingsFile.h"

namespace {

// Writes each fuzz input to one file in a temporary folder, loads it, saves it and loads it again,
// checking the bytes on disk between the steps. Loading may rewrite the file, so it is read back
// after LoadSettings and once more after SaveSettings, and the two images are compared. The folder
// gets a random name on first use and is shared by all runs of the process, so parallel fuzzers do
// not meet. A broken rule aborts, which the fuzzer reports along with the input.
const std::string& Folder()
{
    static const std::string folder = [] {
        std::random_device random;
        const auto path = std::filesystem::temp_directory_path() / ("sumbee-fuzz-settings-" + std::to_string(random()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return folder;
}

std::string FilePath() { return Folder() + "/Sconf.dat"; }

std::vector<uint8_t> ReadFile()
{
    std::ifstream file(FilePath(), std::ios::binary);
    // A file that cannot be opened gives an empty vector, which the length check then catches.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const uint8_t* data, size_t size)
{
    // Truncating matters because the runs share the file: the tail of a longer earlier input would
    // otherwise stay behind a shorter one.
    std::ofstream file(FilePath(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void Require(bool condition, const char* rule)
{
    if (!condition) {
        std::fprintf(stderr, "settings file rule broken: %s\n", rule);
        std::abort();
    }
}

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

bool Digit(uint8_t byte, char last) { return byte >= '1' && byte <= last; }

// Leaves out quizActive; the five fields compared are those held in bytes 1-5.
bool SameSettings(const AppSettings& a, const AppSettings& b)
{
    return a.mode == b.mode && a.level == b.level && a.countLevel == b.countLevel && a.soundOn == b.soundOn &&
           a.backward == b.backward;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WriteFile(data, size);
    AppSettings settings{};
    LoadSettings(settings, Folder());
    Require(InRange(settings.mode, 0, 3) && InRange(settings.level, 0, 5) && InRange(settings.countLevel, 0, 5) &&
                InRange(settings.soundOn, 0, 1) && InRange(settings.backward, 0, 1),
            "loaded settings in range");

    const std::vector<uint8_t> loaded = ReadFile();
    // An input of 3 bytes must grow to 8, one of 12 must stay 12. This check comes first because
    // the ones below index up to byte 7.
    Require(loaded.size() == std::max<size_t>(8, size), "file at least eight bytes, no longer than before");
    Require(Digit(loaded[1], '4') && Digit(loaded[2], '6') && Digit(loaded[3], '6') && Digit(loaded[4], '2') &&
                Digit(loaded[5], '2'),
            "bytes 1-5 valid digits after loading");
    // Bytes the input lacked count as 0: with 7 bytes, byte 6 must be kept and byte 7 must be 0.
    for (size_t i : {size_t{0}, size_t{6}, size_t{7}})
        Require(loaded[i] == (i < size ? data[i] : 0), "reserved bytes kept");
    // For inputs of up to eight bytes the range is empty, and the min keeps the pointer within the
    // input.
    Require(std::equal(loaded.begin() + 8, loaded.end(), data + std::min<size_t>(8, size)), "bytes past eight kept");
    // Levels are stored one higher, so '3' means 2. The flags run the other way: '1' is on, '2' is
    // off.
    Require(settings.mode == loaded[1] - '1' && settings.level == loaded[2] - '1' &&
                settings.countLevel == loaded[3] - '1' && settings.soundOn == (loaded[4] == '1' ? 1 : 0) &&
                settings.backward == (loaded[5] == '1' ? 1 : 0),
            "the file holds what was loaded");

    SaveSettings(settings, Folder());
    const std::vector<uint8_t> saved = ReadFile();
    Require(saved.size() == loaded.size(), "saving keeps the length");
    // Unlike loading, saving does not keep these bytes, whatever the input had there.
    Require(saved[0] == 0 && saved[6] == 0 && saved[7] == 0, "reserved bytes written as 0");
    Require(std::equal(saved.begin() + 1, saved.begin() + 6, loaded.begin() + 1), "bytes 1-5 saved as loaded");
    Require(std::equal(saved.begin() + 8, saved.end(), loaded.begin() + 8), "saving leaves bytes past eight");

    AppSettings again{};
    LoadSettings(again, Folder());
    Require(SameSettings(settings, again), "saved settings load back");
    return 0;
}
