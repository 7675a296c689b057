#pragma once

#include <string>

#include "platform/Color.h"

// Writes width x height pixels (top row first) as an RGB PNG file.
bool WritePng(const std::string& path, const Color* pixels, int width, int height);
