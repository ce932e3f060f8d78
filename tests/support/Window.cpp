/*
 * Drives JUCE components in tests by handing mouse and key events to the peer of a real desktop
 * window. A mouse action changes the position or the buttons and then calls send(), which builds
 * one event from what User keeps: the window, the position, the held keys, the buttons and a
 * clock. A component must be on the desktop first, since mouse events without a peer are dropped
 * in silence. Steps whose effect comes later run the message loop until a condition holds, and
 * throw if it does not.
 */
#include "support/Window.h"

namespace Korvanth::Testing
{
namespace
{
// Each press() moves the clock on by this much, so that two separate clicks on one spot do not
// merge into a double click.
constexpr int beyondDoubleClickMs = 1000;

juce::Point<float> onScreen (Spot spot)
{
    return spot.component->localPointToGlobal (spot.position);
}

/** The keys that lead from the top of a menu to an item: down to its folder, right into it, down to it, return. The
    keys pass over a folder with nothing to pick.
*/
std::optional<juce::StringArray> wayTo (const juce::PopupMenu& menu, int itemId)
{
    // Holds one "cursor down" for each folder passed so far. With folders A (items 1 and 2) and B
    // (items 3 and 4), item 4 gives: down, down, right, down, return.
    juce::StringArray way;

    for (juce::PopupMenu::MenuItemIterator top (menu); top.next();)
    {
        const auto& item = top.getItem();

        if (item.itemID == itemId && item.subMenu == nullptr)
            return juce::StringArray { "cursor down", "return" };

        if (item.subMenu == nullptr || ! item.subMenu->containsAnyActiveItems())
            continue;

        way.add ("cursor down");
        juce::StringArray inner { "cursor right" };

        // "cursor right" already lands on the folder's first entry, so a step down is added only
        // after an entry did not match.
        for (juce::PopupMenu::MenuItemIterator entry (*item.subMenu); entry.next(); inner.add ("cursor down"))
        {
            if (entry.getItem().itemID == itemId)
            {
                way.addArray (inner);
                way.add ("return");
                return way;
            }
        }
    }

    return std::nullopt;
}
} // namespace

void User::hold (juce::ModifierKeys newKeys)
{
    keys = newKeys;
    // JUCE's modifiers are global and outlive this object, which is why the destructor lets go of
    // the keys. The buttons go in too, or a change of keys in mid-drag would seem to release the
    // mouse.
    juce::ModifierKeys::currentModifiers = keys.withFlags (buttons);
}

void User::moveTo (Spot spot)
{
    // While a button is down, events keep going to the window in which it was pressed, even if the
    // spot lies in another.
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
    // Noted before the button goes up, because that event may delete the component or change what
    // lies under the mouse.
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
    // The clock moves on by 1 ms an event, so this press comes 2 ms after the first, with a
    // release between them. press() would add the long pause.
    buttons = juce::ModifierKeys::leftButtonModifier;
    send();
    release();
}

void User::dragTo (Spot spot)
{
    constexpr int steps = 4;
    // The end is worked out before the first event, so a target that moves during the drag does
    // not shift it.
    const juce::Line way (screenPosition, onScreen (spot));

    for (int step = 1; step <= steps; ++step)
    {
        // Events fall at 25, 50, 75 and 100 % of the way, the last one on the spot itself.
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

void User::pick (juce::ComboBox& box, int itemId)
{
    click (box);

    if (! runMessageLoopUntil ([] { return juce::Component::getCurrentlyModalComponent() != nullptr; }))
        throw std::runtime_error ("the menu did not open");

    // A box may fill its menu as it opens.
    const auto way = wayTo (*box.getRootMenu(), itemId);

    if (! way.has_value())
        throw std::invalid_argument ("no item " + std::to_string (itemId));

    // The keys go straight to the menu, which is modal while it is open, and not through a
    // window's peer as in type().
    for (const auto& key : *way)
        juce::Component::getCurrentlyModalComponent()->keyPressed (juce::KeyPress::createFromDescription (key));

    if (! runMessageLoopUntil ([] { return juce::Component::getCurrentlyModalComponent() == nullptr; }))
        throw std::runtime_error ("the menu did not close");

    // A menu calls its item's action a message later.
    runMessageLoop (10);
}

bool User::type (juce::Component& component, const juce::String& keyDescription)
{
    const auto key = juce::KeyPress::createFromDescription (keyDescription);
    // Code that asks JUCE for the current modifiers while it handles the key sees the key's own.
    // Those that hold() had set come back on return.
    const juce::ScopedValueSetter modifiers (juce::ModifierKeys::currentModifiers, key.getModifiers());
    return component.getPeer()->handleKeyPress (key);
}

void User::send()
{
    // Null before the first moveTo(), and once the window is deleted, say by the click whose
    // release is now due.
    auto* peer = window != nullptr ? window->getPeer() : nullptr;

    if (peer == nullptr)
        return;

    // press() and release() change only the buttons. This brings the global modifiers in line
    // before the event is handled.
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
    // With duplicate IDs the first in tree order wins. The parent itself is not looked at.
    for (auto* component : findAll<juce::Component> (parent))
        if (component->getComponentID() == componentId)
            return *component;

    throw std::invalid_argument ("no component " + componentId.toStdString());
}
} // namespace Korvanth::Testing
