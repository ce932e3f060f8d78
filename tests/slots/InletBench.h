/*
 * Puts one Inlet in a shown window and lets a test act on it through its parameters, as a host
 * would, or through the simulated user. Both ways of setting parameters end in checkWatchers, so
 * the slot has followed by the time they return.
 */
#pragma once

#include "slots/Inlet.h"
#include "support/Window.h"

namespace Korvanth::Testing
{
/** One slot in a window of the editor's usual height. */
struct InletBench : Bench
{
    InletBench()
    {
        addAndMakeVisible (inlet);
        show (*this, 400, 605);
        inlet.setBounds (0, 0, 300, 320);
    }

    /** Changes a parameter as a host does, and lets the slot follow. */
    void automate (const juce::String& id, float value)
    {
        rig.set (id, value);
        context.checkWatchers();
    }

    void showEffect (EffectKind kind, int type)
    {
        rig.setEffect (slot, kind, type);
        context.checkWatchers();
    }

    InletPage& page() { return find<InletPage> (inlet); }
    juce::ComboBox& effectSelector() { return dynamic_cast<juce::ComboBox&> (findWithId (inlet, slot.effectKindId())); }
    juce::ComboBox& typeSelector() { return find<juce::ComboBox> (page()); }
    const juce::String& helpLine() { return context.modulation.helpText; }

    /** The shown controls, numbered from 1. */
    BindableSliderComponent& slider (size_t number)
    {
        // Numbers start at 1 and the table at 0, so slider (1) looks up sliderWords[0].
        return dynamic_cast<BindableSliderComponent&> (findWithId (inlet, InletDefinitions::sliderWords[number - 1]));
    }

    BindableButtonComponent& button (size_t number)
    {
        return dynamic_cast<BindableButtonComponent&> (findWithId (inlet, InletDefinitions::buttonWords[number - 1]));
    }

    void clickButton (const juce::String& text)
    {
        for (auto* candidate : findAll<juce::TextButton> (inlet))
            if (candidate->getButtonText() == text)
                return user.click (*candidate);

        // Throwing keeps a misspelt caption from passing as a click that had no effect.
        throw std::invalid_argument ("no button " + text.toStdString());
    }

    // Members are built in the order of declaration, and inlet is constructed from slot.
    const SlotAddress slot { 1, 3 };
    Inlet inlet { context, slot };
};
} // namespace Korvanth::Testing
