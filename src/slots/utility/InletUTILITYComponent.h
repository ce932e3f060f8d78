#pragma once

#include "slots/InletPage.h"

namespace Korvanth
{
/** The utility's page, whose button is the mono switch, the latch's trigger or the glitch's drop box. */
class InletUTILITYComponent final : public InletPage
{
public:
    InletUTILITYComponent (EditorContext& context, SlotAddress slot, SharedControls& sharedControls);

private:
    std::vector<ButtonRole> getButtonRoles (juce::Rectangle<int> controlArea) const override;
    void userChoseType() override;
};
} // namespace Korvanth
