#pragma once

#include "engine/core/component.h"

namespace publisher {

// Keeps its object visible only on the GooglePlay channel, decided once, when it is created.
class MVZAndroidCNHide : public engine::Component {
public:
    void Awake() override;
};

}  // namespace publisher
