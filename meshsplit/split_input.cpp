#include "meshsplit/split_input.h"

// TEMP STUB: replaced by the SplitInput work.
namespace meshsplit {
void SplitInput::Start() {}
void SplitInput::Update() {}
void SplitInput::OnPostRender(engine::Camera&) {}
void SplitInput::GLLine(const engine::Vector2&, const engine::Vector2&) {}
void SplitInput::SetSplitObject(const engine::Vector3&, const engine::Vector3&) {}
}  // namespace meshsplit
