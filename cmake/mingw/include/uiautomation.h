/*
 * Takes the place of MinGW-w64's header of the same name, brings that one in through include_next,
 * and adds to it.
 */
#pragma once

#include_next <uiautomation.h>

// What JUCE's accessibility code uses and MinGW-w64 lacks.
constexpr TEXTATTRIBUTEID UIA_IsReadOnlyAttributeId = 40015, UIA_CaretPositionAttributeId = 40038;
constexpr int CaretPosition_Unknown = 0, CaretPosition_EndOfLine = 1, CaretPosition_BeginningOfLine = 2;

// COM calls methods by their position in the table, so their order and signatures have to stay
// those of Windows' interface.
struct ISelectionProvider2 : ISelectionProvider
{
    virtual HRESULT WINAPI get_FirstSelectedItem (IRawElementProviderSimple**) = 0;
    virtual HRESULT WINAPI get_LastSelectedItem (IRawElementProviderSimple**) = 0;
    virtual HRESULT WINAPI get_CurrentSelectedItem (IRawElementProviderSimple**) = 0;
    virtual HRESULT WINAPI get_ItemCount (int*) = 0;
};

// Ties the identifier to the type, which lets __uuidof find it.
__CRT_UUID_DECL (ISelectionProvider2, 0x14f68475, 0xee1c, 0x44f6, 0xa8, 0x69, 0xd2, 0x39, 0x38, 0x1f, 0x0f, 0xe7)
