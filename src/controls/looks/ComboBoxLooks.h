#pragma once

#include "controls/Icons.h"
#include "controls/looks/MenuLook.h"

namespace Korvanth
{
/** The playback modes of a horizontal control: a box that shows only while it is pressed. */
class BoundHorizontal_Combobox_lnf final : public MenuLook
{
    void drawBox (juce::Graphics& g, juce::ComboBox&, bool isDown) override;
};

/** The header's preset menu: the preset's name behind a cross-hatch, in a bevelled frame. */
class Combobox_preset_menu_lnf final : public MenuLook
{
    void drawBox (juce::Graphics& g, juce::ComboBox& box, bool) override;
    void drawPopupMenuBackground (juce::Graphics& g, int width, int height) override;

    static void drawPresetText (juce::Graphics& g, const juce::String& name, juce::Rectangle<int> area);
};

/** An effect page's list of variants. */
class Combobox_inlet_lnf final : public MenuLook
{
    void drawBox (juce::Graphics& g, juce::ComboBox& box, bool isDown) override;
};

/** A slot's list of effect kinds. */
class Combobox_inlet_selector_lnf final : public MenuLook
{
public:
    /** Has a box show this in place of its own text, unless it is empty. Repaints on a change. */
    static void setDisplayText (juce::ComboBox& box, const juce::String& text);

private:
    void drawBox (juce::Graphics& g, juce::ComboBox& box, bool isDown) override;
};

/** A curve's preset menu: a folder. */
class Combobox_graph_preset_menu_lnf final : public MenuLook
{
public:
    Combobox_graph_preset_menu_lnf() : MenuLook ({ 0.925f, 0.925f }) {}

private:
    void drawBox (juce::Graphics& g, juce::ComboBox& box, bool) override;
    void drawRow (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& text, bool isTicked) override;

    const juce::Path icon = Icons::folder();
};

/** A curve's grid size: a magnifier. */
class Combobox_graph_gridsize_lnf final : public MenuLook
{
    void drawBox (juce::Graphics& g, juce::ComboBox& box, bool) override;
    void drawPopupMenuBackground (juce::Graphics& g, int width, int height) override;

    const juce::Path icon = Icons::magnifier();
};
} // namespace Korvanth
