/*
 * Rebuilds the complete parameter list as lines of text and compares it, in order, with the
 * parameters of a live processor. The constructor of the expected layout walks through master
 * volume, macros, first chain, LFOs, second chain and chain mixer, and its helpers append lines as
 * they go, so the order of the calls is the order of the parameters. Each real parameter is then
 * put into the same form and compared, so a changed id, name, range, default or position fails at
 * the first line that differs.
 */
#include "support/Rig.h"

#include <gtest/gtest.h>

using namespace Korvanth::Testing;
using juce::String;

namespace
{
/** The layout, spelled out apart from the code that builds it. One line for each parameter. */
class ExpectedLayout
{
public:
    ExpectedLayout()
    {
        add ("A.HDR.VLM", "Master Volume", "float -64..24", 0);

        // The macros are numbered 12 to 16 in their ids but 1 to 5 in their names. Macro 1 has the
        // plain parameter MR.M12 and a slider whose id is the stem and that word joined,
        // MR_12CMR.M12.
        for (int macro = 12; macro <= 16; ++macro)
        {
            const auto word = "MR.M" + String (macro);
            add (word, word, unit, 0.5);
            addSlider ("MR_" + String (macro) + "C", { word, word + "L", word + "R", word + "L0", word + "R0" }, "", "",
                       "Macro " + String (macro - 11), 0.5);
        }

        addChain ("C0_", "Ch.A ");
        add ("G.SCT", "View of currently Selected graph", "float 0..12 by 1", 0);

        for (int lfo = 0; lfo < 12; ++lfo)
            addLfo ("G_" + String (lfo), "LFO " + String (lfo + 1));

        addChain ("C1_", "Ch.B ");
        addSlider ("UCUID", dotted ("A.FTR.M", "A.FTR.M"), "Main ", "", "Mixer", 0);
    }

    // Three decimals hide the rounding of a default kept as a float, so 0.7f still reads 0.700.
    static String line (const String& id, const String& name, const String& type, double defaultValue)
    {
        return id + " '" + name + "' " + type + " = " + String (defaultValue, 3);
    }

    juce::StringArray lines;

private:
    using Words = std::array<String, 5>;

    // A switch is expected as an int from 0 to 1; one built as a bool parameter would be described
    // as a float and fail.
    static constexpr auto unit = "float 0..1", source = "float -1..17 by 1", onOff = "int 0..1";

    // The value has an id of its own because it need not share the stem of its amounts and
    // sources: the footer's volume is IN.FTR.VLME, its left amount IN.FTR.V.AMT.L.
    static Words dotted (const String& value, const String& stem)
    {
        return { value, stem + ".AMT.L", stem + ".AMT.R", stem + ".ID.L", stem + ".ID.R" };
    }

    void add (const String& id, const String& name, const String& type, double defaultValue)
    {
        lines.add (line (id, name, type, defaultValue));
    }

    void addNodes (const String& tag, int count, const String& name)
    {
        // Adds four parameters for each node, 28 for a modulation curve of 7 nodes and 160 for an
        // LFO of 40. The first node of LFO 1 gets G_0P00_.X.
        for (int node = 0; node < count; ++node)
        {
            const auto id = tag + String::formatted ("P%02d_", node);
            add (id + ".X", name + " X", unit, 1);
            add (id + ".Y", name + " Y", unit, 1);
            add (id + ".ZY", name + " Skew Y", unit, 1);
            add (id + ".Act", name + " Active ", unit, 0);
        }
    }

    void addSources (const std::array<String, 2>& ids, const std::array<String, 2>& names, const String& nodeName)
    {
        // Both sources come before both curves. That makes 2 + 2 * 28 = 58 parameters, and 61 for
        // a slider with its value and two amounts.
        add (ids[0], names[0], source, -1);
        add (ids[1], names[1], source, -1);
        addNodes ("MG." + ids[0] + ".G.", 7, nodeName);
        addNodes ("MG." + ids[1] + ".G.", 7, nodeName);
    }

    void addSlider (const String& stem, const Words& words, const String& owner, const String& nodeName,
                    const String& name, double defaultValue, const String& shortName = {})
    {
        // Without a short name the left and right names shrink to the owner and a space, so names
        // repeat and the ids alone tell such parameters apart. With one, the first slider of the
        // first slot has the left name "Ch.A I1 S1 Left Id", for the amount and the source alike.
        const auto left = owner + " " + (shortName.isEmpty() ? "" : shortName + " Left Id");
        const auto right = owner + " " + (shortName.isEmpty() ? "" : shortName + " Right Id");

        add (stem + words[0], owner + " " + name, unit, defaultValue);
        add (stem + words[1], left, unit, 0.5);
        add (stem + words[2], right, unit, 0.5);
        addSources ({ stem + words[3], stem + words[4] }, { left, right }, nodeName);
    }

