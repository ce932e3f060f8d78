/*
 * Draws the wordmark at the size the screen needs, and posts the version while the mouse is over
 * it.
 */
#include "editor/LogoContainer.h"

#include "controls/Proportions.h"
#include "core/ProjectDefinition.h"

#include <VellicorAssets.h>

namespace Korvanth
{
LogoContainer::LogoContainer (EditorContext& context)
    : HelpMessage (context),
      logo (juce::ImageCache::getFromMemory (VellicorAssets::logo_png, VellicorAssets::logo_pngSize))
{
}

void LogoContainer::paint (juce::Graphics& g)
{
    const auto area = partOf (*this, 0.0, -0.075, 0.9, 1.1).toFloat();

    if (area.isEmpty())
        return;

    // Shrinking by more than half in one step skips pixels, and leaves the letters ragged.
    const auto widthOnScreen = area.getWidth() * g.getInternalContext().getPhysicalPixelScaleFactor();
    // A local handle: rescaled() returns a new image, so the stored logo keeps its full size for
    // the next paint.
    auto image = logo;

    // An image 1000 wide for 200 on screen goes to 500, then 250, and drawImage() does the rest.
    while (static_cast<float> (image.getWidth()) > 2.0f * widthOnScreen && image.getHeight() > 1)
        image = image.rescaled (image.getWidth() / 2, image.getHeight() / 2);

    g.drawImage (image, area);
}

void LogoContainer::mouseEnter (const juce::MouseEvent&)
{
    postHelpMessage (juce::String ("Version ") + ProjectDefinition::version);
}
} // namespace Korvanth
