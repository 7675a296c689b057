// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsFile.h"

#include <array>
#include <cerrno>
#include <cstdint>

#include "engine/PracticeModes.h"
#include "platform/system/File.h"

namespace {

using SettingsBytes = SettingsImage;

constexpr int32_t LevelCountInFile = 6;

// A digit "1".."count" gives 0..count-1. Anything else is corrected to "1" in
// place, so the write-back repairs it, and gives 0.
int32_t DecodeIndex(uint8_t& byte, int32_t count)
{
    if (byte >= '1' && byte < '1' + count)
        return byte - '1';
    byte = '1';
    return 0;
}

// The mode whose byte it is. Any other byte is corrected to the Count
// mode's in place and gives that mode.
int32_t DecodeMode(uint8_t& byte)
{
    if (const PracticeMode* mode = PracticeModeOfFileByte(byte))
        return mode->id;
    const PracticeMode& fallback = *FindPracticeMode(ModeCount);
    byte = fallback.fileByte;
    return fallback.id;
}

// "1" is on and "2" is off; anything else is corrected to "1".
int32_t DecodeFlag(uint8_t& byte)
{
    if (byte == '2')
        return 0;
    byte = '1';
    return 1;
}

void Decode(SettingsBytes& bytes, AppSettings& settings)
{
    settings.mode = DecodeMode(bytes[1]);
    settings.level = DecodeIndex(bytes[2], LevelCountInFile);
    settings.countLevel = DecodeIndex(bytes[3], LevelCountInFile);
    settings.soundOn = DecodeFlag(bytes[4]);
    settings.backward = DecodeFlag(bytes[5]);
}

// Out of range values leave their byte 0, which the next start reads as the default.
uint8_t EncodeIndex(int32_t value, int32_t count)
{
    return value >= 0 && value < count ? static_cast<uint8_t>('1' + value) : 0;
}

uint8_t EncodeMode(int32_t value)
{
    const PracticeMode* mode = FindPracticeMode(value);
    return mode != nullptr ? mode->fileByte : 0;
}

uint8_t EncodeFlag(int32_t value) { return value == 0 ? '2' : '1'; }

void ApplyDefaults(SettingsBytes& bytes, AppSettings& settings)
{
    settings.mode = ModeCount;
    settings.level = 0;
    settings.countLevel = 0;
    settings.soundOn = 1;
    settings.backward = 1;
    for (size_t i = 1; i <= 5; ++i)
        bytes[i] = '1';
}

}  // namespace

std::string SettingsPath(const std::string& directory, const std::string& fileName)
{
    return directory + "/" + fileName;
}

SettingsAccess LoadSettings(AppSettings& settings, const std::string& directory, bool mayWrite,
                            const std::string& fileName)
{
    const std::string path = SettingsPath(directory, fileName);
    SettingsBytes bytes{};
    CFile file;
    if (mayWrite && file.Open(path, CFile::OpenMode::ReadWriteExisting)) {
        file.ReadAtStart(bytes.data(), bytes.size());
        Decode(bytes, settings);
        if (file.WriteAtStart(bytes.data(), bytes.size()))
            file.Sync();
        return SettingsAccess::Writable;
    }
    const bool missing = mayWrite && errno == ENOENT;
    // A file that may be read but not written (read-only, on a read-only
    // file system, or a run that may not write) is used as it is, and kept
    // as it is: the corrections stay in memory.
    if (!missing && file.Open(path, CFile::OpenMode::ReadExisting)) {
        file.ReadAtStart(bytes.data(), bytes.size());
        Decode(bytes, settings);
        return SettingsAccess::ReadOnly;
    }
    ApplyDefaults(bytes, settings);
    // Only a missing file is made. Whatever else has the name (a file that
    // cannot be read, a link, a folder, a FIFO, a device) is left alone, and
    // the defaults stand for this run.
    if (missing && file.CreateWith(path, bytes.data(), bytes.size()))
        return SettingsAccess::Writable;
    return SettingsAccess::ReadOnly;
}

SettingsImage EncodeSettings(const AppSettings& settings)
{
    SettingsImage bytes{};
    bytes[1] = EncodeMode(settings.mode);
    bytes[2] = EncodeIndex(settings.level, LevelCountInFile);
    bytes[3] = EncodeIndex(settings.countLevel, LevelCountInFile);
    bytes[4] = EncodeFlag(settings.soundOn);
    bytes[5] = EncodeFlag(settings.backward);
    return bytes;
}

void SaveSettings(const AppSettings& settings, const std::string& directory, const std::string& fileName)
{
    const SettingsImage bytes = EncodeSettings(settings);
    CFile file;
    if (file.Open(SettingsPath(directory, fileName), CFile::OpenMode::WriteExisting) &&
        file.WriteAtStart(bytes.data(), bytes.size()))
        file.Sync();
}

void DefaultSettings(AppSettings& settings)
{
    SettingsBytes bytes{};
    ApplyDefaults(bytes, settings);
}

std::string DirectoryOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}
