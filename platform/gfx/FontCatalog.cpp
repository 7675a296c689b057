// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gfx/FontCatalog.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "platform/gfx/FontLookup.h"

namespace {
struct FaceAlias {
    const char* face;
    const char* family;
};

// Faces named by the program and by the dialog templates, with the installed
// families that stand in for them (metric-compatible where one exists).
constexpr FaceAlias faceAliases[] = {
    {"arial", "Liberation Sans"},
    {"helvetica", "Liberation Sans"},
    {"ms sans serif", "Liberation Sans"},
    {"system", "Liberation Sans"},
    {"tahoma", "DejaVu Sans"},
    {"verdana", "DejaVu Sans"},
    {"times new roman", "Liberation Serif"},
    {"times", "Liberation Serif"},
    {"ms serif", "Liberation Serif"},
    {"courier new", "Liberation Mono"},
    {"courier", "Liberation Mono"},
};

// Where the font packages the program depends on install the families above.
struct PackagedFamily {
    const char* family;
    const char* folders[2];
    const char* styles[4];  // regular, bold, italic, bold italic
};

constexpr PackagedFamily packagedFamilies[] = {
    {"Liberation Sans",
     {"/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/liberation"},
     {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf",
      "LiberationSans-BoldItalic.ttf"}},
    {"Liberation Serif",
     {"/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/liberation"},
     {"LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf", "LiberationSerif-Italic.ttf",
      "LiberationSerif-BoldItalic.ttf"}},
    {"Liberation Mono",
     {"/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/liberation"},
     {"LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf", "LiberationMono-Italic.ttf",
      "LiberationMono-BoldItalic.ttf"}},
    {"DejaVu Sans",
     {"/usr/share/fonts/truetype/dejavu", nullptr},
     {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"}},
};

constexpr int familyMask = 0xF0;
constexpr int familyRoman = 0x10;
constexpr int familyModern = 0x30;
constexpr int defaultEmHeight = 12;

// Maps a font file into memory read-only: only the pages the renderer reads
// are loaded, straight from the page cache, with nothing copied or cleared.
// Returns {nullptr, 0} when the file cannot be mapped.
std::pair<const void*, size_t> MapWholeFile(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {nullptr, 0};
    struct stat status {};
    void* bytes = MAP_FAILED;
    if (fstat(fd, &status) == 0 && status.st_size > 0)
        bytes = mmap(nullptr, size_t(status.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (bytes == MAP_FAILED)
        return {nullptr, 0};
    return {bytes, size_t(status.st_size)};
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

CFontCatalog& CFontCatalog::Instance()
{
    static CFontCatalog catalog;
    return catalog;
}

CFontCatalog::~CFontCatalog()
{
    for (auto& entry : opened)
        TTF_CloseFont(static_cast<TTF_Font*>(entry.second));
    for (auto& entry : probes)
        TTF_CloseFont(static_cast<TTF_Font*>(entry.second));
    for (auto& entry : contents) {
        if (entry.second.first)
            munmap(const_cast<void*>(entry.second.first), entry.second.second);
    }
    if (ready)
        TTF_Quit();
    // Releases fontconfig's configuration, so that leak checkers see a clean exit.
    if (fontconfigUsed)
        ReleaseFontLookup();
}

std::string CFontCatalog::FamilyFor(const std::string& face, int pitchAndFamily)
{
    const std::string key = Lower(face);
    for (const FaceAlias& alias : faceAliases) {
        if (key == alias.face)
            return alias.family;
    }
    switch (pitchAndFamily & familyMask) {
    case familyRoman:
        return "Liberation Serif";
    case familyModern:
        return "Liberation Mono";
    default:
        return "Liberation Sans";
    }
}

std::string CFontCatalog::FindFile(const std::string& family, bool bold, bool italic)
{
    const std::string key = family + (bold ? ":bold" : "") + (italic ? ":italic" : "");
    if (auto found = files.find(key); found != files.end())
        return found->second;
    std::string path = PackagedFile(family, bold, italic);
    if (path.empty())
        path = MatchedFile(family, bold, italic);
    files[key] = path;
    return path;
}

std::string CFontCatalog::PackagedFile(const std::string& family, bool bold, bool italic)
{
    for (const PackagedFamily& packaged : packagedFamilies) {
        if (family != packaged.family)
            continue;
        const char* style = packaged.styles[(bold ? 1 : 0) + (italic ? 2 : 0)];
        for (const char* folder : packaged.folders) {
            if (folder == nullptr)
                continue;
            const std::string path = std::string(folder) + "/" + style;
            if (access(path.c_str(), R_OK) == 0)
                return path;
        }
    }
    return "";
}

std::string CFontCatalog::MatchedFile(const std::string& family, bool bold, bool italic)
{
    fontconfigUsed = true;
    return LookUpFontFile(family, bold, italic);
}

void* CFontCatalog::OpenFile(const std::string& path, int size)
{
    const auto key = std::make_pair(path, size);
    if (auto found = opened.find(key); found != opened.end())
        return found->second;
    void* font = OpenFromMemory(path, size);
    opened[key] = font;
    return font;
}

// The renderer reads a font file in many small pieces; from memory they cost
// no system calls. The files stay mapped as long as fonts use them.
void* CFontCatalog::OpenFromMemory(const std::string& path, int size)
{
    auto loaded = contents.find(path);
    if (loaded == contents.end())
        loaded = contents.emplace(path, MapWholeFile(path)).first;
    const auto [bytes, length] = loaded->second;
    if (!bytes)
        return nullptr;
    return TTF_OpenFontRW(SDL_RWFromConstMem(bytes, int(length)), 1, size);
}

// SDL_ttf sizes are em heights and a cell is taller: the largest em size
// whose line height fits the cell. Measured on one font per file, resized,
// since opening a font parses its tables.
int CFontCatalog::FittingSize(const std::string& path, int cellHeight)
{
    const auto key = std::make_pair(path, cellHeight);
    if (auto found = fitted.find(key); found != fitted.end())
        return found->second;
    void*& probe = probes[path];
    if (!probe)
        probe = OpenFromMemory(path, cellHeight);
    auto* font = static_cast<TTF_Font*>(probe);
    int size = cellHeight;
    while (font && size > 1 && (TTF_SetFontSize(font, size) != 0 || TTF_FontHeight(font) > cellHeight))
        --size;
    fitted[key] = size;
    // The probe, now at the size found, serves as that size's font.
    const auto sized = std::make_pair(path, size);
    if (font && TTF_SetFontSize(font, size) == 0 && opened.find(sized) == opened.end()) {
        opened[sized] = font;
        probes.erase(path);
    }
    return size;
}

void* CFontCatalog::Open(const std::string& face, int pitchAndFamily, bool bold, bool italic, int height,
                         int& cellHeight)
{
    if (!ready) {
        if (TTF_Init() != 0)
            return nullptr;
        ready = true;
    }
    const std::string path = FindFile(FamilyFor(face, pitchAndFamily), bold, italic);
    if (path.empty())
        return nullptr;
    const int size = height > 0 ? FittingSize(path, height) : height < 0 ? -height : defaultEmHeight;
    TTF_Font* font = static_cast<TTF_Font*>(OpenFile(path, size));
    cellHeight = font ? TTF_FontHeight(font) : 0;
    return font;
}
