#pragma once

struct ImDrawData;

namespace engine {

class DebugPanel;

// Where the panel gets its input and puts its pixels. The panel's ImGui context is current during
// every call. The SDL window backend is one; headless runs need none.
class DebugPanelBackend {
public:
    virtual ~DebugPanelBackend() = default;

    // False when the backend cannot serve (the panel then drops it).
    virtual bool Init(DebugPanel& panel) = 0;
    virtual void Shutdown() = 0;
    // Display size, time step and input for the coming ImGui frame.
    virtual void NewFrame() = 0;
    virtual void RenderDrawData(ImDrawData* data) = 0;
};

}  // namespace engine
