/*
 * Turns the tags and words of parameter IDs back into the names a host shows. Tags are recognised
 * by composing the candidates again with the functions that make the IDs, so a changed tag is
 * followed here. Chain and slot names form a prefix, to which a control's own name is added; text
 * that matches nothing adds an empty fragment.
 */
#include "core/ParameterNameBuilder.h"

#include "core/BezierGraphDefinitions.h"
#include "core/InletDefinitions.h"
#include "core/InletMETADefinitions.h"

namespace Korvanth
{
namespace
{
using Inlet = InletDefinitions;
using Meta = InletMETADefinitions;

constexpr std::array chainNames { "Ch.A ", "Ch.B " };

/** The stem and the text's place among the given number of tags, counted from 1; empty if it is none of them. */
juce::String numberedName (const char* stem, const juce::String& text, int count, juce::String (*tagOf) (int))
{
    // IDs count from 0 and names from 1: with the stem "I", the tag "I3_" matches at i = 3 and
    // gives "I4".
    for (int i = 0; i < count; ++i)
        if (text == tagOf (i))
            return stem + juce::String (i + 1);

    return {};
}

juce::String sliderValueWord (int slider)
{
    return juce::String (Inlet::valueWord) + Inlet::sliderWords[static_cast<size_t> (slider)];
}

juce::String displayPrefix (const BindableIds& ids)
{
    return ParameterNameBuilder::chainDisplayName (ids.id) + ParameterNameBuilder::slotDisplayName (ids.prefix) + " ";
}
} // namespace

juce::String ParameterNameBuilder::chainDisplayName (const juce::String& id)
{
    for (int chain = 0; chain < Inlet::chainCount; ++chain)
        if (id == chainTag (chain))
            return chainNames[static_cast<size_t> (chain)];

    // An LFO's tag ends up here too: "G_0" gives "LFO 1", without the closing blank that "Main "
    // and the chain names have.
    return id == Meta::mixerId || id == Meta::mixerTag ? "Main " : graphDisplayName (id);
}

juce::String ParameterNameBuilder::slotDisplayName (const juce::String& tag)
{
    const auto name = numberedName ("I", tag, Inlet::slotsPerChain, slotTag);
    return name.isNotEmpty() ? name : graphDisplayName (tag);
}

juce::String ParameterNameBuilder::graphDisplayName (const juce::String& tag)
{
    return numberedName ("LFO ", tag, Inlet::lfoCount, lfoTag);
}

juce::String ParameterNameBuilder::controlDisplayName (const juce::String& word)
{
    static constexpr std::pair<const char*, const char*> fixedNames[] {
        { Meta::footerMixWords.value, "Mixer" },
        { Meta::chainMixWords.value, "Mixer" },
        { Meta::footerVolumeWords.value, "Volume" },
        { Meta::footerPanWords.value, "Pan" },
        { BezierGraphControls::Definitions::rateWords.value, "Rate" },
    };

    for (const auto& [fixedWord, name] : fixedNames)
        if (word == fixedWord)
            return name;

    // The first macro's word, "MR.M12", gives "Macro 1". A word of no group gives an empty name.
    const auto name = numberedName ("Slider ", word, Inlet::slidersPerSlot, sliderValueWord);
    return name.isNotEmpty() ? name : numberedName ("Macro ", word, Inlet::macroCount, macroWord);
}

juce::String ParameterNameBuilder::displayNameFromId (const juce::String& id)
{
    juce::String name;

    // Looking for the chain first puts it first in the name, whatever the ID's order: "I3_C1_"
    // gives "Ch.B I4".
    for (int chain = 0; chain < Inlet::chainCount; ++chain)
        if (id.contains (chainTag (chain)))
            name += chainDisplayName (chainTag (chain));

    for (int slot = 0; slot < Inlet::slotsPerChain; ++slot)
        if (id.contains (slotTag (slot)))
            name += slotDisplayName (slotTag (slot));

    return name;
}

juce::String ParameterNameBuilder::slotParameterName (SlotAddress slot, const juce::String& suffix)
{
    // The chain's name already ends in a blank, so chain 1 and slot 3 give "Ch.B", two blanks and
    // "I4", with the suffix directly behind.
    return chainDisplayName (chainTag (slot.chain)) + " " + slotDisplayName (slotTag (slot.slot)) + suffix;
}

juce::String ParameterNameBuilder::valueName (const BindableIds& ids)
{
    return displayPrefix (ids) + controlDisplayName (ids.valueWord);
}

juce::String ParameterNameBuilder::bindingName (const BindableIds& ids, size_t side)
{
    const auto slider = numberedName ("S", ids.valueWord, Inlet::slidersPerSlot, sliderValueWord);

    // Only a slider's name tells the sides apart, as in "S1 Left Id"; another control gets the
    // bare prefix for both.
    if (slider.isEmpty())
        return displayPrefix (ids);

    return displayPrefix (ids) + slider + (side == BindableIds::left ? " Left Id" : " Right Id");
}
} // namespace Korvanth