    void addSlot (const String& tag, const String& chainName, const String& slotName)
    {
        // The chain's name already ends in a space, so the first form has two spaces ("Ch.A  I1")
        // and the second has one ("Ch.A I1"). Both occur in the names and must be kept as they
        // are.
        const auto spaced = chainName + " " + slotName, owner = chainName + slotName;

        add (tag + "IN.CHCES", spaced + " effect mode", "choice of 7, Filter..Utility", 0);
        add (tag + "IN.MINI", spaced + " minized", onOff, 0);

        for (int n = 0; const auto defaultValue : { 0.7, 0.6, 0.5, 1.0, 0.0, 1.0 })
        {
            const auto number = String (++n), x = ".S0" + number;
            addSlider (tag, { "M." + x, "AMT.L" + x, "AMT.R" + x, "ID.L" + x, "ID.R" + x }, owner, owner,
                       "Slider " + number, defaultValue, "S" + number);
        }

        for (const auto* x : { ".B01", ".B02" })
        {
            add (tag + "M." + x, owner + " ", onOff, 0);
            addSources ({ tag + "ID.L" + x, tag + "ID.R" + x }, { owner + " ", owner + " " }, owner);
        }

        add (tag + "FLT.SLCT", spaced + " filter selections", "choice of 45, LP 6..B/P/N 24", 11);
        add (tag + "FLNG.SLCT", spaced + " flanger selections", "choice of 34, P2..FMNHP", 1);
        add (tag + "SAT.SLCT", spaced + " saturator selections", "choice of 9, Soft Clip..Quorel C259", 0);
        add (tag + "BIT.SLCT", spaced + " bitcrush selections", "choice of 30, Decimator I..Decimator Mesh LP III", 0);
        add (tag + "TM.SLCT", spaced + " Delay Selections", "choice of 25, Trad. Delay Free..Tremolo", 1);
        add (tag + "UT.SLCT", spaced + " utility selections", "choice of 6, Volume..Glitch", 0);
        add (tag + "VB.SLCT", spaced + " reverb selections", "choice of 5, Verb Room..Tile Room", 0);
    }

    void addChain (const String& tag, const String& name)
    {
        add (tag + "LSTBX.COUNT", name + " fx count", "int 0..10", 0);

        // The limiter has one switch for the whole plug-in, but its place is inside the first
        // chain, right after that chain's count.
        if (tag == "C0_")
            add ("LST.BX.LMT", "Limiter on/off", onOff, 0);

        for (int slot = 0; slot < 10; ++slot)
            addSlot ("I" + String (slot) + "_" + tag, name, "I" + String (slot + 1));

        addSlider ("F" + tag, dotted ("IN.FTR.VLME", "IN.FTR.V"), name, name, "Volume", 1);
        addSlider ("F" + tag, dotted ("IN.FTR.PAN", "IN.FTR.P"), name, name, "Pan", 0.5);
        addSlider ("F" + tag, dotted ("IN.FTR.MIX", "IN.FTR.M"), name, name, "Mixer", 1);
        add (tag + "SWP.ATTCH", tag + "SWP.ATTCH", onOff, 0);
    }

    void addLfo (const String& tag, const String& name)
    {
        add (tag + "BGC.PREST.SLCT", name + " preset selector", "int 0..10000", 10000);
        addNodes (tag, 40, "");
        addSlider (tag, dotted ("BGC.RATE", "BGC.RATE"), name, "", "Rate", 0.4);
        add (tag + "BGC.SNAP", name + " snap mode", onOff, 0);
        add (tag + "BGC.SINGLE", name + " oneshot mode", onOff, 0);
        add (tag + "BGC.DIR", name + " uni/bi directional mode", onOff, 0);
        add (tag + "BGC.GRDMODE", name + " view grid", "choice of 9, 2..32", 4);
        add (tag + "BGC.TMPLCK", name + " tempo lock", onOff, 1);
        add (tag + "BGC.MIDI.RETRIG", name + " midi retrigger", onOff, 1);
        add (tag + "G.RTE", name + " tempo mode", "int 0..2", 0);
        add (tag + "BGC.RETRIG", name + " retrigger", unit, 0);
    }
};

String describeType (const juce::RangedAudioParameter& parameter)
{
    if (const auto* choice = dynamic_cast<const juce::AudioParameterChoice*> (&parameter))
        return "choice of " + String (choice->choices.size()) + ", " + choice->choices[0] + ".."
               + choice->choices.strings.getLast();

    const auto& range = parameter.getNormalisableRange();
    const auto span = String (range.start) + ".." + String (range.end);

    // An int returns here, so its step of 1 is not spelled out, while a float with a step is.
    if (dynamic_cast<const juce::AudioParameterInt*> (&parameter) != nullptr)
        return "int " + span;

    return "float " + span + (range.interval > 0 ? " by " + String (range.interval) : "")
           + (range.skew != 1 ? " skewed" : "");
}
} // namespace

TEST (Layout, IsTheOneThatSavedProjectsCountOn)
{
    const Rig rig;
    const auto expected = ExpectedLayout().lines;
    // The sum is 1 for the master volume, 5 * 62 for the macros, 5116 and 5115 for the chains, 1
    // for the graph view, 12 * 230 for the LFOs and 61 for the chain mixer. Checking both sizes
    // first keeps the loop from running past the expected lines.
    ASSERT_EQ (expected.size(), 13364);
    ASSERT_EQ (rig.processor->getParameters().size(), expected.size());

    for (int i = 0; const auto* untyped : rig.processor->getParameters())
    {
        // The cast to a reference throws on a parameter of another kind, which fails the test
        // instead of skipping it.
        const auto& parameter = dynamic_cast<const juce::RangedAudioParameter&> (*untyped);
        const auto defaultValue = parameter.convertFrom0to1 (parameter.getDefaultValue());

        ASSERT_EQ (ExpectedLayout::line (parameter.paramID, parameter.name, describeType (parameter), defaultValue),
                   expected[i++]);
        ASSERT_EQ (parameter.getVersionHint(), 2);
    }
}
