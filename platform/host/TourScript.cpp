#include "platform/host/TourScript.h"

const char* const TourScript = R"(# A walk through Sumbee's screens, one picture each.
shot 01-start
click "Action"
shot 02-action-menu
key Escape
)";
