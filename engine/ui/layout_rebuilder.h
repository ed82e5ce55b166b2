#pragma once

namespace engine {

class RectTransform;

// Runs layout over a rectangle and everything under it: picks up direct moves of transforms, then
// per axis (widths first, then heights) gathers content sizes children first and lets size
// fitters and layout groups place rectangles parents first. Inactive objects and objects being
// destroyed take no part.
class LayoutRebuilder {
public:
    static void Rebuild(RectTransform& root);
};

}  // namespace engine
