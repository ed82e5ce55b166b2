#pragma once

#include "engine/core/component.h"

namespace engine {

// Sizes its own rectangle to its content (the layout sizes of the components on its object,
// typically a layout group's). Unconstrained leaves an axis alone.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Applies the fit along one axis (0 horizontal, 1 vertical); run by the layout pass.
    void SetLayout(int axis);

    void Awake() override;
};

}  // namespace engine
