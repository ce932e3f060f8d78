#pragma once

// Read before every source file. JUCE 8 refuses MinGW by name, and asks only Microsoft's compiler for the word size.
#pragma push_macro("__MINGW32__")
#undef __MINGW32__
#include <juce_core/system/juce_TargetPlatform.h>
#pragma pop_macro("__MINGW32__")

#define JUCE_64BIT 1
