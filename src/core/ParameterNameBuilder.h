#pragma once

#include "core/ParameterIds.h"

namespace Korvanth
{
/** Composes the names under which a host shows the parameters. The fragments keep their blanks, doubled or not. */
struct ParameterNameBuilder
{
    static juce::String chainDisplayName (const juce::String& id);
    static juce::String slotDisplayName (const juce::String& tag);
    static juce::String graphDisplayName (const juce::String& tag);
    static juce::String controlDisplayName (const juce::String& word);

    /** The names of the chain and the slot whose tags appear anywhere in an ID. */
    static juce::String displayNameFromId (const juce::String& id);

    static juce::String slotParameterName (SlotAddress slot, const juce::String& suffix);
    static juce::String valueName (const BindableIds& ids);

    /** The name that one side's amount and source share. */
    static juce::String bindingName (const BindableIds& ids, size_t side);
};
} // namespace Korvanth
