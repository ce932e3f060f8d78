#pragma once

// JUCE spells the name with a capital, which matters on Linux.
#include <dbghelp.h>
