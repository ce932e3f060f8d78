#pragma once

#include "controls/EditorContext.h"
#include "support/Rig.h"

namespace Korvanth::Testing
{
/** A place to point at: a component's centre, or a point within it. */
struct Spot
{
    Spot (juce::Component& target) : Spot (target, target.getLocalBounds().toFloat().getCentre()) {}
    Spot (juce::Component& target, juce::Point<float> local) : component (&target), position (local) {}

    /** A point given as fractions of the component's width and height. */
    static Spot within (juce::Component& target, float x, float y)
    {
        return { target, target.getLocalBounds().toFloat().getRelativePoint (x, y) };
    }

    Spot movedBy (float dx, float dy) const { return { *component, position.translated (dx, dy) }; }

    juce::Component* component;
    juce::Point<float> position;
};

/** The user's hands. Events enter through the component's window, so JUCE routes them as it does real ones. */
class User
{
public:
    ~User() { hold ({}); }

    /** Keeps Shift, Ctrl or Alt down until the next call. */
    void hold (juce::ModifierKeys newKeys);

    void moveTo (Spot spot);
    void press (Spot spot, int button = juce::ModifierKeys::leftButtonModifier);
    void release();

    void click (Spot spot, int button = juce::ModifierKeys::leftButtonModifier);
    void doubleClick (Spot spot);

    /** Moves in a few steps, as a hand does. */
    void dragTo (Spot spot);
    void drag (Spot from, Spot to);

    /** Opens a box's menu and picks an item with the keys, as a user may. The menu's own actions have run on return. */
    void pick (juce::ComboBox& box, int itemId);

    /** Types a key, such as "ctrl + z", into a component's window. True if it was used. */
    bool type (juce::Component& component, const juce::String& keyDescription);

private:
    void send();

    juce::Component::SafePointer<juce::Component> window;
    juce::Point<float> screenPosition;
    juce::ModifierKeys keys;
    int buttons = 0;
    juce::int64 time = juce::Time::currentTimeMillis();
};

/** Puts a component on the screen, in a window of its own. */
void show (juce::Component& component, int width, int height);

/** Paints a component as the screen would. */
juce::Image picture (juce::Component& component);

/** All the components of a type below a parent, in the order of the tree. Hidden ones are left out. */
template <typename Type>
std::vector<Type*> findAll (juce::Component& parent)
{
    std::vector<Type*> found;

    for (auto* child : parent.getChildren())
    {
        if (! child->isVisible())
            continue;

        if (auto* match = dynamic_cast<Type*> (child))
            found.push_back (match);

        std::ranges::copy (findAll<Type> (*child), std::back_inserter (found));
    }

    return found;
}

/** One of findAll's. Throws if there are too few. */
template <typename Type>
Type& find (juce::Component& parent, size_t index = 0)
{
    return *findAll<Type> (parent).at (index);
}

/** The visible component with this ID below a parent. Throws if there is none. */
juce::Component& findWithId (juce::Component& parent, const juce::String& componentId);

/** A stand-in for the editor, in which to try single components. */
struct Bench : juce::Component, juce::DragAndDropContainer
{
    Rig rig;
    EditorContext context { rig.state(), rig.context() };
    User user;
};
} // namespace Korvanth::Testing
