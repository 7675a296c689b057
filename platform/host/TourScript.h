#pragma once

// The built-in tour: a script for the headless runtime that walks through
// the program's screens and writes a picture of each (`sumbee --tour`).
extern const char* const TourScript;
