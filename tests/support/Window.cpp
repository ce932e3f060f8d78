#include "support/Window.h"

namespace Korvanth::Testing
{
namespace
{
constexpr int beyondDoubleClickMs = 1000;

juce::Point<float> onScreen (Spot spot)
{
    return spot.component->localPointToGlobal (spot.position);
}
} // namespace

void User::hold (juce::ModifierKeys newKeys)
{
    keys = newKeys;
    juce::ModifierKeys::currentModifiers = keys.withFlags (buttons);
}

void User::moveTo (Spot spot)
{
    if (buttons == 0)
        window = spot.component->getTopLevelComponent();

    screenPosition = onScreen (spot);
    send();
}

void User::press (Spot spot, int button)
{
    time += beyondDoubleClickMs;
    moveTo (spot);
    buttons = button;
    send();
}

void User::release()
{
    const juce::Component::SafePointer held (
        juce::Desktop::getInstance().getMainMouseSource().getComponentUnderMouse());
    buttons = 0;
    send();

    // JUCE lets go of a dropped item on a timer, and until then the next drag would not start.
    const auto isDropOver = [&]
    {
        const auto* container = juce::DragAndDropContainer::findParentDragContainerFor (held);
        return container == nullptr || ! container->isDragAndDropActive();
    };

    if (! isDropOver() && ! runMessageLoopUntil (isDropOver))
        throw std::runtime_error ("the drag did not end");
}

void User::click (Spot spot, int button)
{
    press (spot, button);
    release();
}

void User::doubleClick (Spot spot)
{
    click (spot);
    buttons = juce::ModifierKeys::leftButtonModifier;
    send();
    release();
}

void User::dragTo (Spot spot)
{
    constexpr int steps = 4;
    const juce::Line way (screenPosition, onScreen (spot));

    for (int step = 1; step <= steps; ++step)
    {
        screenPosition = way.getPointAlongLineProportionally (static_cast<float> (step) / steps);
        send();
    }
}

void User::drag (Spot from, Spot to)
{
    press (from);
    dragTo (to);
    release();
}

bool User::type (juce::Component& component, const juce::String& keyDescription)
{
    const auto key = juce::KeyPress::createFromDescription (keyDescription);
    const juce::ScopedValueSetter modifiers (juce::ModifierKeys::currentModifiers, key.getModifiers());
    return component.getPeer()->handleKeyPress (key);
}

void User::send()
{
    auto* peer = window != nullptr ? window->getPeer() : nullptr;

    if (peer == nullptr)
        return;

    hold (keys);
    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, peer->globalToLocal (screenPosition),
                            keys.withFlags (buttons), juce::MouseInputSource::defaultPressure,
                            juce::MouseInputSource::defaultOrientation, ++time);
}

void show (juce::Component& component, int width, int height)
{
    component.setBounds (0, 0, width, height);
    component.addToDesktop (0);
    component.setVisible (true);

    // The window manager hands over the focus once the window is on the screen.
    if (! runMessageLoopUntil (
            [&]
            {
                component.getPeer()->grabFocus();
                return component.getPeer()->isFocused();
            }))
        throw std::runtime_error ("the window did not open");
}

juce::Image picture (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds());
}

juce::Component& findWithId (juce::Component& parent, const juce::String& componentId)
{
    for (auto* component : findAll<juce::Component> (parent))
        if (component->getComponentID() == componentId)
            return *component;

    throw std::invalid_argument ("no component " + componentId.toStdString());
}
} // namespace Korvanth::Testing
