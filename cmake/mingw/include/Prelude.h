#pragma once

// Read before every source file. JUCE 8 refuses MinGW by name, and asks only Microsoft's compiler for the word size.
#pragma push_macro("__MINGW32__")
#undef __MINGW32__
#include <juce_core/system/juce_TargetPlatform.h>
#pragma pop_macro("__MINGW32__")

#define JUCE_64BIT 1

#ifdef __cplusplus
    // JUCE counts on another header to bring this one.
    #include <cstring>

// Microsoft's __uuidof finds the interface behind a smart pointer.
namespace juce
{
template <class Interface>
class ComSmartPtr;
}

template <class Type>
struct ComInterfaceOf
{
    using type = Type;
};

template <class Interface>
struct ComInterfaceOf<juce::ComSmartPtr<Interface>> : ComInterfaceOf<Interface>
{
};

    #undef __uuidof
    #define __uuidof(x) __mingw_uuidof<typename ComInterfaceOf<__typeof (x)>::type>()
#endif
