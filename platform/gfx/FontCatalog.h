// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

// Finds font files (in the folders of the font packages the program depends
// on, else through fontconfig) and opens them with SDL_ttf at the sizes
// asked for. Opened fonts stay open for the whole run: fonts are few,
// and a drawing surface may still hold one after its CFont was deleted.
class CFontCatalog {
public:
    static CFontCatalog& Instance();

    // The family a face name stands for: a small table of the names the
    // program and its templates use, then the generic family of the
    // pitch-and-family value.
    static std::string FamilyFor(const std::string& face, int pitchAndFamily);

    // Opens a font: a positive height is the cell height (the largest size
    // whose line height fits), a negative one the em height, zero the default.
    // Returns the renderer's font (null when none could be opened) and its
    // cell height.
    void* Open(const std::string& face, int pitchAndFamily, bool bold, bool italic, int height, int& cellHeight);

    // The file of a family's style where its Debian font package puts it,
    // or "" when that family is not one of them or the file is missing.
    // Reading fontconfig's whole configuration takes longer than the rest
    // of start-up, so it is only asked about other families.
    static std::string PackagedFile(const std::string& family, bool bold, bool italic);
    // The file fontconfig matches to a family's style, or "". The catalog
    // releases fontconfig's configuration when it goes.
    std::string MatchedFile(const std::string& family, bool bold, bool italic);

private:
    CFontCatalog() = default;
    ~CFontCatalog();
    std::string FindFile(const std::string& family, bool bold, bool italic);
    void* OpenFile(const std::string& path, int size);
    int FittingSize(const std::string& path, int cellHeight);
    void* OpenFromMemory(const std::string& path, int size);

    bool ready = false;
    bool fontconfigUsed = false;
    std::map<std::string, std::string> files;              // family and style -> file
    std::map<std::pair<std::string, int>, void*> opened;   // file and em size -> font
    std::map<std::string, void*> probes;                   // file -> font resized to measure
    std::map<std::string, std::pair<const void*, size_t>> contents;  // file -> its bytes, mapped
    std::map<std::pair<std::string, int>, int> fitted;     // file and cell height -> em size
};
