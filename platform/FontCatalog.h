#pragma once

#include <map>
#include <string>
#include <utility>

// Finds font files through fontconfig and opens them with SDL_ttf at the
// sizes asked for. Opened fonts stay open for the whole run: fonts are few,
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

private:
    CFontCatalog() = default;
    ~CFontCatalog();
    std::string FindFile(const std::string& family, bool bold, bool italic);
    void* OpenFile(const std::string& path, int size);

    bool ready = false;
    std::map<std::string, std::string> files;              // family and style -> file
    std::map<std::pair<std::string, int>, void*> opened;   // file and em size -> font
};
